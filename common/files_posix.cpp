// The POSIX side of the file layer (Linux): reading with a bound, the save through
// an unnamed file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "common/files.h"
#include "common/files_platform.h"
#include "common/platform.h"

namespace common {
namespace {

constexpr int kNameAttempts = 8;

// The reason of a failed system call, for the message.
void SetFailure(WriteFailure& failure, std::string& systemText, int code) {
    switch (code) {
        case ENOENT:
        case ENOTDIR:
            failure = WriteFailure::FolderMissing;
            break;
        case EACCES:
        case EPERM:
        case EROFS:
            failure = WriteFailure::NotPermitted;
            break;
        case EISDIR:
            failure = WriteFailure::IsFolder;
            break;
        case ENOSPC:
        case EDQUOT:
            failure = WriteFailure::DiskFull;
            break;
        case ETXTBSY:
        case EBUSY:
            failure = WriteFailure::InUse;
            break;
        default:
            failure = WriteFailure::Other;
            break;
    }
    systemText = platform::SystemErrorText(code);
}

// The same, as the text WriteThroughNamedTemporary gives.
void SetError(std::string* error, int code) {
    if (!error) return;
    WriteFailure failure = WriteFailure::None;
    std::string systemText;
    SetFailure(failure, systemText, code);
    *error = WriteFailureText(failure, systemText);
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

using files_detail::FolderOf;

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

// Moves the named temporary file over the target; removes it when that fails.
bool RenameIntoPlace(const std::filesystem::path& temp, const std::filesystem::path& target, int& code) {
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        code = errno;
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

UnnamedSave WriteThroughUnnamedFile(const std::filesystem::path& path, const std::string& bytes, int& code) {
    FileDescriptor file(::open(FolderOf(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644));
    if (file.get() < 0) {
        // Old kernels read O_TMPFILE as O_DIRECTORY; some file systems do not have it.
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) return UnnamedSave::NotSupported;
        code = errno;
        return UnnamedSave::Failed;
    }
    if (!WriteContent(file.get(), path, bytes)) {
        code = errno;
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
        const std::filesystem::path temp =
            save_detail::TemporaryName(path, platform::CurrentProcessId(), save_detail::RandomNumber());
        if (!LinkUnnamed(file.get(), temp)) {
            if (errno == EEXIST) continue;
            return UnnamedSave::NotSupported;  // no way to name it: the named temporary file serves
        }
        if (!file.close()) {
            code = errno;
            ::unlink(temp.c_str());
            return UnnamedSave::Failed;
        }
        return RenameIntoPlace(temp, path, code) ? UnnamedSave::Saved : UnnamedSave::Failed;
    }
    code = EEXIST;
    return UnnamedSave::Failed;
}

// The named temporary file's save; false with the errno of the failing step.
bool NamedTemporarySave(const std::filesystem::path& path, const std::string& bytes, int& code) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::filesystem::path temp =
            save_detail::TemporaryName(path, platform::CurrentProcessId(), save_detail::RandomNumber());
        FileDescriptor file(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
        if (file.get() < 0) {
            if (errno == EEXIST) continue;
            code = errno;
            return false;
        }
        const bool written = WriteContent(file.get(), path, bytes);
        const int writeErrno = errno;
        if (!file.close() || !written) {
            code = written ? errno : writeErrno;
            ::unlink(temp.c_str());
            return false;
        }
        return RenameIntoPlace(temp, path, code);
    }
    code = EEXIST;
    return false;
}

}  // namespace

ReadFailure ReadFileWithin(const std::filesystem::path& path, std::uintmax_t maxBytes, std::string& bytes) {
    bytes.clear();
    // Looked at before opening: opening a device can have effects of its own.
    struct stat before {};
    if (::stat(path.c_str(), &before) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return ReadFailure::Missing;
        return errno == EACCES ? ReadFailure::NotPermitted : ReadFailure::Unreadable;
    }
    if (!S_ISREG(before.st_mode)) return ReadFailure::NotRegularFile;
    if (static_cast<std::uintmax_t>(before.st_size) > maxBytes) return ReadFailure::TooLarge;

    // Without waiting, in case the name was replaced by a pipe in the meantime.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.get() < 0) {
        if (errno == ENOENT) return ReadFailure::Missing;
        return errno == EACCES || errno == EPERM ? ReadFailure::NotPermitted : ReadFailure::Unreadable;
    }
    struct stat opened {};
    if (::fstat(file.get(), &opened) != 0) return ReadFailure::Unreadable;
    if (!S_ISREG(opened.st_mode)) return ReadFailure::NotRegularFile;
    if (static_cast<std::uintmax_t>(opened.st_size) > maxBytes) return ReadFailure::TooLarge;

    return files_detail::ReadWithin(static_cast<std::uintmax_t>(opened.st_size), maxBytes, bytes,
                                    [&](char* into, std::size_t room) -> long long {
                                        while (true) {
                                            const ssize_t n = ::read(file.get(), into, room);
                                            if (n >= 0 || errno != EINTR) return n;
                                        }
                                    });
}

namespace files_detail {

bool SaveOver(const std::filesystem::path& target, const std::string& bytes, WriteFailure& failure,
              std::string& systemText) {
    int code = 0;
    switch (WriteThroughUnnamedFile(target, bytes, code)) {
        case UnnamedSave::Saved:
            return true;
        case UnnamedSave::Failed:
            SetFailure(failure, systemText, code);
            return false;
        case UnnamedSave::NotSupported:
            break;
    }
    if (NamedTemporarySave(target, bytes, code)) return true;
    SetFailure(failure, systemText, code);
    return false;
}

bool IsOwnRegularFile(const std::filesystem::path& entry) {
    struct stat st {};
    return ::lstat(entry.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
}

}  // namespace files_detail

namespace save_detail {

bool WriteThroughNamedTemporary(const std::filesystem::path& path, const std::string& bytes, std::string* error) {
    int code = 0;
    if (NamedTemporarySave(path, bytes, code)) return true;
    SetError(error, code);
    return false;
}

}  // namespace save_detail

}  // namespace common
