// The printed report through the command-line tool: the laid-out pages of the
// largest project, the PDF of the two-building report read back by poppler, and its
// page RTF read by LibreOffice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "bench/largest_project.h"
#include "cli/qt/qt_page_backend.h"
#include "common/cp1253.h"
#include "common/files.h"
#include "common/ini_store.h"
#include "common/json.h"
#include "common/message_sink.h"
#include "common/program_folder.h"
#include "common/version.h"
#include "fees/project.h"
#include "report/report.h"
#include "tests/cli/cli_runner.h"
#include "tests/cli_qt/command_output.h"
#include "tests/cli_qt/page_boxes.h"
#include "tests/report/fee_report_projects.h"
#include "tests/temp_folder.h"

namespace {

constexpr const char* kDate = "2026-03-07 09:05";

using clitest::Output;

bool HavePoppler() {
    return Output("pdftotext -v").has_value();
}

std::string WithoutBlanks(const std::string& text) {
    std::string out;
    for (const char c : text)
        if (c != ' ' && c != '\n' && c != '\f' && c != '\t') out += c;
    return out;
}

// Where the report's text (korvane-report --format text) stops being found, line by
// line in order, in text read back from paper; empty when every line is there.
// Lines are compared without blanks: the layout puts its own blanks between labels.
// The cube-root sign stands on paper where the rich text writes "^0.33".
std::string FirstLineNotInOrder(const std::string& reportText, const std::string& paperText, std::size_t& lines) {
    const std::string printed = WithoutBlanks(paperText);
    std::size_t at = 0;
    lines = 0;
    std::istringstream reader(reportText);
    for (std::string line; std::getline(reader, line);) {
        std::string seen = line;
        for (std::size_t cut; (cut = seen.find("^0.33")) != std::string::npos;) seen.erase(cut, 5);
        const std::string compact = WithoutBlanks(seen);
        if (compact.empty()) continue;
        ++lines;
        const std::size_t found = printed.find(compact, at);
        if (found == std::string::npos) return line;
        at = found + compact.size();
    }
    return {};
}

struct ReportPdf : testing::Test {
    TempFolder folder;
    cli::QtPageBackend backend;

    clitest::Result Run(const std::vector<std::string>& args) { return clitest::RunCli(args, folder.path(), &backend); }

    std::string SaveProject(void (*fill)(fees::TkvrPROJECT&), const std::string& name) {
        fees::RegulationTables tables;
        fees::TkvrPROJECT project(tables);
        fill(project);
        project.NameTexts[0].set(common::Cp("Συγκρότημα κατοικιών και γραφείων"));
        common::SilentSink sink;
        EXPECT_TRUE(project.SaveToFile(folder / name, sink));
        return (folder / name).string();
    }
    std::string TwoBuildings() {
        return SaveProject([](fees::TkvrPROJECT& p) { report::testing::FillFeeReportProject(p, 2, 3); },
                           "two.OIKKvrData");
    }
    std::string Largest() {
        return SaveProject([](fees::TkvrPROJECT& p) { bench::FillLargestProject(p); }, "largest.OIKKvrData");
    }

    common::JsonValue Pages(const std::vector<std::string>& args) {
        const clitest::Result r = Run(args);
        EXPECT_EQ(r.code, 0) << r.err;
        common::JsonValue pages;
        std::string error;
        EXPECT_TRUE(common::ParseJson(r.out, pages, error)) << error;
        return pages;
    }
};

using clitest::Number;

}  // namespace

// Every text item of every page lies on the paper, and no two share a place on a line.
TEST_F(ReportPdf, LargestProjectLaysOutOnThePaperWithoutOverlaps) {
    const common::JsonValue pages = Pages({"report", Largest(), "--format", "pages", "--date", kDate});
    const double width = pages.find("paper_mm")->asArray()[0].asNumber();
    const double height = pages.find("paper_mm")->asArray()[1].asNumber();
    EXPECT_EQ(width, 210);
    EXPECT_EQ(height, 297);
    const std::vector<std::vector<clitest::Box>> boxes = clitest::TextBoxes(pages);
    ASSERT_GT(boxes.size(), 100u);
    std::size_t texts = 0;
    for (std::size_t p = 0; p < boxes.size(); ++p) {
        EXPECT_EQ(Number(pages.find("pages")->asArray()[p], "number"), static_cast<double>(p + 1));
        bool numbered = false;
        for (const clitest::Box& b : boxes[p]) numbered = numbered || b.text == "Σελ. " + std::to_string(p + 1);
        EXPECT_TRUE(numbered) << "page " << p + 1;
        texts += boxes[p].size();
    }
    EXPECT_GT(texts, 30000u);
    const std::vector<std::string> faults = clitest::Faults(boxes, 0, width, height, true);
    for (std::size_t f = 0; f < std::min<std::size_t>(faults.size(), 5); ++f) ADD_FAILURE() << faults[f];
    EXPECT_EQ(faults.size(), 0u);
}

// What a reader of the report window sees is on paper, line by line in order, with
// the amounts exactly as the report has them; the fonts are in the file.
TEST_F(ReportPdf, TwoBuildingReportReadsBackFromThePdf) {
    if (!HavePoppler()) GTEST_SKIP() << "poppler-utils (pdftotext, pdffonts) are not installed";
    const std::string project = TwoBuildings();
    const std::string pdf = (folder / "two.pdf").string();
    const clitest::Result made = Run({"report", project, "--format", "pdf", "-o", pdf, "--date", kDate});
    ASSERT_EQ(made.code, 0) << made.err;
    EXPECT_TRUE(made.out.empty());
    const clitest::Result text = Run({"report", project, "--format", "text"});
    ASSERT_EQ(text.code, 0);

    const auto layout = Output("pdftotext -layout '" + pdf + "' -");
    ASSERT_TRUE(layout);
    std::size_t lines = 0;
    EXPECT_EQ(FirstLineNotInOrder(text.out, *layout, lines), "") << "not printed (in order)";
    EXPECT_GT(lines, 500u);
    // The amounts exactly as the report has them, their blanks included (the root's
    // exponent is a sign on paper).
    std::string shown = text.out;
    for (std::size_t cut; (cut = shown.find("^0.33")) != std::string::npos;) shown.erase(cut, 5);
    const std::regex amount("[0-9]{1,3}( [0-9]{3})*\\.[0-9]{2}");
    for (auto it = std::sregex_iterator(shown.begin(), shown.end(), amount); it != std::sregex_iterator(); ++it)
        EXPECT_NE(layout->find(it->str()), std::string::npos) << it->str();
    EXPECT_NE(layout->find("Σελ. 1"), std::string::npos);
    EXPECT_NE(layout->find("07/03/2026 09:05:00"), std::string::npos);

    const auto fonts = Output("pdffonts '" + pdf + "'");
    ASSERT_TRUE(fonts);
    std::istringstream fontLines(*fonts);
    std::string fontLine;
    std::getline(fontLines, fontLine);
    std::getline(fontLines, fontLine);
    int count = 0;
    while (std::getline(fontLines, fontLine)) {
        ++count;
        EXPECT_NE(fontLine.find("Liberation"), std::string::npos) << fontLine;
        // The columns after the encoding: embedded, subset, Unicode map.
        EXPECT_TRUE(std::regex_search(fontLine, std::regex(" yes +(yes|no) +yes "))) << fontLine;
    }
    EXPECT_GE(count, 2);

    const auto info = Output("pdfinfo '" + pdf + "'");
    ASSERT_TRUE(info);
    EXPECT_NE(info->find("Metadata Stream: yes"), std::string::npos) << *info;
}

// The properties a viewer or a word processor shows name the project, its office
// and what the document is, in the PDF, the archive's XMP and the RTF alike. The
// office's lines that are filled in are joined; an empty middle line is skipped.
TEST_F(ReportPdf, DocumentPropertiesNameTheProjectAndItsOffice) {
    if (!HavePoppler()) GTEST_SKIP() << "poppler-utils (pdfinfo) are not installed";
    const std::string project = SaveProject(
        [](fees::TkvrPROJECT& p) {
            report::testing::FillFeeReportProject(p, 1, 1);
            p.NameTexts[3].set(common::Cp("Γραφείο Α. Νικολάου"));
            p.NameTexts[4].set("  ");
            p.NameTexts[5].set(common::Cp("Πολιτικοί Μηχανικοί"));
        },
        "names.OIKKvrData");
    const std::string title = "Συγκρότημα κατοικιών και γραφείων";
    const std::string office = "Γραφείο Α. Νικολάου, Πολιτικοί Μηχανικοί";
    const std::string creator = std::string("korvane ") + common::kVersionText;
    for (const char* format : {"pdf", "pdfa"}) {
        SCOPED_TRACE(format);
        const std::string pdf = (folder / (std::string(format) + ".pdf")).string();
        ASSERT_EQ(Run({"report", project, "--format", format, "-o", pdf}).code, 0);
        const auto info = Output("pdfinfo '" + pdf + "'");
        ASSERT_TRUE(info);
        for (const std::string& entry :
             {"Title:           " + title, "Author:          " + office,
              std::string("Subject:         Τεύχος προεκτιμώμενων αμοιβών"), "Creator:         " + creator})
            EXPECT_NE(info->find(entry + "\n"), std::string::npos) << entry << "\n" << *info;
        const auto xmp = Output("pdfinfo -meta '" + pdf + "'");
        ASSERT_TRUE(xmp);
        for (const std::string& entry : {">" + title + "</rdf:li>", "<rdf:li>" + office + "</rdf:li>",
                                         "<xmp:CreatorTool>" + creator + "</xmp:CreatorTool>"})
            EXPECT_NE(xmp->find(entry), std::string::npos) << entry << "\n" << *xmp;
    }

    const clitest::Result rtf = Run({"report", project, "--format", "page-rtf"});
    ASSERT_EQ(rtf.code, 0) << rtf.err;
    const auto escaped = [](const std::string& utf8) {
        std::string out;
        for (const char c : common::Utf8ToCp1253(utf8)) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x80) {
                out += c;
                continue;
            }
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\'%02x", byte);
            out += hex;
        }
        return out;
    };
    for (const std::string& part :
         {"{\\title " + escaped(title) + "}", "{\\author " + escaped(office) + "}",
          "{\\subject " + escaped("Τεύχος προεκτιμώμενων αμοιβών") + "}", "{\\*\\generator " + creator + ";}"})
        EXPECT_NE(rtf.out.find(part), std::string::npos) << part;
}

TEST_F(ReportPdf, PageRangeChoosesThePages) {
    const std::string project = TwoBuildings();
    const common::JsonValue all = Pages({"report", project, "--format", "pages", "--date", kDate});
    const std::size_t count = all.find("pages")->asArray().size();
    ASSERT_GE(count, 8u);

    const common::JsonValue chosen = Pages({"report", project, "--format", "pages", "--pages", "1,3,5-7"});
    std::vector<double> numbers;
    for (const common::JsonValue& page : chosen.find("pages")->asArray()) numbers.push_back(Number(page, "number"));
    EXPECT_EQ(numbers, (std::vector<double>{1, 3, 5, 6, 7}));

    const std::string pdf = (folder / "range.pdf").string();
    ASSERT_EQ(Run({"report", project, "--format", "pdf", "-o", pdf, "--pages", "2-3"}).code, 0);
    if (HavePoppler()) {
        EXPECT_NE(Output("pdfinfo '" + pdf + "'")->find("Pages:           2\n"), std::string::npos);
    }

    // A page this report does not have is bad input (1), shown as typed; a text that is
    // no page range is a bad argument (2), refused before anything is laid out.
    struct Case {
        std::string range;
        int code;
        std::string says;
    };
    for (const Case& c :
         {Case{"0", 1, "Η σελίδα 0 δεν υπάρχει"},
          Case{std::to_string(count + 1), 1, "Η σελίδα " + std::to_string(count + 1) + " δεν υπάρχει"},
          Case{"99999999999", 1, "Η σελίδα 99999999999 δεν υπάρχει"}, Case{"1-x", 2, "Λάθος περιοχή"}}) {
        SCOPED_TRACE(c.range);
        std::filesystem::remove(pdf);
        const clitest::Result r = Run({"report", project, "--format", "pdf", "-o", pdf, "--pages", c.range});
        EXPECT_EQ(r.code, c.code);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(pdf));
    }
}

// PDF/A-1b for archiving: declared in the metadata with the sRGB output intent, every
// font embedded, the document's identifier in every trailer, text still extractable.
TEST_F(ReportPdf, PdfAIsDeclaredWithEveryFontEmbedded) {
    const std::string project = TwoBuildings();
    const std::string pdfa = (folder / "archive.pdf").string();
    const std::string pdf = (folder / "plain.pdf").string();
    ASSERT_EQ(Run({"report", project, "--format", "pdfa", "-o", pdfa, "--date", kDate}).code, 0);
    ASSERT_EQ(Run({"report", project, "--format", "pdf", "-o", pdf, "--date", kDate}).code, 0);
    std::string bytes, plain;
    ASSERT_TRUE(common::ReadWholeFile(pdfa, bytes));
    ASSERT_TRUE(common::ReadWholeFile(pdf, plain));
    EXPECT_NE(bytes.find("<pdfaid:part>1</pdfaid:part>"), std::string::npos);
    EXPECT_NE(bytes.find("<pdfaid:conformance>B</pdfaid:conformance>"), std::string::npos);
    EXPECT_NE(bytes.find("/S/GTS_PDFA1"), std::string::npos);
    EXPECT_NE(bytes.find("<pdf:Producer>"), std::string::npos);
    // The plain PDF claims nothing of the kind.
    EXPECT_EQ(plain.find("pdfaid"), std::string::npos);
    EXPECT_EQ(plain.find("GTS_PDFA1"), std::string::npos);

    const auto count = [&](const std::string& what) {
        std::size_t n = 0;
        for (std::size_t at = bytes.find(what); at != std::string::npos; at = bytes.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_GT(count("/FontDescriptor"), 0u);
    EXPECT_EQ(count("/Type /FontDescriptor"), count("/FontFile2"));
    // Both trailers (the writer's and the document information's update) carry the same /ID.
    std::vector<std::string> ids;
    static const std::regex id(R"(/ID\s*\[\s*<([0-9a-fA-F]+)>)");
    for (std::sregex_iterator it(bytes.begin(), bytes.end(), id), end; it != end; ++it) ids.push_back((*it)[1]);
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids[0], ids[1]);

    if (HavePoppler()) {
        const auto fonts = Output("pdffonts '" + pdfa + "'");
        ASSERT_TRUE(fonts);
        std::istringstream lines(*fonts);
        int listed = 0;
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("name", 0) == 0 || line.rfind("---", 0) == 0 || line.empty()) continue;
            ++listed;
            EXPECT_NE(line.find(" yes "), std::string::npos) << "not embedded: " << line;
        }
        EXPECT_GT(listed, 0);
        EXPECT_NE(Output("pdftotext '" + pdfa + "' -")->find("Συγκρότημα κατοικιών και γραφείων"), std::string::npos);
    }
}

// The page settings of the program's folder: its header text, a damaged file refused.
TEST_F(ReportPdf, PageSettingsFromTheProgramsFolder) {
    const std::string project = TwoBuildings();
    {
        common::SilentSink sink;
        const common::IniStore ini(common::ProgramFolder(folder.path()));
        report::TReport settings(sink, ini);
        settings.ResetToDefaults();
        settings.TopPage.text = common::Cp("Σελίδα");
        settings.LeftMarginMM = 40;  // the program always starts with 15
        settings.Paper = report::TPaperType::rpLegal;
        settings.SaveSettings(folder / "korvane.PRN");
    }
    const common::JsonValue pages = Pages({"report", project, "--format", "pages", "--pages", "2"});
    EXPECT_EQ(pages.find("paper_mm")->asArray()[1].asNumber(), 355.6);
    bool found = false;
    double left = 1000;
    for (const common::JsonValue& item : pages.find("pages")->asArray().at(0).find("items")->asArray()) {
        if (item.find("kind")->asString() != "text") continue;
        found = found || item.find("text")->asString() == "Σελίδα 2";
        left = std::min(left, Number(item, "x"));
    }
    EXPECT_TRUE(found);
    EXPECT_GE(left, 15);
    EXPECT_LT(left, 40);

    const std::string bytes = TempFolder::Read(folder / "korvane.PRN");
    TempFolder::Write(folder / "korvane.PRN", bytes.substr(0, bytes.size() / 2));
    const clitest::Result damaged = Run({"report", project, "--format", "pages"});
    EXPECT_EQ(damaged.code, 1);
    EXPECT_EQ(damaged.err.rfind("korvane-report: Λάθος, δεν μπορεί να διαβάσει αρχείο ρυθμίσεων τεύχους: ", 0), 0u)
        << damaged.err;
    EXPECT_EQ(std::count(damaged.err.begin(), damaged.err.end(), '\n'), 1) << damaged.err;
    EXPECT_EQ(damaged.err.find("Internal error"), std::string::npos) << damaged.err;
    EXPECT_TRUE(damaged.out.empty());
}

// The page RTF as a word processor reads it: LibreOffice turns it into pages, whose
// text holds every line of the report, amounts included, in order; in sections the
// pages are the PDF's (give or take one), and the flowing layout keeps them too.
TEST_F(ReportPdf, PageRtfReadsBackThroughLibreOffice) {
    if (!Output("soffice --version"))
        GTEST_SKIP() << "LibreOffice (soffice) is not installed: the page RTF is not read back";
    if (!HavePoppler()) GTEST_SKIP() << "poppler-utils (pdftotext, pdfinfo) are not installed";
    const std::string project = TwoBuildings();
    const std::string pdf = (folder / "two.pdf").string();
    ASSERT_EQ(Run({"report", project, "--format", "pdf", "-o", pdf, "--date", kDate}).code, 0);
    const clitest::Result text = Run({"report", project, "--format", "text"});
    ASSERT_EQ(text.code, 0);
    const auto pageCount = [](const std::string& file) {
        const auto info = Output("pdfinfo '" + file + "'");
        std::smatch m;
        return info && std::regex_search(*info, m, std::regex("Pages: +([0-9]+)")) ? std::stoi(m[1]) : -1;
    };
    const int pdfPages = pageCount(pdf);
    ASSERT_GT(pdfPages, 8);

    for (const std::string layout : {"blocks", "edit"}) {
        SCOPED_TRACE(layout);
        const std::string rtf = (folder / (layout + ".rtf")).string();
        ASSERT_EQ(
            Run({"report", project, "--format", "page-rtf", "--rtf-layout", layout, "-o", rtf, "--date", kDate}).code,
            0);
        // A profile of its own, so that a LibreOffice the user has open is left alone.
        const std::string out = (folder / "lo").string();
        ASSERT_TRUE(Output("soffice -env:UserInstallation=file://" + out +
                           "/profile --headless --convert-to pdf --outdir '" + out + "' '" + rtf + "'"));
        const std::string converted = out + "/" + layout + ".pdf";
        const auto read = Output("pdftotext -layout '" + converted + "' -");
        ASSERT_TRUE(read);
        std::size_t lines = 0;
        EXPECT_EQ(FirstLineNotInOrder(text.out, *read, lines), "") << "not in LibreOffice's pages (in order)";
        EXPECT_GT(lines, 500u);
        const int pages = pageCount(converted);
        if (layout == "blocks") {
            EXPECT_LE(std::abs(pages - pdfPages), 1) << pages << " pages against " << pdfPages;
            // The header stands at one place on every page, the first included.
            const auto boxes = Output("pdftotext -bbox -f 1 -l 2 '" + converted + "' -");
            ASSERT_TRUE(boxes);
            const std::regex word(
                "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" "
                "yMax=\"([0-9.]+)\">ΑΜΟΙΒΕΣ</word>");
            std::vector<std::smatch> found;
            for (auto it = std::sregex_iterator(boxes->begin(), boxes->end(), word); it != std::sregex_iterator(); ++it)
                found.push_back(*it);
            ASSERT_EQ(found.size(), 2u) << *boxes;
            for (int k = 1; k <= 3; ++k)
                EXPECT_NEAR(std::stod(found[0][k]), std::stod(found[1][k]), 0.5) << "page 1 against page 2";
        } else {
            EXPECT_GE(pages, pdfPages) << pages << " pages against " << pdfPages;
        }
    }
}
