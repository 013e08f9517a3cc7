#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <system_error>

#include "cli/cli.h"
#include "common/version.h"
#include "tests/cli/cli_runner.h"
#include "tests/temp_folder.h"

namespace {

using clitest::Result;
using clitest::RunCli;

}  // namespace

TEST(CliBasics, HelpVersionAndBadArguments) {
    const Result help = RunCli({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("Χρήση: korvane-report"), std::string::npos);

    const Result version = RunCli({"--version"});
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out, std::string("korvane-report ") + common::kVersionText + "\n" + common::kLicenseNotice);
    EXPECT_NE(version.out.find("GPL-3.0-or-later"), std::string::npos);

    for (const auto& args : std::vector<std::vector<std::string>>{{}, {"--bogus"}, {"frobnicate"}, {"--data-dir"}}) {
        const Result bad = RunCli(args);
        EXPECT_EQ(bad.code, 2);
        EXPECT_TRUE(bad.out.empty());
        EXPECT_NE(bad.err.find("Χρήση"), std::string::npos);
    }
}

// The program's folder must be a folder: a file, a device or nothing at all is a
// bad argument, and the file named stays as it was.
TEST(CliBasics, DataDirThatIsNoFolderIsRefused) {
    const TempFolder temp;
    const std::string file = (temp / "korvane.INI").string();
    TempFolder::Write(file, "x");
    std::vector<std::vector<std::string>> cases = {
        {"--data-dir", file}, {"--data-dir=" + file}, {"--data-dir="}, {"--data-dir", file, "--help"}};
    // A device, where the system has one under that name.
    std::error_code ec;
    if (std::filesystem::exists("/dev/null", ec)) cases.push_back({"--data-dir", "/dev/null"});
    for (std::vector<std::string> args : cases) {
        if (args.back() != "--help") args.insert(args.end(), {"dump", (temp / "x.OIKKvrData").string()});
        const Result bad = RunCli(args);
        EXPECT_EQ(bad.code, 2) << args[0] << " " << args.back();
        EXPECT_TRUE(bad.out.empty());
        EXPECT_NE(bad.err.find("korvane-report: Το --data-dir"), std::string::npos) << bad.err;
    }
    EXPECT_EQ(TempFolder::Read(file), "x");
}
