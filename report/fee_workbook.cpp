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
    text.erase(std::unique(text.begin(), text.end(), [](char a, char b) { return a == ' ' && b == ' '; }), text.end());
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A number as the report prints it with the given decimals, read back.
double AsPrinted(double value, int decimals) {
    return std::stod(common::FormatFixed(value, decimals));
}

SheetCell Money(long long cents) {
    return SheetNumber{static_cast<double>(cents) / 100.0, kMoney};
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
    totals.safetyPlan = building.SafetyPlan ? ReportCents(building.SafetyPlanFee) : 0;
    totals.tender = building.TenderDocs ? ReportCents(building.TenderFee) : 0;
    return totals;
}

std::string BuildingName(int b) {
    return "Κτίριο " + std::to_string(b + 1);
}

Sheet BuildingSheet(const fees::BuildingRecord& building, int b) {
    Sheet sheet;
    sheet.name = BuildingName(b);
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
    for (int s = 0; s < fees::kStudyCount; ++s) {
        const fees::StudyEntry& study = building.Studies[static_cast<std::size_t>(s)];
        if (!study.Selected) continue;
        // The energy study is priced from the other fees: it has no category, κ or μ.
        const bool energy = s == fees::kEnergyStudy;
        SheetRow row;
        row.cells.push_back(Text("ΟΙΚ." + Utf8(fees::StudyCatalogue()[static_cast<std::size_t>(s)].Article.text())));
        row.cells.push_back(Text(StudyName(s)));
        if (energy) {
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
        row.cells.push_back(Money(ReportCents(study.Fee)));
        sheet.rows.push_back(std::move(row));
    }
    const BuildingTotals totals = TotalsOf(building);
    const auto amountRow = [&](std::string label, long long cents, bool bold) {
        SheetRow row{{SheetCell{}, Text(std::move(label))}, bold};
        row.cells.resize(9);
        row.cells.push_back(Money(cents));
        sheet.rows.push_back(std::move(row));
    };
    amountRow("Συνολική αμοιβή μελετών", totals.studies, true);
    if (building.SafetyPlan) amountRow("Αμοιβή σύνταξης μελέτης ΣΑΥ-ΦΑΥ", totals.safetyPlan, false);
    if (building.TenderDocs) amountRow("Αμοιβή σύνταξης Τευχών Δημοπράτησης", totals.tender, false);
    amountRow("Σύνολο κτιρίου", totals.total(), true);
    return sheet;
}

Sheet SummarySheet(const fees::TkvrPROJECT& project, int count) {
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
    long long grand = 0;
    for (int b = 0; b < count; ++b) {
        const BuildingTotals totals = TotalsOf(*project.Buildings[static_cast<std::size_t>(b)]);
        sheet.rows.push_back({{Text(BuildingName(b)), Money(totals.studies), Money(totals.safetyPlan),
                               Money(totals.tender), Money(totals.total())}});
        grand += totals.total();
    }
    sheet.rows.push_back({{Text("Γενικό σύνολο"), SheetCell{}, SheetCell{}, SheetCell{}, Money(grand)}, true});
    return sheet;
}

}  // namespace

long long ReportCents(double amount) {
    const std::string text = common::FormatFixed(amount, 2);
    const std::size_t point = text.find('.');
    const bool negative = !text.empty() && text[0] == '-';
    long long whole = std::stoll(text.substr(0, point));
    const long long cents = point == std::string::npos ? 0 : std::stoll(text.substr(point + 1, 2));
    if (whole < 0) whole = -whole;
    const long long total = whole * 100 + cents;
    return negative ? -total : total;
}

std::vector<Sheet> FeeSheets(const fees::TkvrPROJECT& project) {
    const int count = std::clamp(project.BuildingCount, 0, project.buildingRecordCount());
    std::vector<Sheet> sheets;
    sheets.push_back(SummarySheet(project, count));
    for (int b = 0; b < count; ++b) sheets.push_back(BuildingSheet(*project.Buildings[static_cast<std::size_t>(b)], b));
    return sheets;
}

bool FeeWorkbook(const fees::TkvrPROJECT& project, std::string& bytes, std::string& error) {
    return WriteWorkbook(FeeSheets(project), bytes, error);
}

}  // namespace report
