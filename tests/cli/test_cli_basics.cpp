#include <gtest/gtest.h>

#include <sstream>

#include "cli/cli.h"
#include "common/version.h"
#include "tests/cli/cli_runner.h"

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
    EXPECT_EQ(version.out, std::string("korvane-report ") + common::kVersionText + "\n");

    for (const auto& args : std::vector<std::vector<std::string>>{{}, {"--bogus"}, {"frobnicate"}, {"--data-dir"}}) {
        const Result bad = RunCli(args);
        EXPECT_EQ(bad.code, 2);
        EXPECT_TRUE(bad.out.empty());
        EXPECT_NE(bad.err.find("Χρήση"), std::string::npos);
    }
}
