// The part of the file layer that is the same on every system; the system's side
// is in files_posix.cpp and files_windows.cpp.
#include "common/files.h"

#include <algorithm>
#include <cstdio>
#include <random>

#include "common/files_platform.h"
#include "common/platform.h"
#include "common/utf8_path.h"

namespace common {
namespace {

constexpr std::uintmax_t kMiB = 1024u * 1024u;
// The size bound that ReadWholeFile applies: 1024 MiB.
constexpr std::uintmax_t kAnyFileMaxBytes = 1024u * kMiB;
// Marks a save's temporary file: the target's name, this tag, the process id, a dash and eight hex
// digits; TemporaryName builds names in this form and IsTemporaryNameOf recognizes them.
constexpr std::string_view kTemporaryTag = ".korvane-tmp-";
// As many links as Linux follows before it calls the chain a loop.
constexpr int kMaxLinks = 40;

bool IsLowerHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

using files_detail::FolderOf;

// The file a save replaces: links followed to the name they end in. A target that
// is there and is no regular file is refused, so that a save never puts a file in
// the place of a device, a pipe or a folder.
WriteFailure SaveTarget(const std::filesystem::path& path, std::filesystem::path& target) {
    // Each turn looks at the entry itself, not at what it points to, so links are followed by hand
    // and counted.
    target = path;
    for (int links = 0;; ++links) {
        std::error_code ec;
        const std::filesystem::file_status status = std::filesystem::symlink_status(target, ec);
        // Not there (or not to be looked at): the save itself says what is wrong.
        if (ec || !std::filesystem::exists(status)) return WriteFailure::None;
        if (std::filesystem::is_regular_file(status)) return WriteFailure::None;
        if (std::filesystem::is_directory(status)) return WriteFailure::IsFolder;
        // After kMaxLinks links the chain counts as a loop and is refused.
        if (!std::filesystem::is_symlink(status) || links == kMaxLinks) return WriteFailure::NotRegularFile;
        const std::filesystem::path next = std::filesystem::read_symlink(target, ec);
        if (ec) return WriteFailure::NotRegularFile;
        // A relative link target is resolved against the link's own folder: "a.txt" pointing to
        // "../b.txt" continues at "./../b.txt".
        target = next.is_absolute() ? next : FolderOf(target) / next;
    }
}

}  // namespace

std::string ReadFailureText(ReadFailure failure, std::uintmax_t maxBytes) {
    switch (failure) {
        case ReadFailure::None:
            return {};
        case ReadFailure::Missing:
            return "δεν υπάρχει";
        case ReadFailure::NotRegularFile:
            return "δεν είναι κανονικό αρχείο";
        case ReadFailure::TooLarge:
            // Bounds of a mebibyte or more are shown in whole MB, smaller ones in KB: 1024 MiB
            // reads "1024 MB".
            return maxBytes >= kMiB ? "είναι μεγαλύτερο από " + std::to_string(maxBytes / kMiB) + " MB"
                                    : "είναι μεγαλύτερο από " + std::to_string(maxBytes / 1024) + " KB";
        case ReadFailure::NotPermitted:
            return "δεν επιτρέπεται η ανάγνωσή του";
        case ReadFailure::Unreadable:
            return "δεν διαβάζεται";
    }
    return {};
}

std::string WriteFailureText(WriteFailure failure, const std::string& systemText) {
    switch (failure) {
        case WriteFailure::None:
            return {};
        case WriteFailure::FolderMissing:
            return "ο φάκελός του δεν υπάρχει";
        case WriteFailure::NotPermitted:
            return "δεν επιτρέπεται η εγγραφή";
        case WriteFailure::IsFolder:
            return "είναι φάκελος";
        case WriteFailure::NotRegularFile:
            return "δεν είναι κανονικό αρχείο";
        case WriteFailure::DiskFull:
            return "ο δίσκος είναι γεμάτος";
        case WriteFailure::InUse:
            return "το κρατά ανοιχτό άλλο πρόγραμμα";
        case WriteFailure::Other:
            // Only this case has no text of its own and passes on what the system reported.
            return systemText;
    }
    return {};
}

bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes, std::string* error) {
    const ReadFailure failure = ReadFileWithin(path, kAnyFileMaxBytes, bytes);
    if (failure != ReadFailure::None && error) *error = ReadFailureText(failure, kAnyFileMaxBytes);
    return failure == ReadFailure::None;
}

bool WriteFileAtomically(const std::filesystem::path& path, const std::string& bytes, std::string* error) {
    std::filesystem::path target;
    WriteFailure failure = SaveTarget(path, target);
    std::string systemText;
    if (failure == WriteFailure::None) {
        // Leftover temporaries next to the resolved target are cleared before the new save adds
        // its own; SaveOver is given failure and systemText to report through.
        save_detail::RemoveStaleTemporaries(target);
        if (files_detail::SaveOver(target, bytes, failure, systemText)) return true;
    }
    if (error) *error = WriteFailureText(failure, systemText);
    return false;
}

namespace files_detail {

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    // A bare file name lies in the current folder, so link resolution and folder listing get "."
    // rather than an empty path.
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

ReadFailure ReadWithin(std::uintmax_t size, std::uintmax_t maxBytes, std::string& bytes,
                       const std::function<long long(char* into, std::size_t room)>& read) {
    // The buffer is one byte larger than the reported size, so a file that grew fills it and shows
    // itself.
    bytes.resize(static_cast<std::size_t>(size) + 1);
    std::size_t done = 0;
    while (true) {
        if (done == bytes.size()) {
            // The file grew while being read: read on, but never past the bound.
            if (done > maxBytes) {
                bytes.clear();
                return ReadFailure::TooLarge;
            }
            // The buffer doubles plus 4096 bytes, but never beyond maxBytes + 1. A file over the
            // bound therefore fills it exactly and fails the check above on the next turn.
            bytes.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(maxBytes + 1, 2 * bytes.size() + 4096)));
        }
        // read returns the number of bytes it placed, 0 at the end of the file and a negative
        // number on an error.
        const long long n = read(bytes.data() + done, bytes.size() - done);
        if (n < 0) {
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

}  // namespace files_detail

namespace save_detail {

std::filesystem::path TemporaryName(const std::filesystem::path& target, long pid, std::uint32_t random) {
    char hex[9];
    // Eight zero-padded lowercase hex digits, the form IsTemporaryNameOf checks for: pid 4321 and
    // random 0x1a2b give the suffix ".korvane-tmp-4321-00001a2b".
    std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(random));
    std::filesystem::path temp = target;
    temp += std::string(kTemporaryTag) + std::to_string(pid) + "-" + hex;
    return temp;
}

std::uint32_t RandomNumber() {
    std::random_device rd;
    return static_cast<std::uint32_t>(rd());
}

bool IsTemporaryNameOf(const std::filesystem::path& target, const std::string& fileName, long& pid) {
    const std::string prefix = PathToUtf8(target.filename()) + std::string(kTemporaryTag);
    if (target.filename().empty() || fileName.size() <= prefix.size() ||
        fileName.compare(0, prefix.size(), prefix) != 0)
        return false;
    const std::string_view rest = std::string_view(fileName).substr(prefix.size());
    const std::size_t dash = rest.find('-');
    // The rest must be 1 to 10 decimal digits, a dash and exactly eight hex digits; anything else
    // is some other file.
    if (dash == 0 || dash == std::string_view::npos || dash > 10 || rest.size() != dash + 1 + 8) return false;
    long value = 0;
    for (std::size_t i = 0; i < dash; ++i) {
        if (rest[i] < '0' || rest[i] > '9') return false;
        value = value * 10 + (rest[i] - '0');
    }
    for (std::size_t i = dash + 1; i < rest.size(); ++i)
        if (!IsLowerHex(rest[i])) return false;
    pid = value;
    // A process id of 0 is not taken as a match.
    return value > 0;
}

void RemoveStaleTemporaries(const std::filesystem::path& target) {
    std::error_code ec;
    std::filesystem::directory_iterator it(FolderOf(target), ec);
    // A folder that cannot be listed, or a listing error midway, ends the cleanup without a word;
    // the save goes on regardless.
    if (ec) return;
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (ec) return;
        long pid = 0;
        const std::filesystem::path& entry = it->path();
        if (!IsTemporaryNameOf(target, PathToUtf8(entry.filename()), pid)) continue;
        // Entries that IsOwnRegularFile rejects are left alone.
        if (!files_detail::IsOwnRegularFile(entry)) continue;
        // A save still running (here or in another instance of the program) keeps its file.
        if (pid == platform::CurrentProcessId() || platform::ProcessRunning(pid)) continue;
        // An error from the removal is not reported.
        std::filesystem::remove(entry, ec);
    }
}

}  // namespace save_detail

}  // namespace common
