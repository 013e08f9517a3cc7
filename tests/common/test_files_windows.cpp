// The file layer on Windows (run under Wine in CI): the same promises as on Linux,
// through ReplaceFileW and the wide calls.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/files.h"
#include "common/utf8_path.h"
#include "tests/temp_folder.h"

using namespace common;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(PathToUtf8(entry.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
}

// Holds the file open as another program would: reading and writing allowed to
// others, deleting and renaming not.
class HeldOpen {
public:
    explicit HeldOpen(const fs::path& file)
        : m_handle(::CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~HeldOpen() {
        if (m_handle != INVALID_HANDLE_VALUE) ::CloseHandle(m_handle);
    }
    HeldOpen(const HeldOpen&) = delete;
    HeldOpen& operator=(const HeldOpen&) = delete;
    bool held() const { return m_handle != INVALID_HANDLE_VALUE; }

private:
    HANDLE m_handle;
};

}  // namespace

TEST(WindowsFiles, ReplacesAnExistingFileAndLeavesOnlyTheTarget) {
    TempFolder folder;
    const fs::path target = folder / "a.bin";
    ASSERT_TRUE(WriteFileAtomically(target, "first"));
    ASSERT_TRUE(WriteFileAtomically(target, std::string("second\r\n\0end", 12)));
    EXPECT_EQ(TempFolder::Read(target), std::string("second\r\n\0end", 12));
    EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"a.bin"});
    // The named way that every save takes here, called alone.
    ASSERT_TRUE(save_detail::WriteThroughNamedTemporary(target, "third", nullptr));
    EXPECT_EQ(TempFolder::Read(target), "third");
    EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"a.bin"});
}

// A name as a user or a script may write it, with "/" and relative to the current
// folder, replaces the file as any other.
TEST(WindowsFiles, ReplacesThroughANameWrittenWithSlashes) {
    TempFolder folder;
    fs::create_directory(folder / "sub");
    const fs::path before = fs::current_path();
    fs::current_path(folder.path());
    const bool first = WriteFileAtomically(fs::path(L"sub/a.bin"), "first");
    const bool second = WriteFileAtomically(fs::path(L"sub/a.bin"), "second");
    fs::current_path(before);
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);
    EXPECT_EQ(TempFolder::Read(folder / "sub" / "a.bin"), "second");
    EXPECT_EQ(Names(folder / "sub"), std::vector<std::string>{"a.bin"});
}

// Paths are UTF-8 inside and UTF-16 at the system: Greek names survive whatever
// the ANSI code page.
TEST(WindowsFiles, GreekNamesInFolderAndFile) {
    TempFolder folder;
    const std::string folderName = "Μελέτες Αθήνα", fileName = "Έργο αμοιβών ΑΒΓ.OIKKvrData";
    const fs::path dir = folder.path() / PathFromUtf8(folderName);
    fs::create_directory(dir);
    const fs::path target = dir / PathFromUtf8(fileName);
    ASSERT_TRUE(WriteFileAtomically(target, "πρώτο"));
    ASSERT_TRUE(WriteFileAtomically(target, "δεύτερο"));
    EXPECT_EQ(TempFolder::Read(target), "δεύτερο");
    EXPECT_EQ(Names(folder.path()), std::vector<std::string>{folderName});
    EXPECT_EQ(Names(dir), std::vector<std::string>{fileName});
    EXPECT_EQ(PathToUtf8(target), PathToUtf8(folder.path()) + "\\" + folderName + "\\" + fileName);
    // The wide name the system holds is the Greek one, letter for letter.
    EXPECT_NE(::GetFileAttributesW((folder.path().wstring() + L"\\Μελέτες Αθήνα\\Έργο αμοιβών ΑΒΓ.OIKKvrData").c_str()),
              INVALID_FILE_ATTRIBUTES);
}

// What cannot be written is refused with its reason, the old file as it was and
// no temporary file left behind.
TEST(WindowsFiles, RefusedSavesKeepTheOldFile) {
    struct Case {
        const char* what;
        const char* name;
        std::function<void(const fs::path&)> prepare;
        std::string reason;
    };
    const Case cases[] = {
        {"a read-only file", "read-only.bin",
         [](const fs::path& p) { ASSERT_TRUE(::SetFileAttributesW(p.c_str(), FILE_ATTRIBUTE_READONLY)); },
         "δεν επιτρέπεται η εγγραφή"},
        {"a folder given as a file", "folder",
         [](const fs::path& p) {
             fs::remove(p);
             fs::create_directories(p / "inner");
         },
         "είναι φάκελος"},
        {"a device name", "NUL", [](const fs::path&) {}, "δεν είναι κανονικό αρχείο"},
        {"in a folder that is not there", "missing\\a.bin", [](const fs::path&) {}, "ο φάκελός του δεν υπάρχει"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const fs::path target = folder / c.name;
        const bool regular = c.reason != "δεν είναι κανονικό αρχείο" && c.reason != "ο φάκελός του δεν υπάρχει";
        if (regular) TempFolder::Write(target, "old");
        c.prepare(target);
        const std::vector<std::string> before = Names(folder.path());
        std::string error;
        EXPECT_FALSE(WriteFileAtomically(target, "new", &error));
        EXPECT_EQ(error, c.reason);
        EXPECT_EQ(Names(folder.path()), before);
        if (fs::is_regular_file(target)) {
            EXPECT_EQ(TempFolder::Read(target), "old");
        }
        ::SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}

// Windows refuses to replace a file another program holds open: the save says so
// and the old file stays; once it is closed, the save goes through.
TEST(WindowsFiles, AFileHeldOpenByAnotherProgram) {
    TempFolder folder;
    const fs::path target = folder.path() / PathFromUtf8("Έργο.OIKKvrData");
    TempFolder::Write(target, "old");
    {
        HeldOpen other(target);
        ASSERT_TRUE(other.held());
        std::string error;
        EXPECT_FALSE(WriteFileAtomically(target, "new", &error));
        EXPECT_EQ(error, "το κρατά ανοιχτό άλλο πρόγραμμα");
        EXPECT_EQ(TempFolder::Read(target), "old");
        EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"Έργο.OIKKvrData"});
    }
    EXPECT_TRUE(WriteFileAtomically(target, "new"));
    EXPECT_EQ(TempFolder::Read(target), "new");
}

TEST(WindowsFiles, ReadingRefusesFoldersDevicesAndFilesAboveTheBound) {
    TempFolder folder;
    const fs::path exact = folder / "exact.bin", above = folder / "above.bin";
    TempFolder::Write(exact, std::string(1000, 'x'));
    TempFolder::Write(above, std::string(1001, 'x'));
    struct Case {
        fs::path path;
        ReadFailure failure;
        std::size_t size;
    };
    const Case cases[] = {
        {exact, ReadFailure::None, 1000},
        {above, ReadFailure::TooLarge, 0},
        {folder.path(), ReadFailure::NotRegularFile, 0},
        {"NUL", ReadFailure::NotRegularFile, 0},
        {folder / "con.txt", ReadFailure::NotRegularFile, 0},
        {folder / "missing", ReadFailure::Missing, 0},
        {folder / "missing" / "below", ReadFailure::Missing, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PathToUtf8(c.path));
        std::string bytes = "left over";
        EXPECT_EQ(ReadFileWithin(c.path, 1000, bytes), c.failure);
        EXPECT_EQ(bytes.size(), c.size);
    }
}

// A save killed on Windows leaves its named temporary file: the next save of the
// target removes those of processes that have ended, and nothing else.
TEST(WindowsFiles, NextSaveRemovesWhatKilledSavesLeft) {
    TempFolder folder;
    const fs::path target = folder / "project.OIKKvrData";
    const long ended = 0x7ffffff0;  // no process has so large an id
    const std::string stale = PathToUtf8(save_detail::TemporaryName(target, ended, 0x1234abcd).filename());
    const std::string ofAnother = PathToUtf8(save_detail::TemporaryName(folder / "other", ended, 1).filename());
    const std::string folderNamedLikeOne = PathToUtf8(save_detail::TemporaryName(target, ended, 2).filename());
    TempFolder::Write(folder / stale, "left");
    TempFolder::Write(folder / ofAnother, "left");
    fs::create_directory(folder / folderNamedLikeOne);
    ASSERT_TRUE(WriteFileAtomically(target, "new"));
    std::vector<std::string> kept = {"project.OIKKvrData", ofAnother, folderNamedLikeOne};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(Names(folder.path()), kept);
}
