// The names of the preview's temporary export files.
#include <gtest/gtest.h>

#include <set>

#include "report/export_file_name.h"

using namespace report;

TEST(ExportFileName, StampPadsWithZerosAndEndsWithTheRandomNumber) {
    EXPECT_EQ(ExportStamp({2026, 5, 4, 8, 30, 5}, 7), "202605040830057");
    EXPECT_EQ(ExportStamp({2026, 12, 31, 23, 59, 59}, 99), "2026123123595999");
    EXPECT_EQ(ExportStamp({2026, 1, 2, 0, 0, 0}, 0), "202601020000000");
}

TEST(ExportFileName, NamedByKindAndNeverATakenName) {
    const PrintDateTime at{2026, 5, 4, 8, 30, 5};
    const std::filesystem::path folder = "/program";
    EXPECT_EQ(TemporaryExportName(folder, at, 7, ExportKind::Pdf, {}), folder / "TEMP202605040830057.PDF");
    EXPECT_EQ(TemporaryExportName(folder, at, 7, ExportKind::Rtf, {}), folder / "TEMP202605040830057.RTF");

    // Two exports in the same second that draw the same number get two names.
    std::set<std::filesystem::path> taken;
    for (int i = 0; i < 3; ++i)
        taken.insert(TemporaryExportName(folder, at, 7, ExportKind::Pdf,
                                         [&](const std::filesystem::path& p) { return taken.count(p) > 0; }));
    EXPECT_EQ(taken,
              (std::set<std::filesystem::path>{folder / "TEMP202605040830057.PDF", folder / "TEMP202605040830057-2.PDF",
                                               folder / "TEMP202605040830057-3.PDF"}));
}

TEST(ExportFileName, ProgramFolderUnlessFilesCannotBeMadeThere) {
    const auto writable = [](const std::filesystem::path& p) { return p == "/program"; };
    EXPECT_EQ(ExportFolder("/program", "/tmp", writable), "/program");
    EXPECT_EQ(ExportFolder("/readonly", "/tmp", writable), "/tmp");
    EXPECT_EQ(ExportFolder("", "/tmp", writable), "/tmp");
}
