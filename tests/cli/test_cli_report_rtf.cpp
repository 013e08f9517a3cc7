/*
 * Runs "report --format rtf" in a temporary folder, once into a file and once to standard output.
 * The RTF is read back through report::testing::ReadWrittenRtf to check paragraph text, font and
 * size. HouseFile saves one named house with clitest::SaveHouse before each run. Run unpacks
 * RunCli's result into out and err and returns the exit code. A directory placed where the output
 * file should go checks that a failed write exits 1 and leaves the directory in place.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "cli/cli.h"
#include "common/cp1253.h"
#include "fees/project.h"
#include "tests/cli/cli_runner.h"
#include "tests/cli/house_project.h"
#include "tests/report/writer_rtf_runs.h"
#include "tests/temp_folder.h"

using common::Cp;

namespace {

struct ReportRtf : testing::Test {
    TempFolder folder;
    fees::RegulationTables tables;

    // The exit code is returned and the two streams are moved into the caller's strings, so one
    // pair of strings can be reused across runs.
    int Run(std::vector<std::string> args, std::string& out, std::string& err) {
        clitest::Result r = clitest::RunCli(std::move(args), folder.path());
        out = std::move(r.out);
        err = std::move(r.err);
        return r.code;
    }

    // One house of 100 m² with its architectural study, as the editor saves it.
    std::string HouseFile() {
        EXPECT_TRUE(clitest::SaveHouse(tables, folder / "house.OIKKvrData", [](fees::TkvrPROJECT0& project) {
            project.NameTexts[0].set(Cp("Κατοικία Παπαδόπουλου"));
        }));
        return (folder / "house.OIKKvrData").string();
    }
};

}  // namespace

TEST_F(ReportRtf, WritesTheReportAsTheReportWindowRendersIt) {
    const std::string file = HouseFile();
    std::string out, err;
    ASSERT_EQ(Run({"report", file, "--format", "rtf", "-o", (folder / "OUT.rtf").string()}, out, err), 0) << err;
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(err.empty());
    const std::string rtf = TempFolder::Read(folder / "OUT.rtf");

    // The document the window shows: Courier New, size index 8. The whole RTF of such
    // a house is one of the golden outputs (tests/golden/house).
    const report::testing::WrittenDocument doc = report::testing::ReadWrittenRtf(rtf);
    std::vector<std::string> shown;
    // Paragraph text is in code page 1253 and is turned into UTF-8 to compare with the literals.
    for (const auto& paragraph : doc.paragraphs) shown.push_back(common::Cp1253ToUtf8(paragraph.Text()));
    const auto has = [&](const std::string& text) {
        // Each checked paragraph starts with five spaces before the report's own text.
        return std::find(shown.begin(), shown.end(), "     " + text) != shown.end();
    };
    EXPECT_TRUE(has("Υπολογισμός Αμοιβών Μελετών"));
    // The '+' code of the coded line is gone, but the space after it remains.
    EXPECT_TRUE(has(" ΕΡΓΟ : Κατοικία Παπαδόπουλου"));
    EXPECT_TRUE(has("Αμοιβή={ 2.10+50.00/[  975.00x100/(178.3x1.435)]^0.33}x 1.06x    975.00x1.435= 13 342.64 €"));
    ASSERT_FALSE(doc.paragraphs.empty());
    EXPECT_EQ(doc.paragraphs.front().runs.back().font, "Courier New");
    EXPECT_EQ(doc.paragraphs.front().runs.back().halfPoints, 19);  // 9-point text
}

TEST_F(ReportRtf, StandardOutputAndAFailedWrite) {
    const std::string file = HouseFile();
    std::string out, err;
    ASSERT_EQ(Run({"report", file, "--format=rtf"}, out, err), 0) << err;
    // rfind with position 0 is a prefix test: the output must start with "{\rtf1 ".
    EXPECT_EQ(out.rfind("{\\rtf1 ", 0), 0u);
    EXPECT_EQ(out.back(), '}');

    // A folder where the file should go: bad input, and the folder stays.
    std::filesystem::create_directory(folder / "taken.rtf");
    // A failed write is treated as bad input, exit 1, not as an argument fault.
    ASSERT_EQ(Run({"report", file, "--format", "rtf", "-o", (folder / "taken.rtf").string()}, out, err), 1);
    EXPECT_NE(err.find("Λάθος, δεν μπορεί να γράψει αρχείο"), std::string::npos) << err;
    EXPECT_TRUE(std::filesystem::is_directory(folder / "taken.rtf"));
}
