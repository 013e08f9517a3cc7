#include "common/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

namespace common {
namespace {

constexpr std::uintmax_t kMiB = 1024u * 1024u;
constexpr std::uintmax_t kAnyFileMaxBytes = 1024u * kMiB;
constexpr std::string_view kTemporaryTag = ".korvane-tmp-";
constexpr int kNameAttempts = 8;

void SetError(std::string* error, int code) {
    if (error) *error = std::strerror(code);
}

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }
    // Closes now, so that a failing close is seen; false (errno set) when it fails.
    bool close() {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// The new text, with the permissions of the file it replaces, on disk.
bool WriteContent(int fd, const std::filesystem::path& target, const std::string& bytes) {
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);
    return WriteAll(fd, bytes) && ::fsync(fd) == 0;
}

// Makes the rename durable.
void SyncFolder(const std::filesystem::path& target) {
    const int dfd = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

std::uint32_t RandomNumber() {
    std::random_device rd;
    return static_cast<std::uint32_t>(rd());
}

// Moves the named temporary file over the target; removes it when that fails.
bool RenameIntoPlace(const std::filesystem::path& temp, const std::filesystem::path& target, std::string* error) {
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        SetError(error, errno);
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(target);
    return true;
}

// Gives the unnamed file fd a name in the folder. The usual way goes through
// /proc; without /proc, AT_EMPTY_PATH works for privileged processes.
bool LinkUnnamed(int fd, const std::filesystem::path& name) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    if (errno == EEXIST) return false;
    return ::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0;
}

enum class UnnamedSave { Saved, Failed, NotSupported };

UnnamedSave WriteThroughUnnamedFile(const std::filesystem::path& path, const std::string& bytes, std::string* error) {
    FileDescriptor file(::open(FolderOf(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644));
    if (file.get() < 0) {
        // Old kernels read O_TMPFILE as O_DIRECTORY; some file systems do not have it.
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) return UnnamedSave::NotSupported;
        SetError(error, errno);
        return UnnamedSave::Failed;
    }
    if (!WriteContent(file.get(), path, bytes)) {
        SetError(error, errno);
        return UnnamedSave::Failed;  // the unnamed file goes with its descriptor
    }
    // A new target takes the name at once; an existing one is replaced by a rename,
    // the only step that replaces a file atomically. Between the link and the rename
    // the text has a temporary name for an instant: the next save removes it when
    // a kill came just then.
    if (LinkUnnamed(file.get(), path)) {
        SyncFolder(path);
        return UnnamedSave::Saved;  // the text was on disk before it had a name
    }
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::filesystem::path temp = save_detail::TemporaryName(path, ::getpid(), RandomNumber());
        if (!LinkUnnamed(file.get(), temp)) {
            if (errno == EEXIST) continue;
            return UnnamedSave::NotSupported;  // no way to name it: the named temporary file serves
        }
        if (!file.close()) {
            SetError(error, errno);
            ::unlink(temp.c_str());
            return UnnamedSave::Failed;
        }
        return RenameIntoPlace(temp, path, error) ? UnnamedSave::Saved : UnnamedSave::Failed;
    }
    SetError(error, EEXIST);
    return UnnamedSave::Failed;
}

bool IsLowerHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

}  // namespace

ReadFailure ReadFileWithin(const std::filesystem::path& path, std::uintmax_t maxBytes, std::string& bytes) {
    bytes.clear();
    // Looked at before opening: opening a device can have effects of its own.
    struct stat before {};
    if (::stat(path.c_str(), &before) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? ReadFailure::Missing : ReadFailure::Unreadable;
    }
    if (!S_ISREG(before.st_mode)) return ReadFailure::NotRegularFile;
    if (static_cast<std::uintmax_t>(before.st_size) > maxBytes) return ReadFailure::TooLarge;

    // Without waiting, in case the name was replaced by a pipe in the meantime.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.get() < 0) return errno == ENOENT ? ReadFailure::Missing : ReadFailure::Unreadable;
    struct stat opened {};
    if (::fstat(file.get(), &opened) != 0) return ReadFailure::Unreadable;
    if (!S_ISREG(opened.st_mode)) return ReadFailure::NotRegularFile;
    if (static_cast<std::uintmax_t>(opened.st_size) > maxBytes) return ReadFailure::TooLarge;

    bytes.resize(static_cast<std::size_t>(opened.st_size) + 1);
    std::size_t done = 0;
    while (true) {
        if (done == bytes.size()) {
            // The file grew while being read: read on, but never past the bound.
            if (done > maxBytes) {
                bytes.clear();
                return ReadFailure::TooLarge;
            }
            bytes.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(maxBytes + 1, 2 * bytes.size() + 4096)));
        }
        const ssize_t n = ::read(file.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            bytes.clear();
            return ReadFailure::Unreadable;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    if (done > maxBytes) {
        bytes.clear();
        return ReadFailure::TooLarge;
    }
    bytes.resize(done);
    return ReadFailure::None;
}

std::string ReadFailureText(ReadFailure failure, std::uintmax_t maxBytes) {
    switch (failure) {
        case ReadFailure::None:
            return {};
        case ReadFailure::Missing:
            return "δεν υπάρχει";
        case ReadFailure::NotRegularFile:
            return "δεν είναι κανονικό αρχείο";
        case ReadFailure::TooLarge:
            return maxBytes >= kMiB ? "είναι μεγαλύτερο από " + std::to_string(maxBytes / kMiB) + " MB"
                                    : "είναι μεγαλύτερο από " + std::to_string(maxBytes / 1024) + " KB";
        case ReadFailure::Unreadable:
            return "δεν διαβάζεται";
    }
    return {};
}

bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes, std::string* error) {
    const ReadFailure failure = ReadFileWithin(path, kAnyFileMaxBytes, bytes);
    if (failure != ReadFailure::None && error) *error = ReadFailureText(failure, kAnyFileMaxBytes);
    return failure == ReadFailure::None;
}

bool WriteFileAtomically(const std::filesystem::path& path, const std::string& bytes, std::string* error) {
    save_detail::RemoveStaleTemporaries(path);
    switch (WriteThroughUnnamedFile(path, bytes, error)) {
        case UnnamedSave::Saved:
            return true;
        case UnnamedSave::Failed:
            return false;
        case UnnamedSave::NotSupported:
            break;
    }
    return save_detail::WriteThroughNamedTemporary(path, bytes, error);
}

namespace save_detail {

std::filesystem::path TemporaryName(const std::filesystem::path& target, long pid, std::uint32_t random) {
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(random));
    std::filesystem::path temp = target;
    temp += std::string(kTemporaryTag) + std::to_string(pid) + "-" + hex;
    return temp;
}

bool IsTemporaryNameOf(const std::filesystem::path& target, const std::string& fileName, long& pid) {
    const std::string prefix = target.filename().string() + std::string(kTemporaryTag);
    if (target.filename().empty() || fileName.size() <= prefix.size() ||
        fileName.compare(0, prefix.size(), prefix) != 0)
        return false;
    const std::string_view rest = std::string_view(fileName).substr(prefix.size());
    const std::size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash > 10 || rest.size() != dash + 1 + 8) return false;
    long value = 0;
    for (std::size_t i = 0; i < dash; ++i) {
        if (rest[i] < '0' || rest[i] > '9') return false;
        value = value * 10 + (rest[i] - '0');
    }
    for (std::size_t i = dash + 1; i < rest.size(); ++i)
        if (!IsLowerHex(rest[i])) return false;
    pid = value;
    return value > 0;
}

void RemoveStaleTemporaries(const std::filesystem::path& target) {
    std::error_code ec;
    std::filesystem::directory_iterator it(FolderOf(target), ec);
    if (ec) return;
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (ec) return;
        long pid = 0;
        const std::filesystem::path& entry = it->path();
        if (!IsTemporaryNameOf(target, entry.filename().string(), pid)) continue;
        struct stat st {};
        if (::lstat(entry.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
        // A save still running (here or in another instance of the program) keeps its file.
        if (pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        ::unlink(entry.c_str());
    }
}

bool WriteThroughNamedTemporary(const std::filesystem::path& path, const std::string& bytes, std::string* error) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::filesystem::path temp = TemporaryName(path, ::getpid(), RandomNumber());
        FileDescriptor file(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
        if (file.get() < 0) {
            if (errno == EEXIST) continue;
            SetError(error, errno);
            return false;
        }
        const bool written = WriteContent(file.get(), path, bytes);
        const int writeErrno = errno;
        if (!file.close() || !written) {
            SetError(error, written ? errno : writeErrno);
            ::unlink(temp.c_str());
            return false;
        }
        return RenameIntoPlace(temp, path, error);
    }
    SetError(error, EEXIST);
    return false;
}

}  // namespace save_detail

}  // namespace common
