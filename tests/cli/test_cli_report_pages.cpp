// The arguments of the report's page formats, refused before anything is laid out.
#include <gtest/gtest.h>

#include "common/cp1253.h"
#include "common/message_sink.h"
#include "fees/project0.h"
#include "fees/tables.h"
#include "tests/cli/cli_runner.h"
#include "tests/temp_folder.h"

namespace {

struct ReportPages : testing::Test {
    TempFolder folder;

    // Builds the project directly rather than through SaveHouse. BuildingCount is set to 1 after
    // AddBuilding, use 0 gets the area text "100", and study 0 covers it.
    std::string ProjectFile() {
        fees::RegulationTables tables;
        fees::TkvrPROJECT0 project(tables);
        project.Clear();
        const int b = project.AddBuilding();
        project.BuildingCount = 1;
        project.SetUse(b, 0, true, "100");
        project.SetStudy(b, 0, true, 0);
        common::SilentSink sink;
        EXPECT_TRUE(project.SaveToFile(folder / "house.OIKKvrData", sink));
        return (folder / "house.OIKKvrData").string();
    }
};

}  // namespace

TEST_F(ReportPages, ArgumentsRefused) {
    const std::string file = ProjectFile();
    const std::string pdf = (folder / "out.pdf").string();
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* says;
    };
    // Every case is refused before pages are laid out. Exit 2 is for arguments; exit 1 is for a
    // build without fonts.
    for (const Case& c : {Case{{"report", file, "--format", "pdf"}, 2, "δώστε -o"},
                          {{"report", file, "--format", "text", "--pages", "1"}, 2, "μόνο για --format pdf ή pages"},
                          {{"report", file, "--date", "2026-01-01 10:00"}, 2, "μόνο για --format pdf ή pages"},
                          {{"report", file, "--format", "pages", "--date", "2026-02-30 10:00"}, 2, "--date"},
                          {{"report", file, "--format", "pages", "--date", "13/12/2026"}, 2, "ΕΕΕΕ-ΜΜ-ΗΗ"},
                          {{"report", file, "--format", "pages", "--pages"}, 2, "λείπουν οι σελίδες"},
                          {{"report", file, "--format", "postscript"}, 2, "pdf ή pages"},
                          // A tool built without fonts cannot lay pages out.
                          {{"report", file, "--format", "pdf", "-o", pdf}, 1, "γραμματοσειρές"}}) {
        SCOPED_TRACE(c.args.back());
        const clitest::Result r = clitest::RunCli(c.args, folder.path());
        EXPECT_EQ(r.code, c.code);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty());
        // out.pdf must not exist after any case, including the last one, which names it as -o.
        EXPECT_FALSE(std::filesystem::exists(pdf));
    }
}
