#pragma once
// The spreadsheet of a project's fees (.xlsx): a summary sheet (the project's
// names, τκ, one row per building with its totals and the grand total) and one
// sheet per building (one row per chosen study: article, name, category, κ, μ,
// base fee, the kind, stage and applications factors, final fee; the energy study,
// ΣΑΥ-ΦΑΥ and the tender documents as rows of their own). Amounts are numbers with
// two decimals, the cents the report prints; every total and every fee after its
// factors is a formula of the cells it adds or multiplies, rounded to the cent at
// each step as the report rounds, with the printed amount as its stored result.
// The summary sheet ends with the total in words and the coefficients the report
// marks as other than the regulation's.
#include <string>
#include <variant>
#include <vector>

namespace fees {
class TkvrPROJECT;
}

namespace report {

// A cell: empty, text (UTF-8) or a number shown with a number format.
struct SheetNumber {
    double value = 0;
    const char* format = "#,##0.00";  // an Excel number format
    bool operator==(const SheetNumber&) const = default;
};
// A formula (A1 references, "=SUM(J7:J9)") with the result the report prints,
// stored beside it so that a reader that does not calculate shows the same cents.
struct SheetFormula {
    std::string formula;
    double value = 0;
    const char* format = "#,##0.00";
    bool operator==(const SheetFormula&) const = default;
};
using SheetCell = std::variant<std::monostate, std::string, SheetNumber, SheetFormula>;
// The number a cell shows: its value or its formula's result; 0 for others.
double CellValue(const SheetCell& cell);

struct SheetRow {
    std::vector<SheetCell> cells;
    bool bold = false;  // headings and totals
};

struct Sheet {
    std::string name;  // at most 31 characters, unique in the workbook
    std::vector<SheetRow> rows;
};

// An amount as the report prints it: rounded to the cent as the report's formatter
// rounds it, in cents.
long long ReportCents(double amount);

// The sheets of the composed project.
std::vector<Sheet> FeeSheets(const fees::TkvrPROJECT& project);

// Whether this build can write the .xlsx file (it needs libxlsxwriter).
bool WorkbookWriterAvailable();
// The .xlsx file of the sheets (columns as wide as their texts); false with a
// Greek reason (UTF-8).
bool WriteWorkbook(const std::vector<Sheet>& sheets, std::string& bytes, std::string& error);

// FeeSheets written as a workbook.
bool FeeWorkbook(const fees::TkvrPROJECT& project, std::string& bytes, std::string& error);

}  // namespace report
