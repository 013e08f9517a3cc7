// The fee report on pages: the page forms with the page settings, and the report's
// outputs (preview and print) with their failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/cp1253.h"
#include "report/fee_report_output.h"
#include "report/markup.h"
#include "report/page_forms.h"
#include "report/print_utilities.h"
#include "report/program_computation_unit.h"
#include "report/report.h"
#include "tests/report/band_fixture.h"
#include "tests/report/settings_fixture.h"

using namespace report;
using report::testing::FixedMeasure;

namespace {

// The desktop as a script: what the report asked of it, and what it answers.
class ScriptedDesktop : public ReportOutputEnvironment, public PrinterOutput, public PreviewPresenter {
public:
    // Every measurement goes through the fixed-width measure, so line breaks and positions are the
    // same on every run.
    TextMeasure& measure() override { return fixedWidths; }
    // A fixed clock makes the footer's date and time text predictable.
    PrintDateTime now() override { return {2026, 5, 4, 8, 30, 15}; }
    // Each shown wait window adds one to open and hideWait takes one off. Tests expect open to be
    // 0 afterwards, meaning every show was matched by a hide.
    void showWait(const std::string& text) override {
        waits.push_back(text);
        ++open;
    }
    void hideWait() override { --open; }
    // Adds one for busy and takes one off for not busy; a balanced sequence leaves 0.
    void setBusyCursor(bool busy) override { busyCursor += busy ? 1 : -1; }
    void ShowPrintProblem() override { ++printProblems; }

    PaperSize defaultPaper() const override { return printerPaper; }
    FontRecord currentFont() const override { return printerFont; }
    // Records the pages and the request. The result comes from printerWorks, so a test can make
    // printing fail.
    bool printPages(const PageSet& pages, const PrintRequest& request) override {
        printed.push_back(pages);
        printRequests.push_back(request);
        return printerWorks;
    }

    // When previewThrows is set, it throws before recording anything. Otherwise it writes 777 by
    // 555 back into the request; the utilities are expected to remember this size.
    bool showPreview(const PageSet& pages, PreviewRequest& request) override {
        if (previewThrows) throw std::runtime_error("no preview");
        previewed.push_back(pages);
        previewRequests.push_back(request);
        request.width = 777;
        request.height = 555;
        return true;
    }

    FixedMeasure fixedWidths;
    PaperSize printerPaper{210, 297};
    // The printer's font at size 8; body text takes only this size from it, as
    // BodyTextTakesTheFontOfThePageSettingsNotThePrinters checks.
    FontRecord printerFont = [] {
        FontRecord font = DefaultPrinterFont();
        font.setSize(8);
        return font;
    }();
    bool printerWorks = true;
    bool previewThrows = false;
    std::vector<std::string> waits;
    int open = 0;
    int busyCursor = 0;
    int printProblems = 0;
    std::vector<PageSet> printed, previewed;
    std::vector<PrintRequest> printRequests;
    std::vector<PreviewRequest> previewRequests;
};

class ReportOutput : public settings_test::SettingsFolder {
protected:
    // The 15 mm left margin is the x origin that HeaderPictureFitsTheHeaderBand adds to. The
    // desktop serves all three outputs because it implements all three interfaces.
    ReportOutput() {
        report.ResetToDefaults();
        report.LeftMarginMM = 15;
        report.RightMarginMM = 10;
        report.setOutputs({&desktop, &desktop, &desktop});
    }
    // Restores the engine-wide red substitute, so a value set through the report options in one
    // test does not colour the next.
    ~ReportOutput() override { SetRedSubstitute(kRed); }

    // The report lines (UTF-8) as the report window hands them over.
    void SetLines(const std::vector<std::string>& utf8Lines) {
        std::vector<std::string> lines;
        for (const std::string& line : utf8Lines) lines.push_back(common::Cp(line));
        // Converts each line to cp1253 and sets up the fee report with a header title and a file
        // name. By default the footer does not show the file name.
        SetUpFeeReport(report, composer, lines, FeeReportHeaderTitle(common::Cp("Κτίριο")), "/tmp/a.OIKKvrData");
    }
    // Enough lines for several pages, a band of ten lines between bar lines.
    void SetManyLines(int count) {
        std::vector<std::string> lines;
        for (int i = 0; i < count; ++i) {
            lines.push_back("*γραμμή " + std::to_string(i));
            // A bar line after every tenth line, so 150 lines give 15 bands of ten.
            if (i % 10 == 9) lines.push_back("|");
        }
        SetLines(lines);
    }

    PageSet Prepare() {
        PageFormEnvironment environment;
        environment.measure = &desktop.fixedWidths;
        environment.printerFont = desktop.printerFont;
        environment.printerPaper = desktop.printerPaper;
        environment.printedAt = desktop.now();
        PageSet pages;
        std::string error;
        // EXPECT rather than ASSERT, so Prepare still returns whatever pages were made. The error
        // text is printed on failure.
        EXPECT_TRUE(report.prepareEntry(report.FindEntry("REPORT"), environment, pages, error)) << error;
        return pages;
    }

    static std::vector<const PageItem*> Texts(const Page& page, const std::string& prefix) {
        std::vector<const PageItem*> out;
        for (const PageItem& item : page.items)
            if (item.kind == PageItemKind::Text && item.text.rfind(prefix, 0) == 0) out.push_back(&item);
        return out;
    }

    ScriptedDesktop desktop;
    TReport report{sink, ini};
    TProgramComputationUnit composer{sink};
};

}  // namespace

TEST_F(ReportOutput, StandardDefaultsNumberThePagesAtTheRightAndFillTheFooter) {
    SetManyLines(150);
    const PageSet pages = Prepare();
    ASSERT_GE(pages.pages.size(), 3u);
    for (std::size_t p = 0; p < pages.pages.size(); ++p) {
        SCOPED_TRACE(p);
        const Page& page = pages.pages[p];
        // 150 lines fill at least three pages, and every page carries exactly one "Σελ. " label,
        // numbered from 1.
        const auto number = Texts(page, "Σελ. ");
        ASSERT_EQ(number.size(), 1u);
        EXPECT_EQ(number[0]->text, "Σελ. " + std::to_string(p + 1));
        // Right of the middle of the 210 mm paper width.
        EXPECT_GT(number[0]->x, 210 / 2.0);  // at the right
        EXPECT_EQ(number[0]->font.name, "Arial");
        EXPECT_EQ(Texts(page, "ΑΜΟΙΒΕΣ Κτίριο").size(), 1u);
        // The footer: the office line, the date, the page number and the program's lines.
        EXPECT_EQ(Texts(page, "Τεχνικό Γραφείο ..........").size(), 1u);
        EXPECT_EQ(Texts(page, "04/05/2026 08:30:15").size(), 1u);
        // A prefix search for the number can match more than one text, so the check uses the last
        // match, which must lie at or below the lowest report line on the page.
        const auto footerNumber = Texts(page, std::to_string(p + 1));
        ASSERT_FALSE(footerNumber.empty());
        double textBottom = 0;
        for (const PageItem* line : Texts(page, "γραμμή ")) textBottom = std::max(textBottom, line->y + line->h);
        EXPECT_GE(footerNumber.back()->y, textBottom);
        // The maker's line: every byte here is 2 mm wide, so it would run into the office
        // line; it takes a second row, broken between its words.
        const auto maker = Texts(page, "Τεύχος ");
        ASSERT_EQ(maker.size(), 1u);
        EXPECT_EQ(maker[0]->text, "Τεύχος από το");
        EXPECT_EQ(Texts(page, "KORVANE").size(), 2u);  // the maker's second row and the program's line
        // The chapter title is off for the fee report, and the file name by default.
        EXPECT_TRUE(Texts(page, "REPORT").empty());
        EXPECT_TRUE(Texts(page, "/tmp/a.OIKKvrData").empty());
    }
    EXPECT_EQ(TReportStandardTitleFooter::keltaText().size(), 21u);
}

// The footer's office text: the project's office lines while the page settings keep
// the placeholder; a text the user typed there stays, and without office lines the
// placeholder prints as before.
TEST_F(ReportOutput, FooterNamesTheProjectsOfficeInsteadOfThePlaceholder) {
    // The page settings' placeholder office text; the first two cases leave it in the settings.
    const std::string placeholder(kDefaultOfficeText);
    struct Case {
        const char* name;
        std::string footer;
        std::string office;
        std::string printed;
    };
    const Case cases[] = {
        {"office lines filled in", placeholder, "Α. Νίκου, Μηχανικοί", "Α. Νίκου, Μηχανικοί"},
        {"no office lines", placeholder, "", placeholder},
        {"the user's own text", "Μελετητές ΑΕ", "Α. Νίκου", "Μελετητές ΑΕ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The footer text is stored in cp1253 and read back as UTF-8 at the end, to show that
        // printing does not overwrite the setting.
        report.BottomLogo.text = common::Cp(c.footer);
        DocumentInfo document;
        document.author = c.office;
        SetUpFeeReport(report, composer, {common::Cp("*γραμμή")}, "", "", document);
        const PageSet pages = Prepare();
        ASSERT_EQ(pages.pages.size(), 1u);
        EXPECT_EQ(Texts(pages.pages[0], c.printed).size(), 1u);
        // When the office lines or the user's text are printed, no text starting with the
        // placeholder's leading words appears.
        if (c.printed != placeholder) EXPECT_TRUE(Texts(pages.pages[0], "Τεχνικό Γραφείο").empty());
        EXPECT_EQ(common::Cp1253ToUtf8(report.BottomLogo.text), c.footer);  // the settings keep their text
    }
}

// The text between header and footer prints in the font the page settings name;
// the printer's font (the program's settings file names it) gives only its size.
TEST_F(ReportOutput, BodyTextTakesTheFontOfThePageSettingsNotThePrinters) {
    SetLines({"*πρώτη γραμμή", "*δεύτερη γραμμή"});
    for (const char* name : {"Courier New", "Arial"}) {
        SCOPED_TRACE(name);
        // The page settings' font name decides the body text's face, while the size of 8 comes
        // from the printer's font.
        report.Font.name = name;  // the printer's is Courier New
        const PageSet pages = Prepare();
        ASSERT_FALSE(pages.pages.empty());
        const auto lines = Texts(pages.pages[0], "δεύτερη");
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0]->font.name, name);
        EXPECT_EQ(lines[0]->font.size, 8);
    }
}

TEST_F(ReportOutput, HeaderLeftOutWhenItsFivePartsAreInvisibleFooterStays) {
    SetManyLines(5);
    // The first line's position with the default header, used below to check that a header pushes
    // the text down.
    const double withHeader = Texts(Prepare().pages.at(0), "γραμμή 0").at(0)->y;
    for (TReportPart* part : {&report.TopLine, &report.TopImg, &report.TopProject, &report.TopTitle, &report.TopPage})
        part->visible = false;
    const PageSet pages = Prepare();
    ASSERT_EQ(pages.pages.size(), 1u);
    const Page& page = pages.pages[0];
    EXPECT_TRUE(Texts(page, "Σελ.").empty());
    EXPECT_TRUE(Texts(page, "ΑΜΟΙΒΕΣ").empty());
    // With no header, no item on the page lies above 10 mm.
    for (const PageItem& item : page.items) EXPECT_GT(item.y, 10 - 1e-9) << item.text;
    EXPECT_EQ(Texts(page, "Τεχνικό Γραφείο").size(), 1u);
    // The footer still carries its page number.
    EXPECT_EQ(Texts(page, "1").size(), 1u);

    // One visible part is enough for the header: the line alone, in the 5 mm band
    // that the report's text gets back without it.
    report.TopLine.visible = true;
    const Page lined = Prepare().pages.at(0);
    const double linedY = Texts(lined, "γραμμή 0").at(0)->y;
    // A header made of the line alone pushes the text down by exactly 5 mm compared with no header
    // at all.
    EXPECT_DOUBLE_EQ(Texts(page, "γραμμή 0").at(0)->y, linedY - 5);
    EXPECT_GE(withHeader, linedY);
    int lines = 0;
    // Counts line items in the top 15 mm; only the header line is expected there.
    for (const PageItem& item : lined.items) lines += item.kind == PageItemKind::Line && item.y < 15 ? 1 : 0;
    EXPECT_EQ(lines, 1);
}

// The header picture at its size on the screen, made smaller to fit the header band.
TEST_F(ReportOutput, HeaderPictureFitsTheHeaderBand) {
    SetManyLines(3);
    // Builds the four little-endian bytes of a 32-bit value, as the bitmap headers store them.
    auto le32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                           static_cast<char>(v >> 24)};
    };
    // The headers of a bitmap of 200 x 60 pixels (16.9 x 5.1 mm at the screen's 96 per inch).
    const std::string bitmap = "BM" + std::string(12, '\0') + le32(40) + le32(200) + le32(60) + std::string(28, '\0');
    report.TopImg.visible = true;
    report.TopImg.Picture = PictureRecord::fromImageFile(bitmap);
    struct Case {
        int bandMM, bottomMM;
        double top, width, height;  // of the picture, from the header's top-left
    };
    // In both cases the picture's top is bandMM minus BottomMM (0 and 10). In a 5 mm band the
    // height is cut to 5 mm and the width scaled in proportion, 200 × 5 / 60 ≈ 16.7 mm. In a 30 mm
    // band the picture keeps its size at 96 pixels per inch.
    for (const Case c : {Case{5, 5, 0, 200 * 5.0 / 60, 5},  // 5 mm of room: made smaller
                         {30, 20, 10, 200 * 25.4 / 96, 60 * 25.4 / 96}}) {
        SCOPED_TRACE(c.bandMM);
        report.TopBandMM = c.bandMM;
        report.TopImg.BottomMM = c.bottomMM;
        report.TopImg.leftMM = 3;
        const PageSet pages = Prepare();
        const PageItem* picture = nullptr;
        for (const PageItem& item : pages.pages.at(0).items)
            if (item.kind == PageItemKind::Picture && item.picture == "TopImage") picture = &item;
        ASSERT_TRUE(picture);
        // The left margin of 15 mm plus the part's leftMM of 3.
        EXPECT_DOUBLE_EQ(picture->x, 15 + 3);
        EXPECT_DOUBLE_EQ(picture->y, 10 + c.top);
        EXPECT_NEAR(picture->w, c.width, 1e-9);
        EXPECT_NEAR(picture->h, c.height, 1e-9);
        // The picture data is stored once in the page set, under the same name the page items use.
        EXPECT_EQ(pages.pictures.count("TopImage"), 1u);
    }
    // A picture part without a picture draws nothing.
    report.TopImg.Picture.clear();
    const PageSet bare = Prepare();
    // Clearing the picture leaves the part visible, but no item refers to the picture.
    for (const PageItem& item : bare.pages.at(0).items) EXPECT_NE(item.picture, "TopImage");
}

TEST_F(ReportOutput, PaperOfTheSettings) {
    SetManyLines(3);
    desktop.printerPaper = {215.9, 279.4};  // a printer with Letter paper
    struct Case {
        TPaperType paper;
        TPrinterOrientation orientation;
        PaperSize expected;
    };
    const auto landscape = TPrinterOrientation::poLandscape;
    const auto portrait = TPrinterOrientation::poPortrait;
    // A4, Letter and Legal give fixed sizes, and landscape swaps width and height. A3 and the
    // default take the printer's Letter paper, also swapped in landscape.
    for (const Case c : {Case{TPaperType::rpA4, portrait, {210, 297}},
                         {TPaperType::rpA4, landscape, {297, 210}},
                         {TPaperType::rpLetter, portrait, {215.9, 279.4}},
                         {TPaperType::rpLegal, portrait, {215.9, 355.6}},
                         {TPaperType::rpLegal, landscape, {355.6, 215.9}},
                         {TPaperType::rpA3, portrait, {215.9, 279.4}},  // the printer's paper
                         {TPaperType::rpDefault, portrait, {215.9, 279.4}},
                         {TPaperType::rpA3, landscape, {279.4, 215.9}}}) {
        // Folds the paper type and orientation into one number to tell the cases apart.
        SCOPED_TRACE(static_cast<int>(c.paper) * 10 + static_cast<int>(c.orientation));
        report.Paper = c.paper;
        report.Orientation = c.orientation;
        const PageSet pages = Prepare();
        EXPECT_EQ(pages.paper, c.expected);
        // Every item must end within the paper's height, whatever the paper.
        for (const Page& page : pages.pages)
            for (const PageItem& item : page.items) EXPECT_LE(item.y + item.h, c.expected.height);
    }
}

TEST_F(ReportOutput, RedTextFollowsTheReportOptions) {
    struct Case {
        std::int32_t repInt3;
        bool printErrorRed;
        Color color;
        bool struck;
    };
    // RepInt3 of 0 or 1000 keeps red, and the two larger values turn it gray (struck out) or blue.
    // With PrintErrorRed off, the text prints black whatever RepInt3 is.
    for (const Case c : {Case{0, true, kRed, false},
                         {1000, true, kRed, false},
                         {1000 + 8421504, true, kGray, true},
                         {1000 + 16711680, true, kBlue, false},
                         {0, false, kBlack, false}}) {
        SCOPED_TRACE(c.repInt3);
        report.RepInt3 = c.repInt3;
        report.PrintErrorRed = c.printErrorRed;
        SetLines({"!Λάθος"});
        const PageSet pages = Prepare();
        const auto error = Texts(pages.pages.at(0), "Λάθος");
        ASSERT_EQ(error.size(), 1u);
        EXPECT_EQ(error[0]->color, c.color);
        EXPECT_EQ((error[0]->font.style & kStrikeOut) != 0, c.struck);
    }
    // A value above 1000 that gives none of the plain colours leaves the substitute red.
    EXPECT_EQ(RedSubstituteFor(1000 + 0x7FFFF000), kRed);  // no plain colour: red stays
}

TEST_F(ReportOutput, MarginsThatLeaveNoRoomAreRefusedWithAMessage) {
    SetManyLines(3);
    struct Case {
        const char* name;
        void (*damage)(TReport&);
    };
    for (const Case c : {Case{"left and right",
                              [](TReport& r) {
                                  r.LeftMarginMM = 150;
                                  r.RightMarginMM = 100;
                              }},
                         {"top and bottom",
                          [](TReport& r) {
                              r.TopMarginMM = 200;
                              r.BottomMarginMM = 200;
                          }},
                         {"header band", [](TReport& r) { r.TopBandMM = 400; }},
                         {"negative margins", [](TReport& r) {
                              r.LeftMarginMM = -500;
                              r.RightMarginMM = 300;
                          }}}) {
        SCOPED_TRACE(c.name);
        // Each case starts from the defaults, so the damage of one case does not add to the next.
        report.ResetToDefaults();
        c.damage(report);
        PageFormEnvironment environment;
        environment.measure = &desktop.fixedWidths;
        PageSet pages;
        std::string error;
        EXPECT_FALSE(report.prepareEntry(report.FindEntry("REPORT"), environment, pages, error));
        // Preparing fails with a message about the margins, and nothing is laid out.
        EXPECT_NE(error.find("περιθώρια"), std::string::npos) << error;

        // Clearing the sink makes errors() hold only the message of this run. RunEntry must report
        // the same text, print nothing and leave the page number offset at 7.
        sink.clear();
        report.setPageNumberOffset(7);
        int width = 0, height = 0;
        EXPECT_FALSE(report.RunEntry("REPORT", TReport::kPrintMode, 0, width, height));
        ASSERT_EQ(errors().size(), 1u);
        EXPECT_EQ(errors()[0], error);
        EXPECT_TRUE(desktop.printed.empty());
        EXPECT_EQ(report.pageNumberOffset(), 7);
    }
    // Refused margins go through the error sink only, never through ShowPrintProblem.
    EXPECT_EQ(desktop.printProblems, 0);
}

TEST_F(ReportOutput, AnyLineDistanceLaysEveryLineOut) {
    // 0, 1 and 255 are the ends and the next-to-lowest value of the one-byte distance. Every line
    // must be laid out on some page, even at the widest spacing.
    for (const int distance : {0, 1, 255}) {
        SCOPED_TRACE(distance);
        report.LineDistanceMM = static_cast<std::uint8_t>(distance);
        SetManyLines(80);
        const PageSet pages = Prepare();
        int lines = 0;
        for (const Page& page : pages.pages) lines += static_cast<int>(Texts(page, "γραμμή").size());
        EXPECT_EQ(lines, 80);
    }
}

TEST_F(ReportOutput, PreviewShowsThePagesAndRemembersItsSize) {
    SetManyLines(150);
    TPrintUtilities utilities(sink, ini, {1000, 800});
    // The utilities get their own report copied from the fixture's, and the outputs are set on it
    // again.
    utilities.report().Assign(report);
    utilities.report().setOutputs({&desktop, &desktop, &desktop});
    SetUpFeeReport(utilities.report(), composer, {common::Cp("*α")}, "", "");
    // The remembered width of 40 is replaced by the screen default of 900, while the height of 600
    // is kept.
    utilities.setPreviewSize(40, 600);  // a remembered width too small to use
    utilities.report().Duplex = 3;      // what the preview prints is two-sided, bound at the short edge
    ASSERT_TRUE(utilities.PreviewReport("REPORT", TReport::kExportPreviewCode));

    ASSERT_EQ(desktop.previewRequests.size(), 1u);
    const PreviewRequest& request = desktop.previewRequests[0];
    EXPECT_TRUE(request.exportButtons);
    EXPECT_TRUE(request.duplex);
    EXPECT_EQ(request.extendedDuplex, 3);
    EXPECT_EQ(request.width, 900);  // the default for the screen
    EXPECT_EQ(request.height, 600);
    // After the preview, the size the presenter wrote back becomes the remembered one.
    EXPECT_EQ(utilities.previewWidth(), 777);
    EXPECT_EQ(utilities.previewHeight(), 555);
    EXPECT_EQ(desktop.waits, std::vector<std::string>{"Δημιουργία τεύχους\nREPORT"});
    EXPECT_EQ(desktop.open, 0);
    EXPECT_EQ(desktop.busyCursor, 0);
    ASSERT_EQ(desktop.previewed.size(), 1u);
    EXPECT_EQ(desktop.previewed[0].pages.at(0).number, 1);
    // After a preview, the page number offset equals the count of pages shown.
    EXPECT_EQ(utilities.report().pageNumberOffset(), static_cast<int>(desktop.previewed[0].pages.size()));
}

TEST_F(ReportOutput, PrintingWithAndWithoutTheWaitWindow) {
    SetManyLines(150);
    TPrintUtilities utilities(sink, ini, {1000, 800});
    utilities.report().Assign(report);
    utilities.report().setOutputs({&desktop, &desktop, &desktop});
    SetUpFeeReport(utilities.report(), composer, {common::Cp("*α"), "|", common::Cp("*β")}, "", "");
    utilities.report().Duplex = 2;

    // A second argument of 0 prints without a wait window, and 1 shows one.
    ASSERT_TRUE(utilities.PrintReport("REPORT", 0));
    EXPECT_TRUE(desktop.waits.empty());
    ASSERT_TRUE(utilities.PrintReport("REPORT", 1));
    EXPECT_EQ(desktop.waits.size(), 1u);
    ASSERT_EQ(desktop.printRequests.size(), 2u);
    EXPECT_EQ(desktop.printRequests[0].title, "REPORT");
    // A Duplex value of 2 asks for two-sided printing and is passed on unchanged as
    // extendedDuplex.
    EXPECT_TRUE(desktop.printRequests[0].duplex);
    EXPECT_EQ(desktop.printRequests[0].extendedDuplex, 2);
    // Each print starts from page 1 again.
    EXPECT_EQ(desktop.printed[1].pages.at(0).number, 1);
    EXPECT_EQ(desktop.open, 0);
    EXPECT_EQ(desktop.busyCursor, 0);
}

TEST_F(ReportOutput, FailuresShowThePrintProblemAndKeepTheState) {
    SetManyLines(20);
    struct Case {
        const char* name;
        const char* entry;
        int mode;
        bool printerWorks;
        bool previewThrows;
    };
    // Three failures: the printer refuses, the preview throws, and the entry does not exist. Each
    // must call ShowPrintProblem once, leave the offset and the passed size untouched, and close
    // every wait window and busy cursor it opened.
    for (const Case c : {Case{"printer fails", "REPORT", TReport::kPrintWithWaitMode, false, false},
                         {"preview fails", "REPORT", TReport::kPreviewMode, true, true},
                         {"entry not added", "OTHER", TReport::kPrintMode, true, false}}) {
        SCOPED_TRACE(c.name);
        desktop.printProblems = 0;
        desktop.printerWorks = c.printerWorks;
        desktop.previewThrows = c.previewThrows;
        report.setPageNumberOffset(7);
        int width = 300, height = 200;
        EXPECT_FALSE(report.RunEntry(c.entry, c.mode, 0, width, height));
        EXPECT_EQ(desktop.printProblems, 1);
        EXPECT_EQ(report.pageNumberOffset(), 7);
        EXPECT_EQ(width, 300);
        EXPECT_EQ(height, 200);
        EXPECT_EQ(desktop.open, 0);
        EXPECT_EQ(desktop.busyCursor, 0);
    }
}

TEST_F(ReportOutput, NothingToPrintIsNoProblem) {
    SetLines({});
    // After clearing the composer's strings there is no line at all. RunEntry then succeeds
    // without printing and without a print problem.
    composer.ClearRepStringsforNewStart();  // no lines at all: the form does not print
    int width = 0, height = 0;
    EXPECT_TRUE(report.RunEntry("REPORT", TReport::kPrintMode, 0, width, height));
    EXPECT_TRUE(desktop.printed.empty());
    EXPECT_EQ(desktop.printProblems, 0);
}

TEST(ReportOutputTexts, WaitWindowText) {
    // For "REPORT" the entry name follows on a second line; the Greek name shown here gives only
    // the first line.
    EXPECT_EQ(WaitWindowText("REPORT"), "Δημιουργία τεύχους\nREPORT");
    EXPECT_EQ(WaitWindowText(common::Cp("Τεύχος Μελέτης")), "Δημιουργία τεύχους");
    EXPECT_EQ(FeeReportHeaderTitle(""), "");
    // A 150-byte title is cut to its first 100 bytes after the "ΑΜΟΙΒΕΣ " prefix, and an empty
    // title gives an empty string.
    EXPECT_EQ(FeeReportHeaderTitle(std::string(150, 'a')), common::Cp("ΑΜΟΙΒΕΣ ") + std::string(100, 'a'));
}
