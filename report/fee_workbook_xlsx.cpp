/*
 * Turns the sheets into .xlsx bytes by having libxlsxwriter write a temporary file, then reading
 * that file back and deleting it. Text cells on bold rows share one bold format. Number and
 * formula cells take a number format that is made once for each pattern and boldness. Each
 * column's width comes from the widest cell shown in it, counted in characters.
 */
#include <xlsxwriter.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <system_error>

#include "common/files.h"
#include "common/report_format.h"
#include "common/utf8_path.h"
#include "report/fee_workbook.h"

// The sheets written as an .xlsx file with libxlsxwriter.
namespace report {
namespace {

// After 2 is added for padding, column widths are held between these two values, in the
// spreadsheet's character units.
constexpr double kMinColumnWidth = 8;
constexpr double kMaxColumnWidth = 60;
constexpr std::uint8_t kPaperA4 = 9;  // the spreadsheet's paper code

// Characters, not bytes, of a UTF-8 text: what a column's width is counted in.
std::size_t Characters(const std::string& text) {
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so each character counts
    // once whatever its length. A Greek letter takes two bytes but counts as 1.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A text needs its character count. A number or formula needs the length of its value formatted
// with two decimals, plus one. An empty cell needs nothing.
std::size_t ShownWidth(const SheetCell& cell) {
    if (const auto* text = std::get_if<std::string>(&cell)) return Characters(*text);
    if (std::holds_alternative<SheetNumber>(cell) || std::holds_alternative<SheetFormula>(cell))
        return common::FormatNumber(CellValue(cell), 2).size() + 1;
    return 0;
}

// A name for the workbook's temporary file that no one else has taken.
std::filesystem::path TemporaryWorkbookName() {
    std::error_code ec;
    // Without a temporary folder the file goes to the current one. The name carries a number drawn
    // from the random device.
    std::filesystem::path folder = std::filesystem::temp_directory_path(ec);
    if (ec) folder = ".";
    std::random_device random;
    std::uniform_int_distribution<unsigned long long> any;
    return folder / ("korvane-" + std::to_string(any(random)) + ".xlsx");
}

}  // namespace

bool WorkbookWriterAvailable() {
    return true;
}

bool WriteWorkbook(const std::vector<Sheet>& sheets, std::string& bytes, std::string& error) {
    const std::filesystem::path file = TemporaryWorkbookName();
    // libxlsxwriter takes UTF-8 names (on Windows too: it opens them through the wide functions).
    const std::string fileName = common::PathToUtf8(file);
    // The library keeps its own working files in the same folder. options holds a pointer into
    // folder, which stays alive until workbook_close returns.
    std::string folder = common::PathToUtf8(file.parent_path());
    lxw_workbook_options options{};
    options.tmpdir = folder.data();
    lxw_workbook* workbook = workbook_new_opt(fileName.c_str(), &options);
    if (!workbook) {
        error = "Λάθος, δεν μπορεί να γράψει το λογιστικό φύλλο: δεν υπάρχει αρκετή μνήμη";
        return false;
    }
    lxw_format* bold = workbook_add_format(workbook);
    format_set_bold(bold);
    // A format is made on first use and then reused. The key is the pattern's address, not its
    // text, together with the row's boldness.
    std::map<std::pair<const char*, bool>, lxw_format*> numberFormats;
    const auto numberFormat = [&](const char* pattern, bool isBold) {
        lxw_format*& format = numberFormats[{pattern, isBold}];
        if (!format) {
            format = workbook_add_format(workbook);
            format_set_num_format(format, pattern);
            if (isBold) format_set_bold(format);
        }
        return format;
    };
    for (const Sheet& sheet : sheets) {
        lxw_worksheet* worksheet = workbook_add_worksheet(workbook, sheet.name.c_str());
        // A sheet the library does not accept (a null worksheet) is left out, and the other sheets
        // are still written.
        if (!worksheet) continue;
        // Printed on A4 across, every column on one page.
        worksheet_set_paper(worksheet, kPaperA4);
        worksheet_set_landscape(worksheet);
        worksheet_fit_to_pages(worksheet, 1, 0);
        std::vector<std::size_t> widths;
        for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
            const SheetRow& row = sheet.rows[r];
            const auto rowIndex = static_cast<lxw_row_t>(r);
            for (std::size_t c = 0; c < row.cells.size(); ++c) {
                const SheetCell& cell = row.cells[c];
                const auto column = static_cast<lxw_col_t>(c);
                if (const auto* text = std::get_if<std::string>(&cell)) {
                    worksheet_write_string(worksheet, rowIndex, column, text->c_str(), row.bold ? bold : nullptr);
                } else if (const auto* number = std::get_if<SheetNumber>(&cell)) {
                    worksheet_write_number(worksheet, rowIndex, column, number->value,
                                           numberFormat(number->format, row.bold));
                } else if (const auto* formula = std::get_if<SheetFormula>(&cell)) {
                    worksheet_write_formula_num(worksheet, rowIndex, column, formula->formula.c_str(),
                                                numberFormat(formula->format, row.bold), formula->value);
                }
                // A title alone in its row spills over the next cells: it does not widen its column.
                if (row.cells.size() == 1) continue;
                if (widths.size() <= c) widths.resize(c + 1, 0);
                widths[c] = std::max(widths[c], ShownWidth(cell));
            }
        }
        for (std::size_t c = 0; c < widths.size(); ++c) {
            // Example: a widest cell of 20 characters gives a width of 22, and one of 4 characters
            // gives 6, which is raised to 8.
            const double width = std::clamp(static_cast<double>(widths[c]) + 2, kMinColumnWidth, kMaxColumnWidth);
            worksheet_set_column(worksheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), width, nullptr);
        }
    }
    // Closing is what writes the file, so its bytes can only be read back after this call.
    const lxw_error closed = workbook_close(workbook);
    bool ok = closed == LXW_NO_ERROR;
    if (ok) {
        std::string reason;
        ok = common::ReadWholeFile(file, bytes, &reason);
        if (!ok) error = "Λάθος, δεν μπορεί να διαβάσει το λογιστικό φύλλο: " + reason;
    } else {
        error = std::string("Λάθος, δεν μπορεί να γράψει το λογιστικό φύλλο: ") + lxw_strerror(closed);
    }
    // The temporary file is removed whether reading succeeded or not, and a failure to remove it
    // is not reported.
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    return ok;
}

}  // namespace report
