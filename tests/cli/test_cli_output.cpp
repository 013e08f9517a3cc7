// Where -o writes: standard output for "-", a file replaced whole, and a message
// with its reason when it cannot be written.
#include <filesystem>

#include "tests/cli/output_fixture.h"

namespace fs = std::filesystem;

TEST_F(OutputOption, DashIsStandardOutput) {
    const std::string file = (folder / "report.rtf").string();
    ASSERT_EQ(Report(file).code, 0);
    const clitest::Result report = Report("-");
    ASSERT_EQ(report.code, 0) << report.err;
    EXPECT_EQ(report.out, TempFolder::Read(file));
    EXPECT_TRUE(report.err.empty());

    // A project made by new goes out as the bytes the file would hold.
    const clitest::Result dumped = Run({"dump", project});
    ASSERT_EQ(dumped.code, 0) << dumped.err;
    TempFolder::Write(folder / "house.json", dumped.out);
    const std::string json = (folder / "house.json").string(), made = (folder / "made.OIKKvrData").string();
    ASSERT_EQ(Run({"new", "--from", json, "-o", made}).code, 0);
    const clitest::Result toOutput = Run({"new", "--from", json, "-o", "-"});
    ASSERT_EQ(toOutput.code, 0) << toOutput.err;
    EXPECT_EQ(toOutput.out, TempFolder::Read(made));
    EXPECT_FALSE(fs::exists(fs::current_path() / "-"));
}

// Every failed write says why, and leaves what was there.
TEST_F(OutputOption, WriteFailuresCarryTheReason) {
    fs::create_directories(folder / "a folder" / "inner");
    struct Case {
        const char* what;
        fs::path output;
        std::string reason;
    };
    const Case cases[] = {
        {"a missing folder", folder / "missing" / "report.rtf", "ο φάκελός του δεν υπάρχει"},
        {"a folder", folder / "a folder", "είναι φάκελος"},
        {"below a file", folder / "house.OIKKvrData" / "report.rtf", "ο φάκελός του δεν υπάρχει"},
    };
    const std::string before = TempFolder::Read(project);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const clitest::Result r = Report(c.output.string());
        EXPECT_EQ(r.code, 1);
        EXPECT_TRUE(r.out.empty());
        EXPECT_EQ(r.err, WriteError(c.output.string(), c.reason));
    }
    EXPECT_TRUE(fs::is_directory(folder / "a folder" / "inner"));
    EXPECT_EQ(TempFolder::Read(project), before);
    EXPECT_FALSE(fs::exists(folder / "missing"));
}
