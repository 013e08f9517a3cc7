// The file layer's rules that hold on every system.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/files.h"

using namespace common;
namespace fs = std::filesystem;

// TemporaryName joins the target's file name, .korvane-tmp-, the process id and eight lower-case
// hex digits, so 1234 and 0xAB give -1234-000000ab.
TEST(TemporaryNames, OnlyTheSavesOwnNamesAreRecognised) {
    const fs::path target = "/x/project.OIKKvrData";
    EXPECT_EQ(save_detail::TemporaryName(target, 1234, 0xAB).filename(),
              "project.OIKKvrData.korvane-tmp-1234-000000ab");
    struct Case {
        const char* name;
        bool ours;
        long pid;
    };
    // Only that exact form is recognised: any other digit count, upper-case hex, an empty,
    // non-numeric or zero process id, or another target's name is refused.
    const Case cases[] = {
        {"project.OIKKvrData.korvane-tmp-1234-000000ab", true, 1234},
        {"project.OIKKvrData.korvane-tmp-7-ffffffff", true, 7},
        {"project.OIKKvrData.korvane-tmp-1234-000000AB", false, 0},   // upper-case hex: not written by us
        {"project.OIKKvrData.korvane-tmp-1234-000000a", false, 0},    // seven digits
        {"project.OIKKvrData.korvane-tmp-1234-000000abc", false, 0},  // nine
        {"project.OIKKvrData.korvane-tmp--000000ab", false, 0},
        {"project.OIKKvrData.korvane-tmp-12x4-000000ab", false, 0},
        {"project.OIKKvrData.korvane-tmp-0-000000ab", false, 0},
        {"project.OIKKvrData.tmp123456", false, 0},
        {"other.OIKKvrData.korvane-tmp-1234-000000ab", false, 0},
        {"project.OIKKvrData", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        long pid = 0;
        // On a match the process id is parsed out of the name into pid.
        EXPECT_EQ(save_detail::IsTemporaryNameOf(target, c.name, pid), c.ours);
        if (c.ours) {
            EXPECT_EQ(pid, c.pid);
        }
    }
}
