// The printed report fits its paper at every setting the report setup offers: every
// text item inside the text frame, no two on one place, every amount whole; and the
// same for random projects of the editor's ranges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "cli/qt/qt_page_backend.h"
#include "common/cp1253.h"
#include "common/ini_store.h"
#include "common/json.h"
#include "common/message_sink.h"
#include "common/program_folder.h"
#include "report/fee_report_output.h"
#include "report/page_forms.h"
#include "report/print_utilities.h"
#include "report/program_computation_unit.h"
#include "report/report.h"
#include "tests/cli/cli_runner.h"
#include "tests/cli_qt/command_output.h"
#include "tests/cli_qt/page_boxes.h"
#include "tests/temp_folder.h"

namespace {

using clitest::Box;
using clitest::Faults;
using clitest::TextBoxes;

// Passed as --date to every pages and PDF run of this file, so the printed date is the same text
// in every layout.
constexpr const char* kDate = "2026-03-07 09:05";

// One combination of the report setup's choices; Use writes it to the program folder's settings
// file, which every later Run of the same test reads.
struct Setting {
    std::string font;  // UTF-8
    int sizeIndex;     // 0..3: 7..10 points
    int left, right;   // margins, millimetres
    report::TPaperType paper;
    report::TPrinterOrientation orientation;

    // Label for SCOPED_TRACE; for example {"Courier New", 2, 15, 10, rpA4, poPortrait} gives
    // "Courier New 9pt 15/10 A4 portrait". Any paper other than A4 is labelled Letter.
    std::string name() const {
        return font + " " + std::to_string(7 + sizeIndex) + "pt " + std::to_string(left) + "/" + std::to_string(right) +
               (paper == report::TPaperType::rpA4 ? " A4" : " Letter") +
               (orientation == report::TPrinterOrientation::poPortrait ? " portrait" : " landscape");
    }
};

// Distinct amounts of a report text, sorted, so each is checked once. "^0.33" is cut first because
// "0.33" would otherwise match as an amount. The pattern takes thousands groups split by single
// blanks and exactly two decimals: "1 234 567.89" is one amount, while "12.5" is none.
std::vector<std::string> Amounts(const std::string& text) {
    std::string shown = text;
    for (std::size_t cut; (cut = shown.find("^0.33")) != std::string::npos;) shown.erase(cut, 5);
    // Static, so the pattern is compiled once for all the calls of the large test.
    static const std::regex amount("[0-9]{1,3}( [0-9]{3})*\\.[0-9]{2}");
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(shown.begin(), shown.end(), amount); it != std::sregex_iterator(); ++it)
        out.push_back(it->str());
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

using clitest::Output;

// Each test gets its own temporary folder, used both as the program folder (where korvane.PRN is
// read) and as the place for projects and outputs.
struct PageFit : testing::Test {
    TempFolder folder;
    cli::QtPageBackend backend;

    clitest::Result Run(const std::vector<std::string>& args) { return clitest::RunCli(args, folder.path(), &backend); }

    // The page settings of the program's folder, margins noted as the user's.
    void Use(const Setting& s) {
        common::SilentSink sink;
        const common::IniStore ini(common::ProgramFolder(folder.path()));
        report::TReport settings(sink, ini);
        // Starts from the defaults, so only the fields set below differ from them, whatever an
        // earlier Use saved.
        settings.ResetToDefaults();
        settings.Font.name = common::Utf8ToCp1253(s.font);
        settings.Font.pitch = report::TFontPitch::fpFixed;
        settings.FontSize123 = static_cast<std::uint8_t>(s.sizeIndex);
        settings.LeftMarginMM = s.left;
        settings.RightMarginMM = s.right;
        settings.Paper = s.paper;
        settings.Orientation = s.orientation;
        settings.SaveSettings(folder / "korvane.PRN");
        report::NoteMarginsSaved(settings);
    }

    // Writes the JSON beside the project and runs "new --from" on it. The path is returned even
    // when the run fails, with the failure recorded by EXPECT_EQ. Calling it again with the same
    // name overwrites both files.
    std::string Make(const std::string& json, const std::string& name) {
        TempFolder::Write(folder / (name + ".json"), json);
        const std::string project = (folder / (name + ".OIKKvrData")).string();
        const clitest::Result made = Run({"new", "--from", (folder / (name + ".json")).string(), "-o", project});
        EXPECT_EQ(made.code, 0) << made.err;
        return project;
    }

    // On a failed run or unparsable output the failure is recorded and the returned value is
    // whatever ParseJson left, so callers' find() calls act on it unchecked.
    common::JsonValue Pages(const std::string& project) {
        const clitest::Result r = Run({"report", project, "--format", "pages", "--date", kDate});
        EXPECT_EQ(r.code, 0) << r.err;
        common::JsonValue pages;
        std::string error;
        EXPECT_TRUE(common::ParseJson(r.out, pages, error)) << error;
        return pages;
    }
};

// Seven name texts as a JSON array, the given title first; the third, fifth and sixth are empty.
std::string Names(const std::string& title) {
    return "[\"" + title + "\", \"Οικόπεδο Ο.Τ. 118, Πάτρα\", \"\", \"Τεχνικό γραφείο\", \"\", \"\", \"Ερμού 12\"]";
}

// The worked example with the given names.
std::string Example(const std::string& names) {
    return "{\"tk\": 1.435, \"names\": " + names +
           ", \"buildings\": [{\"kind\": 0, \"stage\": 0, \"applications\": 1, \"antiseismic\": true,"
           " \"safety_plan\": true, \"uses\": [{\"use\": 0, \"area\": 240}, {\"use\": 2, \"area\": 110}],"
           " \"studies\": [{\"study\": 0, \"category\": 3}, {\"study\": 1, \"category\": 3}, {\"study\": 4},"
           " {\"study\": 7}, {\"study\": 8}, {\"study\": 12}, {\"study\": 14}, {\"study\": 16}]},"
           " {\"kind\": 1, \"uses\": [{\"use\": 1, \"area\": 150}], \"studies\": [{\"study\": 0}, {\"study\": 13,"
           " \"category\": 4}, {\"study\": 14}]}]}";
}

// Areas and applications at the top of their ranges: the widest numbers the report writes.
std::string LargeNumbers() {
    // The areas 999999999 and 888888888.5 and 6000 applications, with the JSON fields the editor's
    // ranges allow at their top.
    return "{\"names\": " + Names("Μεγάλοι αριθμοί") +
           ", \"buildings\": [{\"kind\": 4, \"stage\": 6, \"applications\": 6000, \"antiseismic\": true,"
           " \"safety_plan\": true, \"tender_docs\": true, \"uses\": [{\"use\": 0, \"area\": 999999999},"
           " {\"use\": 50, \"area\": 888888888.5}], \"studies\": [{\"study\": 0, \"category\": 5}, {\"study\": 1},"
           " {\"study\": 2}, {\"study\": 13}, {\"study\": 14}, {\"study\": 20}, {\"study\": 26}]}]}";
}

// A name of the most characters the editor takes, in words of varied length.
std::string LongName() {
    // Repeats the seven words until the UTF-8 text passes 300 bytes, then cuts it to 100 cp1253
    // bytes. In cp1253 each Greek letter is one byte, so the result is exactly 100 characters; the
    // cut may fall inside a word.
    std::string name;
    const char* words[] = {"Ανέγερση", "πολυώροφου", "κτιρίου", "κατοικιών", "με", "υπόγειο", "στάθμευσης"};
    for (int i = 0; name.size() < 300; ++i) name += std::string(words[i % 7]) + " ";
    const std::string cp = common::Utf8ToCp1253(name).substr(0, 100);
    return common::Cp1253ToUtf8(cp);
}

}  // namespace

// Every font size, the fixed-pitch fonts, the margins from none to wide, both
// orientations and both papers, for the worked example, a name of 100 characters and
// numbers at the top of their ranges.
TEST_F(PageFit, EverySettingKeepsTheReportInsideTheTextFrame) {
    struct Project {
        const char* name;
        std::string json;
    };
    // The titles of the first two projects differ only in length, so a fault only in "long-name"
    // points at the name's wrapping.
    const Project projects[] = {{"example", Example(Names("Διώροφη κατοικία με κατάστημα και προσθήκη γραφείων"))},
                                {"long-name", Example(Names(LongName()))},
                                {"large-numbers", LargeNumbers()}};
    // Parallel to projects: the saved project file and its text-format report, whose amounts are
    // looked for in the laid-out items.
    std::vector<std::string> files, texts;
    for (const Project& p : projects) {
        files.push_back(Make(p.json, p.name));
        const clitest::Result text = Run({"report", files.back(), "--format", "text"});
        ASSERT_EQ(text.code, 0) << text.err;
        texts.push_back(text.out);
    }
    // Left and right margins in millimetres, from none to 50 on each side.
    const std::pair<int, int> margins[] = {{0, 0}, {15, 10}, {30, 20}, {50, 50}};
    // Counts the layouts actually checked, so the final check proves every combination ran.
    int checked = 0;
    for (const char* font : {"Courier New", "DejaVu Sans Mono"}) {
        for (int size = 0; size <= 3; ++size) {
            for (const auto& [left, right] : margins) {
                for (const auto paper : {report::TPaperType::rpA4, report::TPaperType::rpLetter}) {
                    for (const auto orientation :
                         {report::TPrinterOrientation::poPortrait, report::TPrinterOrientation::poLandscape}) {
                        const Setting setting{font, size, left, right, paper, orientation};
                        // Written once per setting, then all three projects are laid out under it.
                        Use(setting);
                        for (std::size_t p = 0; p < files.size(); ++p) {
                            SCOPED_TRACE(std::string(projects[p].name) + ", " + setting.name());
                            const common::JsonValue pages = Pages(files[p]);
                            const double width = pages.find("paper_mm")->asArray()[0].asNumber();
                            const double height = pages.find("paper_mm")->asArray()[1].asNumber();
                            const std::vector<std::vector<Box>> boxes = TextBoxes(pages);
                            // Checked against the text frame, not the paper: on A4 portrait (210
                            // mm) with margins 15/10, items must lie within 15..200 mm, give or
                            // take kPageSlackMM.
                            const std::vector<std::string> faults = Faults(boxes, left, width - right, height, true);
                            // At most three faults per layout are shown, then their total, so one
                            // bad setting does not flood the output.
                            for (std::size_t f = 0; f < std::min<std::size_t>(faults.size(), 3); ++f)
                                ADD_FAILURE() << faults[f];
                            if (faults.size() > 3) ADD_FAILURE() << faults.size() << " faults in all";
                            // A label's "=" never ends a row: its amount follows it on the row.
                            for (const auto& page : boxes) {
                                for (const Box& b : page) {
                                    // Trailing blanks are ignored, so "Σύνολο =  " counts as
                                    // ending in "=".
                                    const std::size_t end = b.text.find_last_not_of(' ');
                                    if (end == std::string::npos || b.text[end] != '=') continue;
                                    // "Followed" means another item on the same page starts
                                    // further right and its bottom edge is within 1 mm of this
                                    // one's. For example, a bottom at 24.0 and one at 24.3 differ
                                    // by 0.3 and pass.
                                    const bool followed = std::any_of(page.begin(), page.end(), [&b](const Box& o) {
                                        return std::abs(o.y + o.h - b.y - b.h) < 1 && o.x > b.x;
                                    });
                                    EXPECT_TRUE(followed) << b.text;
                                }
                            }
                            // Every amount lies whole in one item.
                            for (const std::string& amount : Amounts(texts[p])) {
                                bool whole = false;
                                for (const auto& page : boxes)
                                    for (const Box& b : page) whole = whole || b.text.find(amount) != std::string::npos;
                                EXPECT_TRUE(whole) << amount;
                            }
                            ++checked;
                        }
                    }
                }
            }
        }
    }
    // 2 fonts × 4 sizes × 4 margin pairs × 2 papers × 2 orientations × 3 projects = 384 layouts.
    EXPECT_EQ(checked, 2 * 4 * 4 * 2 * 2 * 3);
}

// The PDF of the tightest settings reads back with every amount of the report whole.
TEST_F(PageFit, AmountsReadBackWholeFromThePdf) {
    if (!Output("pdftotext -v")) GTEST_SKIP() << "poppler-utils (pdftotext) is not installed";
    const std::string project = Make(LargeNumbers(), "large");
    const clitest::Result text = Run({"report", project, "--format", "text"});
    ASSERT_EQ(text.code, 0);
    for (const auto paper : {report::TPaperType::rpA4, report::TPaperType::rpLetter}) {
        // Size index 3 (10 pt) with 50 mm margins gives the narrowest frame, 210 − 100 = 110 mm on
        // A4 portrait.
        Use({"Courier New", 3, 50, 50, paper, report::TPrinterOrientation::poPortrait});
        // The same file is overwritten for the second paper.
        const std::string pdf = (folder / "large.pdf").string();
        ASSERT_EQ(Run({"report", project, "--format", "pdf", "-o", pdf, "--date", kDate}).code, 0);
        const auto read = Output("pdftotext -layout '" + pdf + "' -");
        ASSERT_TRUE(read);
        // Read from pdftotext's layout text, so the amount must come out of the PDF with its
        // blanks as the report has them.
        for (const std::string& amount : Amounts(text.out)) EXPECT_NE(read->find(amount), std::string::npos) << amount;
    }
}

// Random projects within the editor's ranges, from a fixed seed: nothing passes the
// right margin at the standard settings.
TEST_F(PageFit, RandomProjectsStayInsideTheRightMargin) {
    // A fixed seed gives the same 200 projects on every run, so "project n" in a failure names one
    // that can be made again.
    std::mt19937 random(20261213);
    // Both ends are included: pick(0, 8) covers every index of words.
    const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const char* words[] = {"Κτίριο", "γραφείων", "Α.Ε.", "οδός", "Ερμού", "123", "Πάτρα", "κατάστημα", "x@y"};
    // Index 1 is 8 pt; the margins 15/10 are the same values Faults is given below.
    Use({"Courier New", 1, 15, 10, report::TPaperType::rpA4, report::TPrinterOrientation::poPortrait});
    int faults = 0;
    for (int n = 0; n < 200; ++n) {
        std::string names = "[";
        // Nine names of 0 to 14 words each, cut to 100 cp1253 characters as LongName does; zero
        // words gives an empty name.
        for (int i = 0; i < 9; ++i) {
            std::string name;
            for (int w = pick(0, 14); w > 0; --w) name += std::string(words[pick(0, 8)]) + " ";
            name = common::Cp1253ToUtf8(common::Utf8ToCp1253(name).substr(0, 100));
            names += (i ? ", \"" : "\"") + name + "\"";
        }
        names += "]";
        std::string buildings = "[";
        // One to ten buildings per project.
        for (int b = pick(1, 10); b > 0; --b) {
            // Distinct uses and studies, as the editor's check lists give them.
            const auto distinct = [&random](int count, int take) {
                std::vector<int> all(static_cast<std::size_t>(count));
                for (int i = 0; i < count; ++i) all[static_cast<std::size_t>(i)] = i;
                std::shuffle(all.begin(), all.end(), random);
                all.resize(static_cast<std::size_t>(take));
                return all;
            };
            std::string uses, studies;
            for (const int u : distinct(51, pick(1, 4)))
                uses += (uses.empty() ? "" : ", ") + std::string("{\"use\": ") + std::to_string(u) +
                        ", \"area\": " + std::to_string(pick(1, 2000000)) + "." + std::to_string(pick(0, 9)) + "}";
            for (const int study : distinct(27, pick(1, 6)))
                studies += (studies.empty() ? "" : ", ") + std::string("{\"study\": ") + std::to_string(study) +
                           ", \"category\": " + std::to_string(pick(1, 5)) + "}";
            // A size over 1 means something already follows "[", so a comma goes first.
            buildings += (buildings.size() > 1 ? ", " : "") + std::string("{\"kind\": ") + std::to_string(pick(0, 4)) +
                         ", \"stage\": " + std::to_string(pick(0, 6)) +
                         ", \"applications\": " + std::to_string(pick(0, 3) == 0 ? pick(1, 6000) : pick(1, 3)) +
                         ", \"antiseismic\": " + (pick(0, 1) ? "true" : "false") +
                         ", \"safety_plan\": " + (pick(0, 1) ? "true" : "false") +
                         ", \"tender_docs\": " + (pick(0, 1) ? "true" : "false") + ", \"uses\": [" + uses +
                         "], \"studies\": [" + studies + "]}";
        }
        buildings += "]";
        // Every project overwrites the same "random" files.
        const std::string project =
            Make("{\"tk\": 1.435, \"names\": " + names + ", \"buildings\": " + buildings + "}", "random");
        const common::JsonValue pages = Pages(project);
        const double width = pages.find("paper_mm")->asArray()[0].asNumber();
        const double height = pages.find("paper_mm")->asArray()[1].asNumber();
        // Overlaps are off here: only the frame is checked.
        for (const std::string& fault : Faults(TextBoxes(pages), 15, width - 10, height, false))
            if (++faults <= 5) ADD_FAILURE() << "project " << n << ": " << fault;
    }
    EXPECT_EQ(faults, 0);
}

namespace {

// Words of varied length cut to the given number of characters (UTF-8).
std::string WordsOf(std::size_t length, const std::vector<std::string>& words) {
    // Built in cp1253, where each character is one byte, so resize cuts to exactly length
    // characters, possibly inside a word. Length 0 gives an empty text. The result is cp1253
    // bytes.
    std::string cp;
    for (std::size_t i = 0; cp.size() < length; ++i) cp += common::Utf8ToCp1253(words[i % words.size()]) + " ";
    cp.resize(length);
    return cp;  // cp1253
}

// True only when the two items share more than kTouch on both axes. For example, items at x 10
// with width 5 and at x 15 share 0 mm across and do not cross.
bool Crosses(const report::PageItem& a, const report::PageItem& b) {
    constexpr double kTouch = 0.01;  // millimetres: items that only touch do not cross
    return std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x) > kTouch &&
           std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y) > kTouch;
}

}  // namespace

// Header and footer texts of any length the setup takes, at every margin and font
// size: every header and footer item inside the page frame, none over another or
// over the report's text, and no word broken.
TEST(PageBands, HeaderAndFooterTextsOfAnyLengthStayInsideTheFrameWhole) {
    const std::vector<std::string> office = {"Τεχνικό", "Γραφείο", "Μελετών", "Κ.",        "Παπαδόπουλος",
                                             "&",       "ΣΙΑ",     "Ο.Ε.",    "Πολιτικοί", "Μηχανικοί",
                                             "Ερμού",   "123,",    "Πάτρα",   "KORVANE"};
    const std::vector<std::string> title = {"ΑΜΟΙΒΕΣ",   "Ανέγερση", "πολυώροφου", "κτιρίου",
                                            "κατοικιών", "με",       "υπόγειο",    "στάθμευσης"};
    const std::vector<std::string> folders = {"home/", "μηχανικός/", "Μελέτες/", "2026/", "Πάτρα/", "ΕΡΓΟ.OIKKvrData"};
    cli::QtPageBackend backend;
    report::TextMeasure& measure = backend.measure();
    const std::vector<std::string> prefix = {"Σελίδα", "τεύχους", "προεκτιμώμενων", "αμοιβών", "μελέτης"};
    common::SilentSink sink;
    TempFolder folder;
    const common::IniStore ini(common::ProgramFolder(folder.path()));
    // Ninety body lines with a "|" line after every tenth. The split below takes an item as body
    // when its text begins with "γραμμή", and each page must have one.
    std::vector<std::string> lines;
    for (int i = 0; i < 90; ++i) {
        lines.push_back(common::Cp("*γραμμή ") + std::to_string(i));
        if (i % 10 == 9) lines.push_back("|");
    }
    const std::pair<int, int> margins[] = {{0, 0}, {15, 10}, {30, 20}, {50, 50}};
    // Header and footer lengths from none to 200 characters.
    for (const std::size_t length : {0, 1, 20, 50, 85, 120, 200}) {
        for (const auto& [left, right] : margins) {
            for (int size = 0; size <= 3; ++size) {
                // The same points go to the printer font and every band's font below, so bands and
                // body are measured at one size.
                const int points = report::ReportFontPoints(size);
                SCOPED_TRACE(std::to_string(length) + " characters, margins " + std::to_string(left) + "/" +
                             std::to_string(right) + ", " + std::to_string(points) + " pt");
                report::TReport settings(sink, ini);
                settings.ResetToDefaults();
                settings.LeftMarginMM = left;
                settings.RightMarginMM = right;
                settings.FontSize123 = static_cast<std::uint8_t>(size);
                settings.Font.setSize(points);
                report::TProgramComputationUnit composer(sink);
                // Title and path are given the test length; the path gets a leading "/" so its
                // first word is "/".
                report::SetUpFeeReport(settings, composer, lines, WordsOf(length, title),
                                       "/" + WordsOf(length, folders));
                settings.BottomLogo.text = WordsOf(length, office);
                settings.TopPage.text = WordsOf(length, prefix);
                // Made visible so the file band is laid out and checked too.
                settings.Bottomfile.visible = true;
                for (report::TReportPart* part : {&settings.TopProject, &settings.TopPage, &settings.BottomLogo,
                                                  &settings.Bottomfile, &settings.Bottomdate, &settings.Bottomtitle})
                    part->font.setSize(points);

                report::PageFormEnvironment environment;
                environment.measure = &measure;
                environment.printerFont = settings.Font;
                // A fixed print time, so the date band's text is the same for every setting.
                environment.printedAt = {2026, 3, 7, 9, 5, 0};
                report::PageSet pages;
                std::string error;
                // Lays out the "REPORT" entry straight into pages with the Qt measure, without the
                // command-line tool.
                ASSERT_TRUE(settings.prepareEntry(settings.FindEntry("REPORT"), environment, pages, error)) << error;
                ASSERT_FALSE(pages.pages.empty());

                // The four texts whose words must each reach the page whole; the date and title
                // bands are not split into words.
                const std::string sources[] = {settings.TopProject.text, settings.BottomLogo.text,
                                               settings.TopPage.text, settings.Bottomfile.text};
                for (const report::Page& page : pages.pages) {
                    std::vector<const report::PageItem*> body, bands;
                    for (const report::PageItem& item : page.items)
                        (item.text.rfind("γραμμή", 0) == 0 ? body : bands).push_back(&item);
                    ASSERT_FALSE(body.empty());
                    std::string all;
                    for (const report::PageItem* item : bands) {
                        EXPECT_GE(item->x, left - clitest::kPageSlackMM) << item->text;
                        EXPECT_LE(item->x + item->w, pages.paper.width - right + clitest::kPageSlackMM) << item->text;
                        // Vertically, bands must stay within the settings' top and bottom margins
                        // with the same slack.
                        EXPECT_GE(item->y, settings.TopMarginMM - clitest::kPageSlackMM) << item->text;
                        EXPECT_LE(item->y + item->h,
                                  pages.paper.height - settings.BottomMarginMM + clitest::kPageSlackMM)
                            << item->text;
                        for (const report::PageItem* other : bands) {
                            // The pointer order checks each pair of band items once; only text
                            // items are compared with each other.
                            if (other < item && item->kind == report::PageItemKind::Text &&
                                other->kind == report::PageItemKind::Text)
                                EXPECT_FALSE(Crosses(*item, *other)) << item->text << " / " << other->text;
                        }
                        // Every band item, text or not, is checked against every body line.
                        for (const report::PageItem* line : body)
                            EXPECT_FALSE(Crosses(*item, *line)) << item->text << " / " << line->text;
                        // Each item is wrapped in newlines so a word can never be found across two
                        // items.
                        if (item->kind == report::PageItemKind::Text) all += "\n" + item->text + "\n";
                    }
                    // Every word whole in one item: a row ends between words, or after a folder's "/".
                    for (const std::string& source : sources) {
                        std::string word;
                        // A word ends at a blank or after a "/", which stays in it:
                        // "/home/μηχανικός/" gives "/", "home/" and "μηχανικός/". The appended
                        // blank flushes the last word. Words are cp1253 and are converted before
                        // the search.
                        for (const char c : source + " ") {
                            if (c != ' ') word += c;
                            if (c != ' ' && c != '/') continue;
                            if (!word.empty())
                                EXPECT_NE(all.find(common::Cp1253ToUtf8(word)), std::string::npos) << word;
                            word.clear();
                        }
                    }
                }
            }
        }
    }
}
