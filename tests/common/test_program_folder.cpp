/*
 * Checks that TakeDataDirArgument removes both the split and the joined --data-dir forms from
 * argv, keeps the last value, and closes up the remaining arguments.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "common/program_folder.h"

TEST(ProgramFolder, DataDirIsTakenOutOfTheArguments) {
    char a0[] = "korvane", a1[] = "--data-dir", a2[] = "/x", a3[] = "file", a4[] = "--data-dir=/y";
    char* argv[] = {a0, a1, a2, a3, a4, nullptr};
    int argc = 5;
    const auto dir = common::TakeDataDirArgument(argc, argv);
    ASSERT_TRUE(dir.has_value());
    EXPECT_EQ(*dir, "/y");
    // Of the five arguments only the program name and "file" remain, and argv stays
    // null-terminated at the new argc.
    ASSERT_EQ(argc, 2);
    EXPECT_STREQ(argv[1], "file");
    EXPECT_EQ(argv[2], nullptr);
}
