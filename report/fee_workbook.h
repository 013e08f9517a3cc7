#pragma once
// The spreadsheet of a project's fees (.xlsx): a summary sheet (the project's
// names, τκ, one row per building with its totals and the grand total) and one
// sheet per building (one row per chosen study: article, name, category, κ, μ,
// base fee, the kind, stage and applications factors, final fee; the energy study,
// ΣΑΥ-ΦΑΥ and the tender documents as rows of their own). Amounts are numbers with
// two decimals, the cents the report prints.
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
using SheetCell = std::variant<std::monostate, std::string, SheetNumber>;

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
