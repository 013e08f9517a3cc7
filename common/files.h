#pragma once
// Reading files with a bound, and the one safe way this program replaces a file.
#include <cstdint>
#include <filesystem>
#include <string>

namespace common {

// Why a file was not read.
enum class ReadFailure {
    None,
    Missing,
    NotRegularFile,  // a folder, a device such as /dev/zero, a pipe, a socket
    TooLarge,        // above the bound the caller gave
    NotPermitted,    // the system refuses the user's reading it
    Unreadable,      // an input/output error
};

// Reads a regular file of at most maxBytes. Anything else is refused before a byte
// of it is read: a device or a pipe is opened without waiting and never read, and a
// file above the bound is not taken into memory (nor one that grows past it while
// being read).
ReadFailure ReadFileWithin(const std::filesystem::path& path, std::uintmax_t maxBytes, std::string& bytes);

// A short Greek phrase for the message of a refused file ("δεν είναι κανονικό αρχείο",
// "είναι μεγαλύτερο από 64 MB"), UTF-8; empty for None.
std::string ReadFailureText(ReadFailure failure, std::uintmax_t maxBytes);

// ReadFileWithin with a bound of 1 GiB; false (and the reason in Greek, UTF-8) when
// it cannot be read. For files of no particular kind (tests, tools); the program's
// own files each have a bound of their own.
bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes, std::string* error = nullptr);

// Why a file was not written.
enum class WriteFailure {
    None,
    FolderMissing,   // the folder it goes into is not there
    NotPermitted,    // a read-only file or folder, no access
    IsFolder,        // the name is a folder's
    NotRegularFile,  // a device such as /dev/null, a pipe, a socket, a loop of links
    DiskFull,
    InUse,  // another program holds it open (Windows refuses to replace it)
    Other,  // the system's own text says why
};

// A short Greek phrase for the message of a failed write ("ο φάκελός του δεν υπάρχει"),
// UTF-8; for Other the system's text as given, empty for None.
std::string WriteFailureText(WriteFailure failure, const std::string& systemText = {});

// Replaces the target with the bytes in one step: when anything fails (the process
// killed included) the previous file is untouched. A link is followed and the file
// it names replaced; a target that is there and is no regular file (a folder, a
// device, a pipe) is refused and left alone. On Linux the new text is written into
// an unnamed file in the target's folder, flushed to disk, and only then given a
// name and renamed over the target, so that a killed save leaves nothing behind.
// Where the file system has no unnamed files (and on Windows) a named temporary
// file is used; one left by a killed save is removed by the next save of the same
// target. The error text (UTF-8) is the reason, as WriteFailureText gives it.
bool WriteFileAtomically(const std::filesystem::path& path, const std::string& bytes, std::string* error = nullptr);

// The parts of the safe save, for the tests that kill saves and check what is left.
namespace save_detail {

// The named temporary file a save of the target uses: "<name>.korvane-tmp-<pid>-<8 hex digits>".
std::filesystem::path TemporaryName(const std::filesystem::path& target, long pid, std::uint32_t random);
// A random number for such a name.
std::uint32_t RandomNumber();
// Whether a file name is such a temporary name of the target, and of which process.
bool IsTemporaryNameOf(const std::filesystem::path& target, const std::string& fileName, long& pid);
// Removes the temporary files of the target that saves killed earlier left: regular
// files of this user named as above, whose process no longer runs. Nothing else.
void RemoveStaleTemporaries(const std::filesystem::path& target);
// The save through a named temporary file (what file systems without unnamed files
// get, and every save on Windows); the target is not looked at first.
bool WriteThroughNamedTemporary(const std::filesystem::path& path, const std::string& bytes, std::string* error);

}  // namespace save_detail

}  // namespace common
