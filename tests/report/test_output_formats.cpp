// The table of output formats, and the spreadsheet of the fees against the report
// of the golden fixtures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "common/cp1253.h"
#include "common/message_sink.h"
#include "fees/project.h"
#include "fees/tables.h"
#include "report/fee_workbook.h"
#include "report/output_formats.h"

using namespace report;

namespace {

const std::filesystem::path kGolden = std::filesystem::path(KORVANE_TEST_DATA) / ".." / "golden";

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

TEST(OutputFormats, EveryRowIsWhole) {
    std::set<std::string_view> names;
    for (const OutputFormat& format : OutputFormats()) {
        SCOPED_TRACE(std::string(format.toolName));
        EXPECT_TRUE(names.insert(format.toolName).second) << "a tool name twice";
        // The tool finds every format by its name: each is reachable from the tool.
        EXPECT_EQ(FindOutputFormat(format.toolName), &format);
        EXPECT_EQ(&OutputFormatOf(format.id), &format);
        // A suffix is a dot and lower-case letters, and the filter names it.
        ASSERT_GE(format.suffix.size(), 2u);
        EXPECT_EQ(format.suffix[0], '.');
        EXPECT_EQ(Lower(format.suffix), format.suffix);
        EXPECT_NE(format.filter.find("(*" + std::string(format.suffix) + ")"), std::string_view::npos);
        EXPECT_FALSE(format.label.empty());
        EXPECT_NE(format.write, nullptr);
        // The preview shows pages only, the report window has the project: each place
        // offers only what it can make, and the preview asks which pages.
        if (format.places & kOfferedInPreview) {
            EXPECT_TRUE(format.needsPages);
            EXPECT_TRUE(format.pageChoice.has_value());
        }
        if (format.places & kOfferedInReportWindow) {
            EXPECT_FALSE(format.needsPages);
        }
        EXPECT_EQ(format.rtfLayout, format.pageChoice == PageChoiceKind::Word);
    }
    EXPECT_EQ(FindOutputFormat("postscript"), nullptr);
    // The two new formats and the preview's two exports are rows of the table.
    for (const char* name : {"pdf", "pdfa", "page-rtf", "xlsx"}) EXPECT_NE(FindOutputFormat(name), nullptr) << name;
    EXPECT_EQ(OutputFormatOf(OutputFormatId::Xlsx).suffix, ".xlsx");
    EXPECT_TRUE(OutputFormatOf(OutputFormatId::Xlsx).binary);
}

TEST(OutputFormats, NamesFiltersAndSuffixes) {
    EXPECT_EQ(ToolNames(), "lines, text, json, rtf, pdf, pdfa, pages, page-rtf ή xlsx");
    EXPECT_EQ(ToolNames([](const OutputFormat& f) { return f.needsPages; }), "pdf, pdfa, pages ή page-rtf");
    EXPECT_EQ(DialogFilters(kOfferedInPreview), "PDF (*.pdf);;PDF/A (*.pdf);;RTF (*.rtf)");
    EXPECT_EQ(DialogFilters(kOfferedInReportWindow), "Κείμενο (*.txt);;RTF (*.rtf);;Excel (*.xlsx)");
    // The first of two formats that share a suffix; case does not matter.
    EXPECT_EQ(FormatOfFileName("/a/Τεύχος.PDF", kOfferedInPreview), &OutputFormatOf(OutputFormatId::Pdf));
    EXPECT_EQ(FormatOfFileName("x.rtf", kOfferedInPreview), &OutputFormatOf(OutputFormatId::PageRtf));
    EXPECT_EQ(FormatOfFileName("x.rtf", kOfferedInReportWindow), &OutputFormatOf(OutputFormatId::Rtf));
    EXPECT_EQ(FormatOfFileName("x.xlsx", kOfferedInPreview), nullptr);
    EXPECT_EQ(FormatOfFileName("xlsx", kOfferedInReportWindow), nullptr);
}

TEST(OutputFormats, WritersSayWhatIsMissing) {
    // A caller that forgets the project, the pages or the drawing gets a reason, not a crash.
    for (const OutputFormat& format : OutputFormats()) {
        const OutputResult result = WriteOutput(format, OutputInput{});
        EXPECT_FALSE(result.ok()) << format.toolName;
        EXPECT_FALSE(result.error.empty()) << format.toolName;
    }
}

TEST(FeeWorkbook, ReportCentsRoundAsTheReportPrints) {
    EXPECT_EQ(ReportCents(46196.624430517855), 4619662);
    EXPECT_EQ(ReportCents(2295.125), 229513);  // the report's formatter: halves away from zero
    EXPECT_EQ(ReportCents(0.0), 0);
    EXPECT_EQ(ReportCents(-12.345), -1235);
}

// Every amount of the spreadsheet of each golden fixture is the amount its report
// prints: the studies' fees, ΣΑΥ-ΦΑΥ, the tender documents and the studies' total,
// read from the report's totals section of each building.
TEST(FeeWorkbook, AmountsAreTheReportsToTheCent) {
    int fixtures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kGolden)) {
        const std::filesystem::path file = entry.path() / "project.OIKKvrData";
        if (!std::filesystem::exists(file)) continue;
        SCOPED_TRACE(entry.path().filename().string());
        ++fixtures;
        const fees::RegulationTables tables;
        fees::TkvrPROJECT project(tables);
        std::string message;
        ASSERT_TRUE(project.readFromFile(file, message)) << message;
        project.Title = project.NameTexts[0];
        common::CollectingSink sink;
        ASSERT_TRUE(project.ComposeReport(sink));

        // "+ ΝΑΜΕ   12 345.67 €" lines of each building's totals section, and the
        // ΣΑΥ-ΦΑΥ and tender-document fee lines that follow it.
        static const std::regex amountLine(R"(^\+ ?\*?(.*?) +(-?[0-9][0-9 ]*\.[0-9]{2}) .*$)");
        std::vector<std::vector<std::pair<std::string, long long>>> printed;
        bool inTotals = false;
        for (const std::string& raw : project.ReportLines) {
            const std::string line = common::Cp1253ToUtf8(raw);
            if (line.find("Σύνολα Αμοιβών ΚΤΙΡΙ") != std::string::npos) {
                printed.emplace_back();
                inTotals = true;
                continue;
            }
            std::smatch m;
            if (printed.empty() || !std::regex_match(line, m, amountLine)) continue;
            const bool derived = line.find("ΣΑΥ-ΦΑΥ") != std::string::npos || line.find("Τευχών") != std::string::npos;
            if (!inTotals && !derived) continue;
            if (line.find("Συνολική αμοιβή") != std::string::npos) inTotals = false;
            std::string digits = m[2];
            std::erase(digits, ' ');
            std::erase(digits, '.');
            printed.back().emplace_back(m[1], std::stoll(digits));
        }

        const std::vector<Sheet> sheets = FeeSheets(project);
        ASSERT_EQ(sheets.size(), printed.size() + 1);
        long long grand = 0;
        for (std::size_t b = 0; b < printed.size(); ++b) {
            std::vector<long long> sheetAmounts;  // the last column of every row that has one there
            for (const SheetRow& row : sheets[b + 1].rows) {
                if (row.cells.size() != 10) continue;
                if (std::holds_alternative<SheetNumber>(row.cells[9]) ||
                    std::holds_alternative<SheetFormula>(row.cells[9]))
                    sheetAmounts.push_back(static_cast<long long>(std::llround(CellValue(row.cells[9]) * 100)));
            }
            // The sheet ends with the building's total, which the report does not print.
            ASSERT_FALSE(sheetAmounts.empty());
            const long long total = sheetAmounts.back();
            sheetAmounts.pop_back();
            std::vector<long long> reportAmounts;
            long long studiesTotal = 0, derivedSum = 0;
            for (const auto& [name, cents] : printed[b]) {
                reportAmounts.push_back(cents);
                if (name.find("Συνολική αμοιβή") != std::string::npos) studiesTotal = cents;
                if (name.find("ΣΑΥ-ΦΑΥ") != std::string::npos || name.find("Τευχών") != std::string::npos)
                    derivedSum += cents;
            }
            EXPECT_EQ(sheetAmounts, reportAmounts) << "building " << b + 1;
            EXPECT_EQ(total, studiesTotal + derivedSum);
            grand += total;
        }
        const auto last = std::find_if(sheets[0].rows.begin(), sheets[0].rows.end(), [](const SheetRow& row) {
            return !row.cells.empty() && row.cells[0] == SheetCell{std::string("Γενικό σύνολο")};
        });
        ASSERT_NE(last, sheets[0].rows.end());
        ASSERT_EQ(last->cells.size(), 5u);
        EXPECT_EQ(std::llround(CellValue(last->cells[4]) * 100), grand);
    }
    EXPECT_GE(fixtures, 3);
}

// The spreadsheet shows how each total is made: the fee after its factors, the
// studies' total, the building's total, the summary's rows and sums; a chosen κ other
// than the regulation's is listed at the end of the summary.
TEST(FeeWorkbook, TotalsAreFormulasOfTheirCells) {
    fees::RegulationTables tables;
    tables.KmTable()[fees::KmPairIndex(0, 3)].Kappa = 2.2f;
    fees::TkvrPROJECT project(tables);
    std::string message;
    ASSERT_TRUE(project.readFromFile(std::filesystem::path(kGolden) / "house" / "project.OIKKvrData", message))
        << message;
    common::CollectingSink sink;
    ASSERT_TRUE(project.ComposeReport(sink));
    const std::vector<Sheet> sheets = FeeSheets(project);
    ASSERT_EQ(sheets.size(), 2u);
    const auto formulaAt = [](const Sheet& sheet, const std::string& label, std::size_t column) {
        for (const SheetRow& row : sheet.rows) {
            const bool labelled = std::any_of(row.cells.begin(), row.cells.end(),
                                              [&](const SheetCell& c) { return c == SheetCell{label}; });
            if (!labelled || row.cells.size() <= column) continue;
            if (const auto* f = std::get_if<SheetFormula>(&row.cells[column])) return f->formula;
        }
        return std::string("(none)");
    };
    const Sheet& building = sheets[1];
    // Rows 7 and 8: the architectural and structural studies; 9 to 12 the totals.
    EXPECT_EQ(formulaAt(building, "ΑΡΧΙΤΕΚΤΟΝΙΚΗ ΜΕΛΕΤΗ", 9), "=ROUND(ROUND(ROUND(F7*G7,2)*H7,2)*I7,2)");
    EXPECT_EQ(formulaAt(building, "Συνολική αμοιβή μελετών", 9), "=SUM(J7:J8)");
    EXPECT_EQ(formulaAt(building, "Σύνολο κτιρίου", 9), "=J9+J10+J11");
    const Sheet& summary = sheets[0];
    EXPECT_EQ(formulaAt(summary, "Κτίριο 1", 1), "='Κτίριο 1'!J9");
    EXPECT_EQ(formulaAt(summary, "Κτίριο 1", 2), "='Κτίριο 1'!J10");
    const std::string totalRow = formulaAt(summary, "Κτίριο 1", 4);
    EXPECT_EQ(totalRow.rfind("=SUM(B", 0), 0u) << totalRow;
    EXPECT_EQ(formulaAt(summary, "Γενικό σύνολο", 4).rfind("=SUM(E", 0), 0u);
    EXPECT_EQ(CellValue(summary.rows.back().cells[2]), 2.2);
    EXPECT_EQ(CellValue(summary.rows.back().cells[3]), 2.1);
    EXPECT_EQ(std::get<std::string>(summary.rows.back().cells[0]), "κ");
}
