// The names of the preview's export files: the copies opened in another application
// and the file proposed when none opens them.
#include <gtest/gtest.h>

#include <set>

#include "common/utf8_path.h"
#include "report/export_file_name.h"
#include "report/output_formats.h"

using namespace report;

TEST(ExportFileName, StampPadsWithZerosAndEndsWithTheRandomNumber) {
    EXPECT_EQ(ExportStamp({2026, 5, 4, 8, 30, 5}, 7), "202605040830057");
    EXPECT_EQ(ExportStamp({2026, 12, 31, 23, 59, 59}, 99), "2026123123595999");
    EXPECT_EQ(ExportStamp({2026, 1, 2, 0, 0, 0}, 0), "202601020000000");
}

TEST(ExportFileName, NamedByFormatAndNeverATakenName) {
    const PrintDateTime at{2026, 5, 4, 8, 30, 5};
    const std::filesystem::path folder = "/tmp/korvane-x";
    const OutputFormat& pdf = OutputFormatOf(OutputFormatId::Pdf);
    EXPECT_EQ(TemporaryExportName(folder, at, 7, pdf, {}), folder / "TEMP202605040830057.PDF");
    EXPECT_EQ(TemporaryExportName(folder, at, 7, OutputFormatOf(OutputFormatId::PageRtf), {}),
              folder / "TEMP202605040830057.RTF");

    // Two exports in the same second that draw the same number get two names.
    std::set<std::filesystem::path> taken;
    for (int i = 0; i < 3; ++i)
        taken.insert(TemporaryExportName(folder, at, 7, pdf,
                                         [&](const std::filesystem::path& p) { return taken.count(p) > 0; }));
    EXPECT_EQ(taken,
              (std::set<std::filesystem::path>{folder / "TEMP202605040830057.PDF", folder / "TEMP202605040830057-2.PDF",
                                               folder / "TEMP202605040830057-3.PDF"}));
}

TEST(ExportFileName, ProposedBesideTheProjectUnderItsName) {
    const OutputFormat& pdf = OutputFormatOf(OutputFormatId::Pdf);
    const OutputFormat& xlsx = OutputFormatOf(OutputFormatId::Xlsx);
    // Greek names held as UTF-8, as the program holds them on every system.
    const auto path = [](const char* utf8) { return common::PathFromUtf8(utf8); };
    EXPECT_EQ(ProposedExportName(path("/home/m/MELETES/Σπίτι.OIKKvrData"), path("/program"), pdf),
              path("/home/m/MELETES/Σπίτι.pdf"));
    EXPECT_EQ(ProposedExportName(path("/home/m/MELETES/Σπίτι.OIKKvrData"), path("/program"), xlsx),
              path("/home/m/MELETES/Σπίτι.xlsx"));
    // A project never saved has no name: the program's folder and a plain name.
    EXPECT_EQ(ProposedExportName(path(""), path("/program"), pdf), path("/program/Τεύχος.pdf"));

    // The user's own suffix stays; without one, the format's is added.
    EXPECT_EQ(WithSuffix(path("/a/τεύχος"), pdf), path("/a/τεύχος.pdf"));
    EXPECT_EQ(WithSuffix(path("/a/τεύχος.PDF"), pdf), path("/a/τεύχος.PDF"));
}
