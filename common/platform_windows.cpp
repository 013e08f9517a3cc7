// The Windows side of platform.h. Text crosses into UTF-16 only here and in
// files_windows.cpp; paths are already UTF-16 inside std::filesystem::path.
#include <fcntl.h>
#include <io.h>
#include <shlobj.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cwchar>

#include "common/platform.h"

namespace common::platform {
namespace {

std::string Utf8FromWide(const wchar_t* text, int length) {
    if (length == 0) return {};
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    if (size <= 0) return {};
    std::string out(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
    return out;
}

}  // namespace

long CurrentProcessId() {
    return static_cast<long>(::GetCurrentProcessId());
}

bool ProcessRunning(long pid) {
    HANDLE process = ::OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
    if (!process) return ::GetLastError() == ERROR_ACCESS_DENIED;  // there, but not ours to open
    const bool running = ::WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    ::CloseHandle(process);
    return running;
}

std::filesystem::path UserDataBase() {
    PWSTR folder = nullptr;
    std::filesystem::path base;
    if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &folder)) && folder)
        base = std::filesystem::path(folder);
    ::CoTaskMemFree(folder);
    if (base.empty() || !base.is_absolute()) {
        std::error_code ec;
        base = std::filesystem::temp_directory_path(ec);
    }
    return base;
}

std::filesystem::path RunningExecutable() {
    std::wstring name(MAX_PATH, L'\0');
    while (true) {
        const DWORD length = ::GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0) return {};
        if (length < name.size()) {
            name.resize(length);
            return std::filesystem::path(name);
        }
        if (name.size() >= 32768) return {};  // the longest path the system has
        name.resize(name.size() * 2);
    }
}

bool FolderWritable(const std::filesystem::path& folder) {
    // Access rights on Windows come from lists the attributes do not show: the one
    // sure test is to create a file, which the system removes when it is closed.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const std::filesystem::path probe =
            folder / (L".korvane-probe-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
                      std::to_wstring(::GetTickCount64() + static_cast<unsigned>(attempt)));
        HANDLE file = ::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            ::CloseHandle(file);
            return true;
        }
        if (::GetLastError() != ERROR_FILE_EXISTS) return false;
    }
    return false;
}

std::vector<std::string> CommandLineArguments(int, char**) {
    std::vector<std::string> args;
    int count = 0;
    LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!wide) return args;
    for (int i = 1; i < count; ++i) args.push_back(Utf8FromWide(wide[i], static_cast<int>(std::wcslen(wide[i]))));
    ::LocalFree(wide);
    return args;
}

void PrepareStandardStreams() {
    // The bytes of a report or a PDF go out as they are, as on Linux: no CR before LF.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    ::SetConsoleOutputCP(CP_UTF8);
}

void UseStartingConsole() {
    const HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
    const bool redirected =
        output != nullptr && output != INVALID_HANDLE_VALUE && ::GetFileType(output) != FILE_TYPE_UNKNOWN;
    if (!redirected && ::AttachConsole(ATTACH_PARENT_PROCESS)) {
        FILE* reopened = nullptr;
        ::freopen_s(&reopened, "CONOUT$", "w", stdout);
        ::freopen_s(&reopened, "CONOUT$", "w", stderr);
    }
    PrepareStandardStreams();
}

std::string PreferredQtPlatform(bool) {
    return "windows:fontengine=directwrite";
}

bool ReadLongDouble(std::string_view text, long double& value) {
    // MinGW's strtold rounds correctly (its from_chars does not for long double); the
    // program never sets a locale of its own on Windows, so the point is '.'.
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    const long double parsed = std::strtold(copy.c_str(), &end);
    if (copy.empty() || end != copy.c_str() + copy.size() || errno == ERANGE) return false;
    value = parsed;
    return true;
}

std::tm LocalTime(std::time_t moment) {
    std::tm local{};
    ::localtime_s(&local, &moment);
    return local;
}

std::string SystemErrorText(int code) {
    LPWSTR text = nullptr;
    const DWORD length =
        ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                         nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    std::string out = text ? Utf8FromWide(text, static_cast<int>(length)) : std::string();
    ::LocalFree(text);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r' || out.back() == ' ' || out.back() == '.'))
        out.pop_back();
    return out.empty() ? "σφάλμα " + std::to_string(code) : out;
}

}  // namespace common::platform
