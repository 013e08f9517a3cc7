/*
 * Builds the parameter sheets, each tying the number cells of one dialog grid to floats in the
 * regulation tables, and reads edited grid texts back into those floats. Fill starts from the
 * sheet's heading grid and writes each bound value through the sheet's printf format. Store runs
 * each bound cell's text through ReadParameterCell, which keeps the current value when the text is
 * no number or is out of bounds. ParameterEditor holds one dialog's sheets and ORs their results
 * into a change flag that nothing here clears. Sheets and editors hold pointers and references
 * into the tables passed to the builders, so those tables must outlive them.
 */
#include "app/parameter_sheet.h"

#include <cmath>
#include <utility>

#include "common/cp1253.h"
#include "common/numeric_text.h"
#include "common/report_format.h"
#include "common/typed_number.h"
#include "fees/input_rules.h"

namespace app {
namespace {

using common::Cp;

// The value as read: the grid's decimals, more when they would hide what was typed.
std::string ReadValueText(float value, int decimals) {
    // Formats with six decimals, then strips trailing zeros only down to the grid's decimals. For
    // example, 1.25 with 2 decimals gives "1.250000" and then "1.25", while 1.2345 gives "1.2345",
    // so a typed fourth decimal stays visible.
    std::string text = common::Format("%.6f", {value});
    const std::size_t point = text.find('.');
    if (point == std::string::npos) return text;
    const std::size_t keep = point + 1 + static_cast<std::size_t>(decimals);
    while (text.size() > keep && text.back() == '0') text.pop_back();
    // With no decimals wanted, the bare point left after stripping must go too: 3 gives "3." and
    // then "3".
    if (decimals == 0 && text.back() == '.') text.pop_back();
    return text;
}

// Strips spaces only, not tabs; an empty or all-space text gives an empty string.
std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

// Every builder starts from this grid of empty strings and then fills row 0 and column 0.
GridTexts EmptyGrid(int rows, int columns) {
    return GridTexts(static_cast<std::size_t>(rows), std::vector<std::string>(static_cast<std::size_t>(columns)));
}

}  // namespace

CellReading ReadParameterCell(std::string_view text, float current) {
    CellReading reading;
    // The cell holds cp1253, so it is converted to UTF-8 before it is read with the parameter
    // reading rules.
    const common::TypedNumber read = common::ReadTypedNumber(common::Cp1253ToUtf8(text), fees::kParameterReadings);
    reading.isNumber = read.isNumber();
    long double parsed = read.value;
    // What a parameter file may hold: a value outside it is kept out of the table.
    if (reading.isNumber && !fees::IsParameterValue(static_cast<double>(parsed))) {
        reading.inBounds = false;
        reading.isNumber = false;
    }
    // Letters, an empty cell or "12a" are no value to guess at: the table keeps its
    // own. No coefficient is a thousand: "1.200" is 1.2 (fees::kParameterReadings).
    if (!reading.isNumber) parsed = current;
    reading.value = static_cast<float>(parsed);
    // The comparison is done in long double. With current 1.20 and typed "1.2004", the difference
    // is 0.0004, so the cell is not changed, yet the table still takes 1.2004f. For a non-number,
    // parsed equals current, so changed is false.
    reading.changed = std::fabs(parsed - static_cast<long double>(current)) > kChangeThreshold;
    return reading;
}

std::string CellStatusText(std::string_view rowName, std::string_view columnName, std::string_view text, float previous,
                           const CellReading& reading, int decimals) {
    // Names are trimmed because the headings carry padding, such as "  ΣΑ".
    std::string status = Cp("«") + Trimmed(rowName) + Cp("» ") + Trimmed(columnName) + ": ";
    const std::string was = ReadValueText(previous, decimals);
    const std::string now = ReadValueText(reading.value, decimals);
    if (reading.isNumber) return status + Cp("ήταν ") + was + Cp(", διαβάζεται ") + now;
    const std::string typed = Trimmed(text);
    if (typed.empty()) {
        status += Cp("κενό κελί");
    } else if (!reading.inBounds) {
        // The bound is printed without decimals.
        status += Cp("«") + typed + Cp("» εκτός ορίων ") + common::Format("0..%.0f", {fees::kLargestParameterValue});
    } else {
        status += Cp("«") + typed + Cp("» δεν είναι αριθμός");
    }
    // Every non-number leaves the table's previous value, so the status ends with it.
    return status + Cp(", μένει ") + was;
}

ParameterSheet::ParameterSheet(GridTexts headings, std::string format, int decimals, std::vector<Cell> cells)
    : m_headings(std::move(headings)), m_format(std::move(format)), m_decimals(decimals), m_cells(std::move(cells)) {}

// Linear search over the bound cells. Heading and name positions never appear in m_cells, so they
// give null.
const ParameterSheet::Cell* ParameterSheet::cellAt(int row, int column) const {
    for (const Cell& cell : m_cells)
        if (cell.row == row && cell.column == column) return &cell;
    return nullptr;
}

std::string ParameterSheet::FormatValue(float value) const {
    return common::Format(m_format, {value});
}

GridTexts ParameterSheet::Fill() const {
    GridTexts texts = m_headings;
    // The cell coordinates index the grid unchecked; each builder binds only positions inside its
    // own heading grid.
    for (const Cell& cell : m_cells) texts[cell.row][cell.column] = FormatValue(*cell.value);
    return texts;
}

bool ParameterSheet::Store(const GridTexts& texts) const {
    bool changed = false;
    for (const Cell& cell : m_cells) {
        // Cells beyond the rows of texts, or beyond the columns of their row, are skipped and keep
        // their values. Every other bound float is overwritten, with the current value for a
        // non-number.
        if (cell.row >= static_cast<int>(texts.size()) || cell.column >= static_cast<int>(texts[cell.row].size()))
            continue;
        const CellReading reading = ReadParameterCell(texts[cell.row][cell.column], *cell.value);
        *cell.value = reading.value;
        changed = changed || reading.changed;
    }
    return changed;
}

ParameterSheet ArchitecturalStructuralSheet(fees::UseRows& uses) {
    GridTexts headings = EmptyGrid(fees::kUseCount + 1, 4);
    headings[0] = {Cp("ΕΙΔΟΣ ΚΤΙΡΙΟΥ Η ΧΡΗΣΗ"), Cp("  ΣΒν"), Cp("  ΣΑ"), Cp("  Σστ")};
    std::vector<ParameterSheet::Cell> cells;
    for (int u = 0; u < fees::kUseCount; ++u) {
        fees::UseRecord& use = uses[u];
        headings[u + 1][0] = use.Name.text();
        // Row u + 1 holds use u, because row 0 is the headings; columns 1 to 3 are bound to SBn,
        // SA and Sst.
        cells.push_back({u + 1, 1, &use.SBn});
        cells.push_back({u + 1, 2, &use.SA});
        cells.push_back({u + 1, 3, &use.Sst});
    }
    return ParameterSheet(std::move(headings), "%10.2f", 2, std::move(cells));
}

ParameterSheet InstallationSheet(fees::UseRows& uses) {
    GridTexts headings = EmptyGrid(fees::kUseCount + 1, fees::kInstallationCount + 1);
    headings[0][0] = Cp("ΕΙΔΟΣ ΚΤΙΡΙΟΥ Η ΧΡΗΣΗ");
    for (int k = 1; k <= fees::kInstallationCount; ++k) headings[0][k] = common::Format(" %2d", {k});
    std::vector<ParameterSheet::Cell> cells;
    for (int u = 0; u < fees::kUseCount; ++u) {
        fees::UseRecord& use = uses[u];
        headings[u + 1][0] = use.Name.text();
        // Column k is bound to SHM[k - 1], under the heading k.
        for (int k = 1; k <= fees::kInstallationCount; ++k) cells.push_back({u + 1, k, &use.SHM[k - 1]});
    }
    return ParameterSheet(std::move(headings), "%5.2f", 2, std::move(cells));
}

ParameterSheet KmSheet(fees::KmPairs& pairs, int group) {
    // Only the architectural study has a category V.
    const int categories = group == 0 ? fees::kCategoryCount : fees::kCategoryCount - 1;
    GridTexts headings = EmptyGrid(categories + 1, 3);
    headings[0] = {"KAT", Cp(" κ"), Cp(" μ")};
    static const char* const kCategoryLabels[] = {"  I", "  II", " III", " IV", "  V"};
    std::vector<ParameterSheet::Cell> cells;
    for (int c = 1; c <= categories; ++c) {
        fees::KmPair& pair = pairs[fees::KmPairIndex(group, c)];
        headings[c][0] = kCategoryLabels[c - 1];
        cells.push_back({c, 1, &pair.Kappa});
        cells.push_back({c, 2, &pair.Mu});
    }
    return ParameterSheet(std::move(headings), "%.2f", 2, std::move(cells));
}

GridTexts InstallationColumnsInfo() {
    GridTexts info = EmptyGrid(fees::kInstallationCount, 2);
    for (int k = 1; k <= fees::kInstallationCount; ++k) {
        // Column k describes catalogue study k + kFirstInstallationStudy - 1.
        const fees::StudyRecord& study = fees::StudyCatalogue()[k + fees::kFirstInstallationStudy - 1];
        info[k - 1] = {study.Name.text(), common::Format("%2d", {static_cast<int>(study.InstallationIndex)})};
    }
    return info;
}

ParameterEditor::ParameterEditor(std::vector<ParameterSheet> sheets, std::function<void()> resetTable)
    : m_sheets(std::move(sheets)), m_resetTable(std::move(resetTable)) {}

void ParameterEditor::Reset(bool fileExists) {
    m_resetTable();
    // Without a parameter file the flag is left as it was; with one, the reset must lead to a
    // write.
    if (fileExists) m_changed = true;
}

// Sheets and grids are paired by index, and the loop stops at the shorter list. The result is the
// running flag, so it is true after an earlier reset even when no cell changed.
bool ParameterEditor::Store(const std::vector<GridTexts>& grids) {
    for (std::size_t i = 0; i < m_sheets.size() && i < grids.size(); ++i)
        if (m_sheets[i].Store(grids[i])) m_changed = true;
    return m_changed;
}

ParameterEditor UseEditorA(fees::RegulationTables& tables) {
    std::vector<ParameterSheet> sheets;
    sheets.push_back(ArchitecturalStructuralSheet(tables.UseTable()));
    // The reset lambda captures tables by reference, so the editor must not outlive them.
    return ParameterEditor(std::move(sheets), [&tables] { tables.ResetUseTable(); });
}

ParameterEditor UseEditorE(fees::RegulationTables& tables) {
    std::vector<ParameterSheet> sheets;
    sheets.push_back(InstallationSheet(tables.UseTable()));
    return ParameterEditor(std::move(sheets), [&tables] { tables.ResetUseTable(); });
}

ParameterEditor KmEditor(fees::RegulationTables& tables) {
    std::vector<ParameterSheet> sheets;
    // One sheet per κμ group, all bound to the same KmTable.
    for (int group = 0; group < fees::kKmGroupCount; ++group) sheets.push_back(KmSheet(tables.KmTable(), group));
    return ParameterEditor(std::move(sheets), [&tables] { tables.ResetKmTable(); });
}

}  // namespace app
