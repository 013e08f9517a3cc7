// The program folder on Windows: %APPDATA%\korvane unless a portable copy or --data-dir.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "common/platform.h"
#include "common/program_folder.h"
#include "common/utf8_path.h"
#include "tests/temp_folder.h"

using common::ProgramFolder;
namespace fs = std::filesystem;

TEST(ProgramFolder, ChoiceOfFolderOnWindows) {
    // The roaming application data folder the system names, which %APPDATA% also holds.
    const fs::path user = ProgramFolder::userDataFolder();
    // The folder is the roaming application data folder plus korvane, as an absolute path.
    EXPECT_EQ(user.filename(), "korvane");
    EXPECT_TRUE(user.is_absolute()) << common::PathToUtf8(user);
    // fs::equivalent compares the actual folders, so differences in spelling or case between
    // %APPDATA% and the system's answer do not fail the test; the check is skipped when APPDATA is
    // unset.
    if (const wchar_t* appData = _wgetenv(L"APPDATA")) {
        EXPECT_TRUE(fs::equivalent(user.parent_path(), fs::path(appData))) << common::PathToUtf8(user);
    }

    TempFolder temp;
    const fs::path exeDir = temp / "bin";
    // The Greek folder name is built from UTF-8 so that a portable copy is found under a non-ASCII
    // path.
    const fs::path portable = temp.path() / common::PathFromUtf8("Φορητό");
    const fs::path notAFile = temp / "dir-named-ini";
    for (const fs::path& d : {exeDir, portable, notAFile}) fs::create_directories(d);
    TempFolder::Write(portable / "korvane.INI", "[EURO]\nINDEX=1\n");
    fs::create_directories(notAFile / "korvane.INI");
    struct Case {
        const char* what;
        fs::path executable;
        std::optional<fs::path> dataDir;
        fs::path expected;
    };
    const Case cases[] = {
        {"an executable folder without settings", exeDir / "korvane-report.exe", {}, user},
        {"a portable copy", portable / "korvane-report.exe", {}, portable},
        {"a folder named korvane.INI is no settings file", notAFile / "korvane.exe", {}, user},
        {"--data-dir above a portable copy", portable / "korvane.exe", temp / "data", temp / "data"},
    };
    // No environment is changed here: the result depends only on a settings file beside the
    // executable and on dataDir.
    for (const Case& c : cases) EXPECT_EQ(ProgramFolder::locate(c.executable, c.dataDir).dir(), c.expected) << c.what;
}

TEST(ProgramFolder, RunningExecutableIsThisTestProgram) {
    const fs::path exe = ProgramFolder::runningExecutable();
    // The path must be the test binary itself, which is named common_tests.exe.
    EXPECT_EQ(exe.filename(), "common_tests.exe");
    EXPECT_TRUE(fs::is_regular_file(exe));
}
