// The Windows side of the file layer. Paths are UTF-16 inside std::filesystem::path
// (built from UTF-8, see utf8_path.h) and go to the wide calls as they are.
#include <windows.h>

#include <algorithm>
#include <array>
#include <cwctype>

#include "common/files.h"
#include "common/files_platform.h"
#include "common/platform.h"

namespace common {
namespace {

constexpr int kNameAttempts = 8;
// Written in pieces: one WriteFile takes at most a DWORD of bytes.
constexpr std::size_t kWriteChunk = 1u << 30;

class Handle {
public:
    explicit Handle(HANDLE handle) : m_handle(handle) {}
    ~Handle() {
        if (valid()) ::CloseHandle(m_handle);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return m_handle; }
    bool valid() const { return m_handle != INVALID_HANDLE_VALUE && m_handle != nullptr; }
    // Closes now, so that a failing close is seen; false (GetLastError() set) when it fails.
    bool close() {
        const HANDLE handle = m_handle;
        m_handle = INVALID_HANDLE_VALUE;
        return ::CloseHandle(handle) != 0;
    }

private:
    HANDLE m_handle;
};

void SetFailure(WriteFailure& failure, std::string& systemText, DWORD code) {
    switch (code) {
        case ERROR_PATH_NOT_FOUND:
        case ERROR_FILE_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
            failure = WriteFailure::FolderMissing;
            break;
        case ERROR_ACCESS_DENIED:
        case ERROR_WRITE_PROTECT:
            failure = WriteFailure::NotPermitted;
            break;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            failure = WriteFailure::DiskFull;
            break;
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_USER_MAPPED_FILE:
        case ERROR_UNABLE_TO_REMOVE_REPLACED:
            failure = WriteFailure::InUse;
            break;
        default:
            failure = WriteFailure::Other;
            break;
    }
    systemText = platform::SystemErrorText(static_cast<int>(code));
}

bool WriteAll(HANDLE file, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const DWORD piece = static_cast<DWORD>(std::min(bytes.size() - done, kWriteChunk));
        DWORD written = 0;
        if (!::WriteFile(file, bytes.data() + done, piece, &written, nullptr)) return false;
        done += written;
    }
    return true;
}

// The DOS device names, which name a device in every folder ("NUL", "con.txt").
bool IsDeviceName(const std::filesystem::path& path) {
    std::wstring stem = path.stem().native();
    for (wchar_t& c : stem) c = static_cast<wchar_t>(std::towupper(c));
    while (!stem.empty() && (stem.back() == L' ' || stem.back() == L'.')) stem.pop_back();
    static const std::array<const wchar_t*, 6> kNames = {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"};
    for (const wchar_t* name : kNames)
        if (stem == name) return true;
    return stem.size() == 4 && (stem.compare(0, 3, L"COM") == 0 || stem.compare(0, 3, L"LPT") == 0) &&
           stem[3] >= L'0' && stem[3] <= L'9';
}

bool HeldByAnother(const std::filesystem::path& target) {
    Handle probe(::CreateFileW(target.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    return !probe.valid() && ::GetLastError() == ERROR_SHARING_VIOLATION;
}

// Puts the flushed temporary file in the target's place in one step: ReplaceFileW
// over an existing target (which keeps its attributes and access rights), a move
// that writes through for a new one.
bool ReplaceTarget(const std::filesystem::path& temp, const std::filesystem::path& target, DWORD& code) {
    if (::GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES) {
        // A file another program holds open without letting it be deleted cannot be
        // replaced: asked first, so that the refusal comes before ReplaceFileW has
        // begun (Wine's leaves a file of its own behind when it fails).
        if (HeldByAnother(target)) {
            code = ERROR_SHARING_VIOLATION;
            return false;
        }
        if (::ReplaceFileW(target.c_str(), temp.c_str(), nullptr,
                           REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr, nullptr))
            return true;
        code = ::GetLastError();
        // The target was removed and the new file not moved in: the move below puts
        // it there. Any other failure left the target as it was.
        if (code != ERROR_UNABLE_TO_MOVE_REPLACEMENT && code != ERROR_FILE_NOT_FOUND) return false;
    }
    if (::MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
    code = ::GetLastError();
    return false;
}

bool NamedTemporarySave(const std::filesystem::path& path, const std::string& bytes, DWORD& code) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::filesystem::path temp =
            save_detail::TemporaryName(path, platform::CurrentProcessId(), save_detail::RandomNumber());
        Handle file(::CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file.valid()) {
            code = ::GetLastError();
            if (code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS) continue;
            return false;
        }
        bool done = WriteAll(file.get(), bytes) && ::FlushFileBuffers(file.get());
        if (!done) code = ::GetLastError();
        if (!file.close() && done) {
            code = ::GetLastError();
            done = false;
        }
        if (done && ReplaceTarget(temp, path, code)) return true;
        ::DeleteFileW(temp.c_str());
        return false;
    }
    code = ERROR_FILE_EXISTS;
    return false;
}

}  // namespace

ReadFailure ReadFileWithin(const std::filesystem::path& path, std::uintmax_t maxBytes, std::string& bytes) {
    bytes.clear();
    // Looked at before opening: opening a device can have effects of its own.
    if (IsDeviceName(path)) return ReadFailure::NotRegularFile;
    WIN32_FILE_ATTRIBUTE_DATA before{};
    if (!::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &before)) {
        const DWORD code = ::GetLastError();
        if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) return ReadFailure::Missing;
        return code == ERROR_ACCESS_DENIED ? ReadFailure::NotPermitted : ReadFailure::Unreadable;
    }
    if (before.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE))
        return ReadFailure::NotRegularFile;
    const std::uintmax_t sizeBefore = (static_cast<std::uintmax_t>(before.nFileSizeHigh) << 32) | before.nFileSizeLow;
    if (sizeBefore > maxBytes) return ReadFailure::TooLarge;

    // Others may go on reading, writing or replacing the file meanwhile, as on Linux.
    Handle file(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) {
        const DWORD code = ::GetLastError();
        if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) return ReadFailure::Missing;
        return code == ERROR_ACCESS_DENIED ? ReadFailure::NotPermitted : ReadFailure::Unreadable;
    }
    // A pipe or a device in the meantime.
    if (::GetFileType(file.get()) != FILE_TYPE_DISK) return ReadFailure::NotRegularFile;
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file.get(), &size) || size.QuadPart < 0) return ReadFailure::Unreadable;
    if (static_cast<std::uintmax_t>(size.QuadPart) > maxBytes) return ReadFailure::TooLarge;

    return files_detail::ReadWithin(static_cast<std::uintmax_t>(size.QuadPart), maxBytes, bytes,
                                    [&](char* into, std::size_t room) -> long long {
                                        DWORD n = 0;
                                        const DWORD piece = static_cast<DWORD>(std::min(room, kWriteChunk));
                                        if (!::ReadFile(file.get(), into, piece, &n, nullptr)) return -1;
                                        return n;
                                    });
}

namespace files_detail {

bool SaveOver(const std::filesystem::path& given, const std::string& bytes, WriteFailure& failure,
              std::string& systemText) {
    // Windows reads "/" as "\", but Wine's ReplaceFileW fails on a relative name
    // written with "/" ("Directory name invalid"): the system's own separator throughout.
    std::filesystem::path target = given;
    target.make_preferred();
    if (IsDeviceName(target)) {
        failure = WriteFailure::NotRegularFile;
        return false;
    }
    DWORD code = 0;
    if (NamedTemporarySave(target, bytes, code)) return true;
    SetFailure(failure, systemText, code);
    return false;
}

bool IsOwnRegularFile(const std::filesystem::path& entry) {
    const DWORD attributes = ::GetFileAttributesW(entry.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           !(attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE));
}

}  // namespace files_detail

namespace save_detail {

bool WriteThroughNamedTemporary(const std::filesystem::path& path, const std::string& bytes, std::string* error) {
    DWORD code = 0;
    if (NamedTemporarySave(path, bytes, code)) return true;
    if (error) {
        WriteFailure failure = WriteFailure::None;
        std::string systemText;
        SetFailure(failure, systemText, code);
        *error = WriteFailureText(failure, systemText);
    }
    return false;
}

}  // namespace save_detail

}  // namespace common
