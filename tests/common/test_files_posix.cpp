// The file layer on Linux: devices, pipes, permissions, saves killed by another process.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/files.h"
#include "tests/temp_folder.h"

using namespace common;
namespace fs = std::filesystem;

namespace {

// Writes one byte and extends the file to size with resize_file, so the size the system reports
// can be far above what is stored, and a read must be refused by that size.
void WriteSparse(const fs::path& path, std::uintmax_t size) {
    std::ofstream(path, std::ios::binary) << "x";
    fs::resize_file(path, size);
}

// A process id that runs no more: a child that has ended and been waited for.
long EndedProcessId() {
    const pid_t child = ::fork();
    // The child ends at once; waitpid reaps it, so its id no longer names a running process.
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // Sorted so that a folder listing compares equal to an expected list whatever order the
    // directory gives.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

// Regression: /dev/zero or a file of gigabytes was read whole into memory (std::bad_alloc).
TEST(ReadFileWithin, RefusesWhatIsNoRegularFileOrTooLargeBeforeReading) {
    TempFolder folder;
    const fs::path exact = folder / "exact.bin", above = folder / "above.bin", sparse = folder / "sparse.bin";
    WriteSparse(exact, 1000);
    WriteSparse(above, 1001);
    WriteSparse(sparse, 3ull << 30);  // 3 GB that take no room on disk
    const fs::path fifo = folder / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);  // opened for reading it would wait for a writer

    struct Case {
        fs::path path;
        ReadFailure failure;
        std::size_t size;
    };
    // The bound is 1000 bytes: exactly 1000 is read, 1001 is too large, and a path below a regular
    // file counts as missing.
    const Case cases[] = {
        {exact, ReadFailure::None, 1000},
        {above, ReadFailure::TooLarge, 0},
        {sparse, ReadFailure::TooLarge, 0},
        {"/dev/zero", ReadFailure::NotRegularFile, 0},
        {"/dev/null", ReadFailure::NotRegularFile, 0},
        {fifo, ReadFailure::NotRegularFile, 0},
        {folder.path(), ReadFailure::NotRegularFile, 0},
        {folder / "missing", ReadFailure::Missing, 0},
        {exact / "below a file", ReadFailure::Missing, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        // Filled first so that a refusal is seen to empty the buffer and a read to replace what it
        // held rather than append to it.
        std::string bytes = "left over";
        EXPECT_EQ(ReadFileWithin(c.path, 1000, bytes), c.failure);
        EXPECT_EQ(bytes.size(), c.size);
    }
    // The bound is given in bytes and shown in megabytes: 64 << 20 = 67108864 bytes prints as 64
    // MB.
    EXPECT_EQ(ReadFailureText(ReadFailure::TooLarge, 64u << 20), "είναι μεγαλύτερο από 64 MB");
    EXPECT_EQ(ReadFailureText(ReadFailure::NotRegularFile, 1), "δεν είναι κανονικό αρχείο");
    std::string bytes, error;
    // ReadWholeFile refuses a device with the same text that ReadFailureText gives for
    // NotRegularFile.
    EXPECT_FALSE(ReadWholeFile("/dev/zero", bytes, &error));
    EXPECT_EQ(error, "δεν είναι κανονικό αρχείο");
}

// Regression: a save killed while its temporary file existed left "<name>.tmpNNNNNN"
// beside the target for good. The next save removes what killed saves left, and
// nothing else.
TEST(WriteFileAtomically, NextSaveRemovesWhatKilledSavesLeftAndNothingElse) {
    TempFolder folder;
    const fs::path target = folder / "project.OIKKvrData";
    const long ended = EndedProcessId();
    // Only this name should go: it belongs to the target and to a process that has ended.
    const std::string stale = save_detail::TemporaryName(target, ended, 0x1234abcd).filename().string();
    // The parent of the test process is still running, so its temporary file must stay.
    const std::string running = save_detail::TemporaryName(target, ::getppid(), 0x1234abcd).filename().string();
    const std::string ofAnother = save_detail::TemporaryName(folder / "other.OIKKvrData", ended, 1).filename().string();
    const std::string folderNamedLikeOne = save_detail::TemporaryName(target, ended, 2).filename().string();
    const std::string linkNamedLikeOne = save_detail::TemporaryName(target, ended, 3).filename().string();
    for (const std::string& name : {stale, running, ofAnother, std::string("project.OIKKvrData.tmp123456"),
                                    std::string("project.OIKKvrData.korvane-tmp-x")})
        TempFolder::Write(folder / name, "left");
    // A folder and a symbolic link that bear stale-looking names must survive too; only the plain
    // stale file is removed.
    fs::create_directory(folder / folderNamedLikeOne);
    fs::create_symlink(folder / ofAnother, folder / linkNamedLikeOne);

    ASSERT_TRUE(WriteFileAtomically(target, "new"));
    EXPECT_EQ(TempFolder::Read(target), "new");
    std::vector<std::string> kept = {"project.OIKKvrData",
                                     running,
                                     ofAnother,
                                     "project.OIKKvrData.tmp123456",
                                     "project.OIKKvrData.korvane-tmp-x",
                                     folderNamedLikeOne,
                                     linkNamedLikeOne};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(Names(folder.path()), kept);
}

TEST(WriteFileAtomically, BothWaysKeepThePermissionsAndLeaveOnlyTheTarget) {
    // Runs once through WriteFileAtomically and once through the named temporary file, which must
    // keep the same promises.
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named ? "named temporary file" : "unnamed file");
        TempFolder folder;
        const fs::path target = folder / "a.bin";
        const auto save = [&](const std::string& bytes) {
            return named ? save_detail::WriteThroughNamedTemporary(target, bytes, nullptr)
                         : WriteFileAtomically(target, bytes);
        };
        ASSERT_TRUE(save("first"));
        // Owner read and write only; the second save replaces the file, and the test requires the
        // result to carry exactly these bits.
        fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
        ASSERT_TRUE(save("second"));
        EXPECT_EQ(TempFolder::Read(target), "second");
        EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"a.bin"});
        // A folder in the way: the save fails and leaves nothing.
        fs::create_directories(folder / "dir" / "inner");
        std::string error;
        EXPECT_FALSE(named ? save_detail::WriteThroughNamedTemporary(folder / "dir", "x", &error)
                           : WriteFileAtomically(folder / "dir", "x", &error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(Names(folder.path()), (std::vector<std::string>{"a.bin", "dir"}));
    }
}
