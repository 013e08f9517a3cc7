/*
 * Checks how TReportPage and TReport hold page-layout settings: the values a page takes at
 * creation, the values ResetToDefaults gives the page and each header, footer and cover part, and
 * what Assign copies. Through TPrintUtilities it follows a settings file from first use to disk
 * and back: the defaults are written when the utilities end, Greek text survives the round trip, a
 * truncated file keeps what was read, and unusable paths write nothing. The contents flag and the
 * preview size live in the INI store instead. Every test works on the fixture's message sink, INI
 * store and settings path prn().
 */
#include <gtest/gtest.h>

#include <string>

#include "common/cp1253.h"
#include "report/print_utilities.h"
#include "report/report.h"
#include "settings_fixture.h"

using namespace report;
using namespace settings_test;

namespace {

// Builds a font named unlike either standard font (Courier New for the page, Arial for the parts),
// so a test can tell creation values from reset values. Each call returns an equal record, which
// the equality checks against part and page fonts rely on.
FontRecord PrinterFont() {
    FontRecord f;
    f.name = "Lucida Console";
    f.height = -16;
    f.color = clWindowText;
    f.charset = GREEK_CHARSET;
    return f;
}

// An empty subclass gives these tests their own fixture name while reusing everything
// SettingsFolder sets up.
class PageSettings : public SettingsFolder {};

}  // namespace

// Without ResetToDefaults a page keeps its creation values, and several differ from the defaults:
// the right margin is 5 here against 3 after a reset, the bottom band 10 against 9, and
// GraphFontSize 0 against 12.
TEST_F(PageSettings, CreationValues) {
    TReportPage page(sink, ini, PrinterFont());
    EXPECT_EQ(page.PageWidthMM, 210);
    EXPECT_EQ(page.LeftMarginMM, 20);
    EXPECT_EQ(page.RightMarginMM, 5);
    EXPECT_EQ(page.BottomBandMM, 10);
    EXPECT_EQ(page.TopBandMM, 5);
    EXPECT_EQ(page.Paper, TPaperType::rpA4);
    EXPECT_EQ(page.PreviewType, TPreviewType::rpQR);
    EXPECT_EQ(page.GraphFontSize, 0);
    EXPECT_FALSE(page.CADgraphsYesNO);
    EXPECT_FALSE(page.ParagraphYesNo);
    EXPECT_TRUE(page.PrintErrorRed);
    EXPECT_EQ(page.FontSize123, 1);
    EXPECT_EQ(page.Font, PrinterFont());
    // The whole parts() list is walked, so a part added to it is covered here without being named.
    for (TReportPart* part : page.parts()) {
        EXPECT_FALSE(part->visible);
        EXPECT_EQ(part->font, PrinterFont());
        EXPECT_EQ(part->LineThickness, 1);
        EXPECT_EQ(part->color, clBlack);
        EXPECT_TRUE(part->text.empty());
        EXPECT_FALSE(part->Picture.hasGraphic());
    }
}

TEST_F(PageSettings, StandardDefaultsOfThePage) {
    TReportPage page(sink, ini, PrinterFont());
    // The properties are filled first so that a field the reset skipped would show the filled
    // value instead of its default.
    FillEveryProperty(page);
    page.setPageNumberOffset(12);
    // After the reset the page-number offset is back to 0, but this flag is still 7, as the last
    // two cases show: the reset leaves the contents flag alone.
    page.setContentsFlag(TReportPage::kContentsNotWanted);
    page.ResetToDefaults();

    // Every value is widened to a 64-bit integer, so bool, byte and int fields share one table;
    // the name goes into the failure message.
    struct Case {
        const char* name;
        std::int64_t value;
        std::int64_t expected;
    };
    const Case cases[] = {
        {"PageWidthMM", page.PageWidthMM, 210},
        {"LeftMarginMM", page.LeftMarginMM, 20},
        {"RightMarginMM", page.RightMarginMM, 3},
        {"TopMarginMM", page.TopMarginMM, 10},
        {"BottomMarginMM", page.BottomMarginMM, 10},
        {"TopBandMM", page.TopBandMM, 5},
        {"BottomBandMM", page.BottomBandMM, 9},
        {"LineDistanceMM", page.LineDistanceMM, 4},
        {"ThickLine1", page.ThickLine1, 2},
        {"ThickLine2", page.ThickLine2, 4},
        {"FontSize123", page.FontSize123, 1},
        {"GraphFontSize", page.GraphFontSize, 12},
        {"Duplex", page.Duplex, 0},
        {"GraphGridYesNO", page.GraphGridYesNO, 0},
        {"CADgraphsYesNO", page.CADgraphsYesNO, 1},
        {"ParagraphYesNo", page.ParagraphYesNo, 1},
        {"PrintErrorRed", page.PrintErrorRed, 1},
        {"PrintNewPage", page.PrintNewPage, 0},
        {"RepInt1", page.RepInt1, 0},
        {"RepInt2", page.RepInt2, 0},
        {"RepInt3", page.RepInt3, 0},
        {"RepInt4", page.RepInt4, 0},
        {"RepInt5", page.RepInt5, 0},
        {"Paragr0", page.Paragr0, 0},
        {"Paragr1", page.Paragr1, 2},
        {"Paragr2", page.Paragr2, 3},
        {"Paragr3", page.Paragr3, 4},
        {"Paragr4", page.Paragr4, 5},
        {"Paragr5", page.Paragr5, 0},
        {"page-number offset", page.pageNumberOffset(), 0},
        {"contents flag (kept)", page.contentsFlag(), 7},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value, c.expected) << c.name;
    EXPECT_EQ(page.Orientation, TPrinterOrientation::poPortrait);
    EXPECT_EQ(page.Paper, TPaperType::rpA4);
    EXPECT_EQ(page.PreviewType, TPreviewType::rpQR);
    // The page font becomes Courier New at 8 points whatever font was given at creation.
    EXPECT_EQ(page.Font.name, "Courier New");
    EXPECT_EQ(page.Font.size(), 8);
    EXPECT_EQ(page.Font.style, 0);
    EXPECT_EQ(page.Font.color, clBlack);
}

TEST_F(PageSettings, StandardDefaultsOfTheParts) {
    TReportPage page(sink, ini, PrinterFont());
    FillEveryProperty(page);
    page.ResetToDefaults();

    // Each row holds a part's edges in millimetres, point size, boldness, visibility and text
    // after a reset; the reference stays valid because page outlives the array.
    struct Case {
        const TReportPart& part;
        const char* name;
        int top, bottom, left, right, points;
        bool bold, visible;
        const char* text;
    };
    const Case cases[] = {
        {page.TopImg, "TopImg", 0, 5, 0, 0, 8, false, false, ""},
        {page.TopProject, "TopProject", 0, 5, 0, 0, 8, true, true, ""},
        {page.TopTitle, "TopTitle", 0, 5, 80, 0, 8, true, true, ""},
        {page.TopPage, "TopPage", 0, 5, 145, 0, 8, false, true, "Σελ."},
        {page.TopLine, "TopLine", 0, 1, 0, 0, 8, false, true, ""},
        {page.BottomImg, "BottomImg", 4, 0, 0, 0, 8, false, true, ""},
        {page.BottomLine, "BottomLine", 0, 0, 0, 0, 8, false, true, ""},
        {page.BottomKelta1, "BottomKelta1", 0, 0, 0, 0, 6, false, true, ""},
        {page.BottomKelta2, "BottomKelta2", 4, 0, 10, 0, 6, false, true, ""},
        {page.BottomLogo, "BottomLogo", 1, 0, 40, 0, 8, true, true, "Τεχνικό Γραφείο .........."},
        {page.Bottomfile, "Bottomfile", 5, 0, 40, 0, 6, false, false, ""},
        {page.Bottomdate, "Bottomdate", 5, 0, 130, 0, 6, false, true, ""},
        {page.Bottomtitle, "Bottomtitle", 1, 0, 130, 0, 6, false, true, ""},
        {page.CoverPerigramma, "CoverPerigramma", 10, 10, 10, 10, 0, true, true, ""},
        {page.CoverText1, "CoverText1", 30, 0, 40, 140, 14, true, true, ""},
        {page.CoverText2, "CoverText2", 200, 0, 40, 140, 14, true, true, ""},
        {page.CoverPicture, "CoverPicture", 70, 170, 40, 140, 0, true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.part.TopMM, c.top);
        EXPECT_EQ(c.part.BottomMM, c.bottom);
        EXPECT_EQ(c.part.leftMM, c.left);
        EXPECT_EQ(c.part.RightMM, c.right);
        EXPECT_EQ(c.part.font.size(), c.points);
        // Bold must be exactly fsBold and no other style bit; a part that is not bold has style 0.
        EXPECT_EQ(c.part.font.style, c.bold ? fsBold : 0);
        EXPECT_EQ(c.part.font.name, "Arial");
        EXPECT_EQ(c.part.font.color, clBlack);
        EXPECT_EQ(c.part.visible, c.visible);
        // Part text is held as CP1253 bytes, so it is turned into UTF-8 before comparing with the
        // Greek literals.
        EXPECT_EQ(common::Cp1253ToUtf8(c.part.text), c.text);
        EXPECT_EQ(c.part.color, clBlack);
        EXPECT_EQ(c.part.LineThickness, 1);
        EXPECT_FALSE(c.part.Picture.hasGraphic());
    }
}

TEST_F(PageSettings, AssignCopiesSettingsPartsAndEntries) {
    TReport source(sink, ini);
    FillEveryProperty(source);
    source.setPageNumberOffset(4);
    source.setContentsFlag(TReportPage::kContentsNotWanted);
    // The name is longer than the 120 characters the footer keeps, to show the report keeps it
    // whole.
    source.SetReportFileName(std::string(130, 'f'));
    source.AddEntry("REPORT", "TReporComputations0", 1, 1, nullptr, "TProgramComputationUnit");
    source.AddEntry("SECOND", "TReportStandard00", 0, 1, nullptr, "");

    TReport copy(sink, ini);
    // This entry must be gone after Assign, so the copy replaces the entry list instead of
    // appending to it.
    copy.AddEntry("OLD", "X", 0, 0, nullptr, "");
    copy.Assign(source);
    // Casting both to the shared base compares only the page settings, not the entries or the file
    // name.
    EXPECT_TRUE(static_cast<const ReportPageProperties&>(copy) == static_cast<const ReportPageProperties&>(source));
    EXPECT_EQ(copy.pageNumberOffset(), 4);
    EXPECT_EQ(copy.contentsFlag(), TReportPage::kContentsWanted);  // kept in the settings file, not copied
    EXPECT_EQ(copy.reportFileName(), std::string(130, 'f'));
    ASSERT_EQ(copy.entries().size(), 2u);
    // Different pointers show the entries were copied, not shared with the source.
    EXPECT_NE(copy.entries()[0].get(), source.entries()[0].get());
    EXPECT_EQ(copy.entries()[0]->entryName, "REPORT");
    EXPECT_EQ(copy.entries()[0]->pageFormClass, "TReporComputations0");
    EXPECT_EQ(copy.entries()[0]->composerClass, "TProgramComputationUnit");
    EXPECT_EQ(copy.entries()[1]->flag1, 0);
    EXPECT_EQ(copy.entries()[1]->flag2, 1);
    EXPECT_EQ(copy.FindEntry("SECOND"), 1);
    EXPECT_EQ(copy.FindEntry("OLD"), -1);

    // A plain page copies the settings only.
    TReportPage page(sink, ini);
    // Assign also takes a plain page in either direction: a page gets only the settings, and a
    // report assigned from a page keeps its own file name.
    page.Assign(source);
    EXPECT_EQ(page.TopPage, source.TopPage);
    TReport fromPage(sink, ini);
    fromPage.SetReportFileName("kept");
    fromPage.Assign(page);
    EXPECT_EQ(fromPage.reportFileName(), "kept");
}

TEST_F(PageSettings, ReportEntriesAndFileName) {
    TReport report(sink, ini);
    const std::string longName(70, 'N');
    // AddEntry returns the new entry's index, and a name already present is added again as a new
    // entry.
    EXPECT_EQ(report.AddEntry("REPORT", "TReporComputations0", 1, 1, nullptr, "TProgramComputationUnit"), 0);
    EXPECT_EQ(report.AddEntry(longName, "TReporComputations0", 1, 1, nullptr, ""), 1);
    EXPECT_EQ(report.AddEntry("REPORT", "TReportStandard00", 1, 1, nullptr, ""), 2);
    // A 70-character name is kept as its first 64 characters, yet FindEntry still finds it by the
    // full name below.
    EXPECT_EQ(report.entries()[1]->entryName.size(), 64u);
    // With two entries named REPORT, FindEntry returns the first; the lookup is case-sensitive, so
    // the lower-case name is not found.
    EXPECT_EQ(report.FindEntry("REPORT"), 0);
    EXPECT_EQ(report.FindEntry(longName), 1);
    EXPECT_EQ(report.FindEntry("report"), -1);
    report.ClearEntries();
    EXPECT_EQ(report.FindEntry("REPORT"), -1);

    const std::string file = "/home/user/" + std::string(200, 'p') + ".OIKKvrData";
    report.SetReportFileName(file);
    EXPECT_EQ(report.reportFileName(), file);
    // The footer's file part keeps only the first 120 characters of the name, while reportFileName
    // returns it whole.
    EXPECT_EQ(report.Bottomfile.text, file.substr(0, 120));
}

TEST_F(PageSettings, DefaultsWithoutSettingsFile) {
    {
        TPrintUtilities utilities(sink, ini, {1920, 1080});
        // No settings file exists yet, so the utilities count as usable and apply the defaults
        // without writing anything until they end.
        utilities.SetSettingsFile(prn());
        EXPECT_TRUE(utilities.settingsUsable());
        const TReport& r = utilities.report();
        EXPECT_EQ(r.LeftMarginMM, 20);
        EXPECT_EQ(r.RightMarginMM, 3);
        EXPECT_EQ(r.PreviewType, TPreviewType::rpQR);
        EXPECT_EQ(r.Paper, TPaperType::rpA4);
        EXPECT_EQ(r.Orientation, TPrinterOrientation::poPortrait);
        EXPECT_EQ(r.Font.name, "Courier New");
        EXPECT_EQ(r.Font.size(), 8);
        EXPECT_EQ(r.FontSize123, 1);
        EXPECT_TRUE(r.TopPage.visible);
        EXPECT_FALSE(fs::exists(prn()));
    }
    // Ending the utilities writes the file.
    EXPECT_TRUE(sink.messages().empty());
    ASSERT_TRUE(fs::exists(prn()));
    TReport fresh(sink, ini);
    fresh.ResetToDefaults();
    std::string expected;
    // A freshly reset report written to a string gives the exact bytes the utilities are expected
    // to have stored.
    fresh.WriteToStream(expected);
    EXPECT_EQ(readFile(prn()), expected);
}

TEST_F(PageSettings, GreekHeaderTextReadBackAtTheNextStart) {
    {
        TPrintUtilities utilities(sink, ini, {1920, 1080});
        utilities.SetSettingsFile(prn());
        // Text is changed after loading, through the report the utilities hand out; the change
        // must reach the file written at their end.
        utilities.report().TopPage.text = common::Cp("Σελίδα");
    }
    // The header text is stored as its CP1253 bytes, directly after the two bytes this test
    // expects in front of it.
    ASSERT_NE(readFile(prn()).find(Bytes({6, 6}) + common::Cp("Σελίδα")), std::string::npos);
    TPrintUtilities next(sink, ini, {1920, 1080});
    next.SetSettingsFile(prn());
    EXPECT_EQ(common::Cp1253ToUtf8(next.report().TopPage.text), "Σελίδα");
    EXPECT_TRUE(sink.messages().empty());
}

TEST_F(PageSettings, ReportFontTakesTheSizeOfItsIndex) {
    struct Case {
        int index;
        int points;
    };
    // Indexes 0 to 4 give 7, 8, 9, 10 and 12 points; 5 gives 10, and 6 or any other index, up to
    // 255, gives 9.
    for (const Case c : {Case{0, 7}, {1, 8}, {2, 9}, {3, 10}, {4, 12}, {5, 10}, {6, 9}, {255, 9}}) {
        SCOPED_TRACE(c.index);
        TReport written(sink, ini);
        written.ResetToDefaults();
        written.FontSize123 = static_cast<std::uint8_t>(c.index);
        written.WriteToFile(prn());  // the font itself still says 8 points

        TPrintUtilities utilities(sink, ini, {1920, 1080});
        // Loading sets the font size from FontSize123, overriding the size stored with the font.
        utilities.SetSettingsFile(prn());
        EXPECT_EQ(utilities.report().Font.size(), c.points);
    }
    EXPECT_TRUE(sink.messages().empty());
}

TEST_F(PageSettings, TruncatedFileKeepsWhatWasRead) {
    TReport written(sink, ini);
    written.ResetToDefaults();
    written.LeftMarginMM = 33;
    written.TopPage.text = common::Cp("Σελίδα");
    written.RepInt1 = 9;
    written.WriteToFile(prn());
    const std::string bytes = readFile(prn());
    // The setting name is 16 characters long, so the cut keeps the name and one byte after it and
    // drops the value.
    const std::size_t cut = bytes.find("CoverText1.TopMM") + 16 + 1;  // after the type byte
    writeFile(prn(), bytes.substr(0, cut));

    TPrintUtilities utilities(sink, ini, {1920, 1080});
    utilities.SetSettingsFile(prn());
    // Exactly one error names the file and the setting whose value was cut short.
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_EQ(errors()[0], "Λάθος, δεν μπορεί να διαβάσει αρχείο ρυθμίσεων τεύχους: " + prn().string() +
                               " (η τιμή της ρύθμισης «CoverText1.TopMM» είναι κομμένη ή άγνωστης μορφής)");
    // Values stored before the cut keep what was read; RepInt1 is back at 0 and CoverText1.TopMM
    // at its default 30, so both come after the cut.
    EXPECT_EQ(utilities.report().LeftMarginMM, 33);
    EXPECT_EQ(common::Cp1253ToUtf8(utilities.report().TopPage.text), "Σελίδα");
    EXPECT_EQ(utilities.report().RepInt1, 0);
    EXPECT_EQ(utilities.report().CoverText1.TopMM, 30);
}

TEST_F(PageSettings, MissingFolderKeepsCreationValuesAndWritesNothing) {
    const fs::path missing = m_dir / "no such folder" / "korvane.PRN";
    // Both a path inside a folder that does not exist and an empty path must behave the same way.
    for (const fs::path& name : {missing, fs::path()}) {
        SCOPED_TRACE(name.string());
        {
            TPrintUtilities utilities(sink, ini, {1920, 1080}, PrinterFont());
            utilities.SetSettingsFile(name);
            EXPECT_FALSE(utilities.settingsUsable());
            // Settings that cannot be used leave the creation values in place: right margin 5, the
            // given font and a hidden page part.
            EXPECT_EQ(utilities.report().RightMarginMM, 5);
            EXPECT_EQ(utilities.report().Font, PrinterFont());
            EXPECT_FALSE(utilities.report().TopPage.visible);
            // ReloadSettings still resets to the defaults, giving a right margin of 3, though
            // there is no file to read.
            utilities.ReloadSettings();
            EXPECT_EQ(utilities.report().RightMarginMM, 3);  // a reload still resets
        }
        // Ending the utilities neither creates the missing folder nor writes a file.
        EXPECT_FALSE(fs::exists(missing.parent_path()));
    }
    EXPECT_FALSE(fs::exists(m_dir / "korvane.INI"));
    EXPECT_TRUE(sink.messages().empty());
}

TEST_F(PageSettings, FileThatCannotBeWrittenIsReportedAndTheOldOneStays) {
    // A folder at the file's path makes the write fail while the path itself exists.
    fs::create_directories(prn());  // a folder where the file should be
    TReport report(sink, ini);
    report.WriteToFile(prn());
    ASSERT_EQ(errors().size(), 1u);
    // The message starts with the prefix and the path, gives the reason in parentheses and stays
    // on one line.
    EXPECT_EQ(errors()[0].rfind("Λάθος, δεν μπορεί να γράψει αρχείο: " + prn().string() + " (", 0), 0u) << errors()[0];
    EXPECT_EQ(errors()[0].find('\n'), std::string::npos) << errors()[0];
    EXPECT_TRUE(fs::is_directory(prn()));

    sink.clear();
    fs::remove(prn());
    writeFile(prn(), "old");
    // A second failed write reports a second error and leaves the file already at prn() as it was.
    report.WriteToFile(m_dir / "missing" / "x.PRN");
    EXPECT_EQ(errors().size(), 1u);
    EXPECT_EQ(readFile(prn()), "old");
}

TEST_F(PageSettings, ContentsFlagLivesInTheSettingsIni) {
    TReport report(sink, ini);
    report.ResetToDefaults();
    report.setContentsFlag(TReportPage::kContentsNotWanted);
    // SaveSettings stores the flag in the INI store under REPORTSET and CONTENTSYES.
    report.SaveSettings(prn());
    EXPECT_EQ(ini.ReadIniInteger("", "REPORTSET", "CONTENTSYES", -1), 7);

    TReport loaded(sink, ini);
    loaded.LoadSettings(prn());
    EXPECT_EQ(loaded.contentsFlag(), 7);

    // The flag is written even when the settings file cannot be.
    report.setContentsFlag(TReportPage::kContentsWanted);
    // Unlike WriteToFile, saving into a missing folder still writes the flag and reports no
    // message.
    report.SaveSettings(m_dir / "missing" / "korvane.PRN");
    EXPECT_EQ(ini.ReadIniInteger("", "REPORTSET", "CONTENTSYES", -1), 0);
    EXPECT_TRUE(sink.messages().empty());

    // Without the key the contents page is wanted; without a file the defaults hold.
    common::IniStore empty((m_dir / "other.INI").string(), (m_dir / "other.DefaultINI").string());
    TReport fresh(sink, empty);
    fresh.setContentsFlag(7);
    fresh.FontSize123 = 4;
    // With no key in this store the flag becomes 0, and with no file FontSize123 returns to 1 and
    // the font to 8 points.
    fresh.LoadSettings(m_dir / "none.PRN");
    EXPECT_EQ(fresh.contentsFlag(), 0);
    EXPECT_EQ(fresh.FontSize123, 1);
    EXPECT_EQ(fresh.Font.size(), 8);
}

// Regression: without a settings file the flag kept in the INI file was not read,
// and the next store wrote the default over it.
TEST_F(PageSettings, ContentsFlagSurvivesAMissingSettingsFile) {
    ini.WriteIniInteger("", "REPORTSET", "CONTENTSYES", 7);
    {
        TPrintUtilities utilities(sink, ini, {1920, 1080});
        utilities.SetSettingsFile(prn());
        // The flag is read from the INI store even though no settings file exists yet.
        EXPECT_EQ(utilities.report().contentsFlag(), 7);
    }
    // Writing the settings when the utilities end leaves the stored 7 in place.
    EXPECT_EQ(ini.ReadIniInteger("", "REPORTSET", "CONTENTSYES", -1), 7);
    EXPECT_TRUE(fs::exists(prn()));
}

TEST_F(PageSettings, PreviewSize) {
    struct Case {
        ScreenSize screen;
        int width, height;
    };
    // The preview is nine tenths of the screen, halves rounded to the even number, at most 1024
    // wide and 1200 high: 1024 gives 921.6, so 922; 1125 gives 1012.5, so 1012; 1135 gives 1021.5,
    // so 1022; 1920 gives 1728, cut to 1024.
    const Case cases[] = {
        {{1920, 1080}, 1024, 972},  {{1024, 768}, 922, 691},    {{800, 600}, 720, 540},
        {{1125, 1335}, 1012, 1200}, {{1135, 1345}, 1022, 1200}, {{0, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.width);
        TPrintUtilities u(sink, ini, c.screen);
        EXPECT_EQ(u.previewWidth(), c.width);
        EXPECT_EQ(u.previewHeight(), c.height);
    }

    TPrintUtilities u(sink, ini, {1920, 1080});
    u.readPreviewSize();  // nothing kept: the computed size stays
    EXPECT_EQ(u.previewWidth(), 1024);
    u.setPreviewSize(800, 650);
    // The chosen size goes into the INI store under REPORT, as WIDTH and HEIGHT.
    u.writePreviewSize();
    EXPECT_EQ(ini.ReadIniInteger("", "REPORT", "WIDTH", 0), 800);
    EXPECT_EQ(ini.ReadIniInteger("", "REPORT", "HEIGHT", 0), 650);
    TPrintUtilities later(sink, ini, {1920, 1080});
    // A kept size replaces the one computed from the screen.
    later.readPreviewSize();
    EXPECT_EQ(later.previewWidth(), 800);
    EXPECT_EQ(later.previewHeight(), 650);
}
