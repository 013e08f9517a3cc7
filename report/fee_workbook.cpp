/*
 * Turns a project's fee calculation into workbook sheets, a summary first and then one sheet per
 * building, and hands them to WriteWorkbook. The building sheets are built before the summary, so
 * the rows holding their totals are known when the summary's cross-sheet formulas point at them.
 * Every formula cell also carries the amount the printed report shows, kept in whole cents through
 * ReportCents. Numbers are rounded through their printed text, so each cell matches the report
 * digit for digit.
 */
#include "report/fee_workbook.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <system_error>

#include "common/cp1253.h"
#include "common/files.h"
#include "common/report_format.h"
#include "fees/project.h"
#include "fees/tables.h"

namespace report {
namespace {

constexpr const char* kMoney = "#,##0.00";
constexpr const char* kFactor = "0.0000";
constexpr const char* kKappa = "0.00";
constexpr const char* kTk = "0.000";

// A text of the tables as a cell shows it: UTF-8, without the blanks that pad it
// to a column of the report.
std::string Utf8(const std::string& cp1253) {
    std::string text = common::Cp1253ToUtf8(cp1253);
    // Runs of blanks collapse to one before trimming, so "  Α   Β  " becomes "Α Β".
    text.erase(std::unique(text.begin(), text.end(), [](char a, char b) { return a == ' ' && b == ' '; }), text.end());
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A number as the report prints it with the given decimals, read back.
double AsPrinted(double value, int decimals) {
    // Formatting and parsing again keeps only the decimals the report prints, so a cell cannot
    // differ from the report in a hidden digit.
    return std::stod(common::FormatFixed(value, decimals));
}

SheetCell Money(long long cents) {
    return SheetNumber{static_cast<double>(cents) / 100.0, kMoney};
}

SheetCell MoneyFormula(std::string formula, long long cents) {
    return SheetFormula{std::move(formula), static_cast<double>(cents) / 100.0, kMoney};
}

// "J7": a cell's A1 name from its zero-based column and row.
std::string CellName(int column, std::size_t row) {
    // Only one column letter is formed, covering columns 0 to 25. kFeeColumn 9 with zero-based row
    // 6 gives "J7".
    return std::string(1, static_cast<char>('A' + column)) + std::to_string(row + 1);
}

SheetCell Number(double value, int decimals, const char* format) {
    return SheetNumber{AsPrinted(value, decimals), format};
}

SheetCell Text(std::string text) {
    return text;
}

std::string StudyName(int s) {
    return Utf8(fees::StudyCatalogue()[static_cast<std::size_t>(s)].Name.text());
}

struct BuildingTotals {
    long long studies = 0;
    long long safetyPlan = 0;
    long long tender = 0;
    long long total() const { return studies + safetyPlan + tender; }
};

BuildingTotals TotalsOf(const fees::BuildingRecord& building) {
    BuildingTotals totals;
    totals.studies = ReportCents(building.StudiesTotal);
    // The safety plan and tender fees count only when their flags are set, whatever the fee fields
    // hold.
    totals.safetyPlan = building.SafetyPlan ? ReportCents(building.SafetyPlanFee) : 0;
    totals.tender = building.TenderDocs ? ReportCents(building.TenderFee) : 0;
    return totals;
}

std::string BuildingName(int b) {
    return "Κτίριο " + std::to_string(b + 1);
}

// Where a building sheet keeps its totals: rows, zero-based; -1 for none.
struct BuildingRows {
    long studies = -1;
    long safetyPlan = -1;
    long tender = -1;
    long total = -1;
};

constexpr int kBaseFeeColumn = 5;
constexpr int kFeeColumn = 9;

Sheet BuildingSheet(const fees::BuildingRecord& building, int b, BuildingRows& at) {
    Sheet sheet;
    sheet.name = BuildingName(b);
    // The title, three description rows, a blank row and the header take rows 0 to 5. The first
    // study therefore lands on row 6, which formulas name as row 7.
    sheet.rows.push_back({{Text(sheet.name)}, true});
    sheet.rows.push_back({{Text("Είδος μελέτης"), Text(Utf8(building.KindText.text()))}});
    sheet.rows.push_back({{Text("Στάδιο μελέτης"), Text(Utf8(building.StageText.text()))}});
    sheet.rows.push_back({{Text("Πολλαπλή εφαρμογή"), Text(Utf8(building.ApplicationsText.text()))}});
    sheet.rows.push_back({});
    sheet.rows.push_back(
        {{Text("Άρθρο"), Text("Μελέτη"), Text("Κατηγορία"), Text("κ"), Text("μ"), Text("Βασική αμοιβή"),
          Text("Συντ. είδους"), Text("Συντ. σταδίου"), Text("Συντ. εφαρμογών"), Text("Αμοιβή")},
         true});
    const auto& categories = fees::CategoryNames();
    long first = -1;  // the first study's row
    for (int s = 0; s < fees::kStudyCount; ++s) {
        const fees::StudyEntry& study = building.Studies[static_cast<std::size_t>(s)];
        if (!study.Selected) continue;
        // The energy study is priced from the other fees: it has no category, κ or μ.
        const bool energy = s == fees::kEnergyStudy;
        SheetRow row;
        row.cells.push_back(Text("ΟΙΚ." + Utf8(fees::StudyCatalogue()[static_cast<std::size_t>(s)].Article.text())));
        row.cells.push_back(Text(StudyName(s)));
        if (energy) {
            // Three empty cells keep the energy study's base fee in column F with the others.
            row.cells.insert(row.cells.end(), 3, SheetCell{});
        } else {
            const std::size_t category = std::min<std::size_t>(study.Category, categories.size() - 1);
            row.cells.push_back(Text(Utf8(categories[category].text())));
            row.cells.push_back(Number(study.Kappa, 2, kKappa));
            row.cells.push_back(Number(study.Mu, 2, kKappa));
        }
        row.cells.push_back(Money(ReportCents(study.BaseFee)));
        row.cells.push_back(Number(building.KindFactor, 4, kFactor));
        row.cells.push_back(Number(building.StageFactor, 4, kFactor));
        row.cells.push_back(Number(building.ApplicationsFactor, 4, kFactor));
        // Each factor takes the amount the one before it printed, rounded to the cent.
        const std::size_t r = sheet.rows.size();
        // The product nests column by column, rounding the fee to the cent after each factor: row
        // 6 gives ROUND(ROUND(ROUND(F7*G7,2)*H7,2)*I7,2).
        std::string product = CellName(kBaseFeeColumn, r);
        for (int column = kBaseFeeColumn + 1; column < kFeeColumn; ++column)
            product = "ROUND(" + product + "*" + CellName(column, r) + ",2)";
        // The cached value is the study's fee as the report prints it, not the product computed
        // here.
        row.cells.push_back(MoneyFormula("=" + product, ReportCents(study.Fee)));
        sheet.rows.push_back(std::move(row));
        if (first < 0) first = static_cast<long>(r);
    }
    const long last = static_cast<long>(sheet.rows.size()) - 1;
    const BuildingTotals totals = TotalsOf(building);
    // Returns the zero-based row it appended. BuildingRows keeps that row for the building total
    // and for the summary sheet.
    const auto amountRow = [&](std::string label, SheetCell amount, bool bold) {
        SheetRow row{{SheetCell{}, Text(std::move(label))}, bold};
        row.cells.resize(kFeeColumn);
        row.cells.push_back(std::move(amount));
        sheet.rows.push_back(std::move(row));
        return static_cast<long>(sheet.rows.size()) - 1;
    };
    const auto fee = [](long row) { return CellName(kFeeColumn, static_cast<std::size_t>(row)); };
    // With no study selected there is no range to add, so the plain total is written. Otherwise
    // the formula sums the fee cells of the study rows.
    at.studies = amountRow(
        "Συνολική αμοιβή μελετών",
        first < 0 ? Money(totals.studies) : MoneyFormula("=SUM(" + fee(first) + ":" + fee(last) + ")", totals.studies),
        true);
    if (building.SafetyPlan)
        at.safetyPlan = amountRow("Αμοιβή σύνταξης μελέτης ΣΑΥ-ΦΑΥ", Money(totals.safetyPlan), false);
    if (building.TenderDocs) at.tender = amountRow("Αμοιβή σύνταξης Τευχών Δημοπράτησης", Money(totals.tender), false);
    // Only rows that exist are added: studies on zero-based row 12 and a tender on row 13, with no
    // safety plan, give "=J13+J14".
    std::string sum = "=" + fee(at.studies);
    for (const long row : {at.safetyPlan, at.tender})
        if (row >= 0) sum += "+" + fee(row);
    at.total = amountRow("Σύνολο κτιρίου", MoneyFormula(sum, totals.total()), true);
    return sheet;
}

Sheet SummarySheet(const fees::TkvrPROJECT& project, int count, const std::vector<BuildingRows>& rows) {
    Sheet sheet;
    sheet.name = "Σύνολα";
    sheet.rows.push_back({{Text("Αμοιβές μελετών")}, true});
    static const char* const kNameLabels[] = {"Έργο",    "Έργο",      "Έργο",      "Γραφείο",  "Γραφείο",
                                              "Γραφείο", "Διεύθυνση", "Διεύθυνση", "Διεύθυνση"};
    for (std::size_t n = 0; n < project.NameTexts.size(); ++n) {
        const std::string name = Utf8(project.NameTexts[n].text());
        if (name.empty()) continue;
        sheet.rows.push_back({{Text(kNameLabels[n]), Text(name)}});
    }
    sheet.rows.push_back({{Text("τκ"), Number(project.Tk, 3, kTk)}});
    sheet.rows.push_back({{Text("Νόμισμα"), Text(Utf8(fees::CurrencyText(project.EuroIndex)))}});
    sheet.rows.push_back({});
    sheet.rows.push_back(
        {{Text("Κτίριο"), Text("Μελέτες"), Text("ΣΑΥ-ΦΑΥ"), Text("Τεύχη δημοπράτησης"), Text("Σύνολο")}, true});
    BuildingTotals grand;
    const std::size_t first = sheet.rows.size();
    for (int b = 0; b < count; ++b) {
        const BuildingTotals totals = TotalsOf(*project.Buildings[static_cast<std::size_t>(b)]);
        const BuildingRows& at = rows[static_cast<std::size_t>(b)];
        // An amount of the building's sheet, or 0 where the building has none.
        const auto fromSheet = [&](long row, long long cents) {
            if (row < 0) return Money(0);
            // The sheet name contains a blank, so it is quoted, as in "='Κτίριο 1'!J10".
            return MoneyFormula("='" + BuildingName(b) + "'!" + CellName(kFeeColumn, static_cast<std::size_t>(row)),
                                cents);
        };
        const std::size_t r = sheet.rows.size();
        // Column E sums columns B to D of the same row, each of which is either a link to the
        // building sheet or 0.
        sheet.rows.push_back({{Text(BuildingName(b)), fromSheet(at.studies, totals.studies),
                               fromSheet(at.safetyPlan, totals.safetyPlan), fromSheet(at.tender, totals.tender),
                               MoneyFormula("=SUM(" + CellName(1, r) + ":" + CellName(3, r) + ")", totals.total())}});
        // Grand totals are added in cents, so their cached values carry no floating-point drift.
        grand.studies += totals.studies;
        grand.safetyPlan += totals.safetyPlan;
        grand.tender += totals.tender;
    }
    const std::size_t last = sheet.rows.size() - 1;
    const auto columnSum = [&](int column, long long cents) {
        // With no buildings, last would be the header row above first, so a plain 0 is written
        // instead of a formula.
        if (count == 0) return Money(0);
        return MoneyFormula("=SUM(" + CellName(column, first) + ":" + CellName(column, last) + ")", cents);
    };
    sheet.rows.push_back({{Text("Γενικό σύνολο"), columnSum(1, grand.studies), columnSum(2, grand.safetyPlan),
                           columnSum(3, grand.tender), columnSum(4, grand.total())},
                          true});
    // The words are formed from the grand total in currency units, and an empty result adds no
    // row.
    const std::string words = fees::AmountInWords(static_cast<long double>(grand.total()) / 100.0L);
    if (!words.empty()) sheet.rows.push_back({{Text("Ολογράφως"), Text(words)}});

    if (!project.ChangedCoefficients.empty()) {
        sheet.rows.push_back({});
        sheet.rows.push_back({{Text("Συντελεστές διαφορετικοί από τον κανονισμό")}, true});
        sheet.rows.push_back(
            {{Text("Συντελεστής"), Text("Θέση"), Text("Τιμή τεύχους"), Text("Τιμή κανονισμού")}, true});
        for (const fees::ChangedCoefficient& c : project.ChangedCoefficients)
            sheet.rows.push_back(
                {{Text(Utf8(c.name)), Text(Utf8(c.where)), SheetNumber{static_cast<double>(c.used), "General"},
                  SheetNumber{static_cast<double>(c.regulation), "General"}}});
    }
    return sheet;
}

}  // namespace

long long ReportCents(double amount) {
    // Cents are read from the printed text rather than by multiplying, so they equal the report's
    // digits: -3.456 prints "-3.46", giving 3 and 46 and so -346.
    const std::string text = common::FormatFixed(amount, 2);
    const std::size_t point = text.find('.');
    // The sign comes from the text because the whole part of "-0.50" parses to 0 and would lose
    // it. That case yields -50.
    const bool negative = !text.empty() && text[0] == '-';
    long long whole = std::stoll(text.substr(0, point));
    const long long cents = point == std::string::npos ? 0 : std::stoll(text.substr(point + 1, 2));
    if (whole < 0) whole = -whole;
    const long long total = whole * 100 + cents;
    return negative ? -total : total;
}

double CellValue(const SheetCell& cell) {
    if (const auto* number = std::get_if<SheetNumber>(&cell)) return number->value;
    if (const auto* formula = std::get_if<SheetFormula>(&cell)) return formula->value;
    return 0;
}

std::vector<Sheet> FeeSheets(const fees::TkvrPROJECT& project) {
    // The count is clamped to the records present: a count of 5 with 3 records builds 3 sheets,
    // and a negative count builds none.
    const int count = std::clamp(project.BuildingCount, 0, project.buildingRecordCount());
    // Slot 0 is held for the summary, which is built last because it needs the rows each building
    // sheet records.
    std::vector<Sheet> sheets(1);
    std::vector<BuildingRows> rows(static_cast<std::size_t>(count));
    for (int b = 0; b < count; ++b)
        sheets.push_back(
            BuildingSheet(*project.Buildings[static_cast<std::size_t>(b)], b, rows[static_cast<std::size_t>(b)]));
    sheets[0] = SummarySheet(project, count, rows);
    return sheets;
}

bool FeeWorkbook(const fees::TkvrPROJECT& project, std::string& bytes, std::string& error) {
    // Returns WriteWorkbook's result, and WriteWorkbook fills bytes and error.
    return WriteWorkbook(FeeSheets(project), bytes, error);
}

}  // namespace report
