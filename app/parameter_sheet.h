#pragma once
// What the parameter dialogs do with the regulation's editable tables, without a
// window: the texts of their grids, the reading of the cells back into the tables,
// the change flag that decides whether the parameter file is written, and the reset
// to the built-in values.
//
// A grid is a table of texts indexed [row][column]: row 0 holds the headings,
// column 0 the row names, the other cells the numbers (cp1253 throughout).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "fees/tables.h"

namespace app {

using GridTexts = std::vector<std::vector<std::string>>;

// Differences up to this much are not changes: a value shown with two decimals
// and read back unchanged must not make the dialog write its file.
inline constexpr double kChangeThreshold = 0.0005;

// One number cell read back.
struct CellReading {
    float value = 0;       // what the table takes
    bool changed = false;  // differs from the previous value by more than kChangeThreshold
    bool isNumber = true;  // the text is a number as it stands (blanks aside)
    bool inBounds = true;  // the number is one a parameter file may hold (fees::IsParameterValue)
};

// The cell text read as every typed number is (common::ReadTypedNumber) and held
// as a 32-bit float. A text that is no number (letters, an empty cell, "-", "12a") keeps
// the current value, and so does a number a parameter file may not hold (negative,
// or above fees::kLargestParameterValue): it would make fees that are no fees.
CellReading ReadParameterCell(std::string_view text, float current);

// The status line of an edited cell: what the cell held, what its text reads as,
// and, for a text that is no number, that it is none.
std::string CellStatusText(std::string_view rowName, std::string_view columnName, std::string_view text, float previous,
                           const CellReading& reading, int decimals);

// The number cells of one grid, each bound to the table value it shows.
class ParameterSheet {
public:
    struct Cell {
        int row = 0;
        int column = 0;
        float* value = nullptr;
    };

    // headings: the full grid with row 0 and column 0 filled; format: the printf
    // format of every number cell ("%10.2f"); decimals: what that format shows.
    ParameterSheet(GridTexts headings, std::string format, int decimals, std::vector<Cell> cells);

    int rowCount() const { return static_cast<int>(m_headings.size()); }
    int columnCount() const { return m_headings.empty() ? 0 : static_cast<int>(m_headings[0].size()); }
    int decimals() const { return m_decimals; }
    // The number cell at (row, column); null for headings, names and cells outside the grid.
    const Cell* cellAt(int row, int column) const;

    // The grid as the table holds it now.
    GridTexts Fill() const;
    std::string FormatValue(float value) const;
    // Reads every number cell of texts into the table; true when one changed by
    // more than kChangeThreshold. Cells missing from texts keep their values.
    bool Store(const GridTexts& texts) const;

private:
    GridTexts m_headings;
    std::string m_format;
    int m_decimals;
    std::vector<Cell> m_cells;
};

// ΣΒν, ΣΑ and Σστ of the 51 uses: 52 rows, 4 columns, "%10.2f".
ParameterSheet ArchitecturalStructuralSheet(fees::UseRows& uses);
// ΣΗΜ 1..20 of the 51 uses: 52 rows, 21 columns, "%5.2f".
ParameterSheet InstallationSheet(fees::UseRows& uses);
// κ and μ of one group, "%.2f": group 0 (architectural) categories I..V in 6 rows,
// groups 1 and 2 (structural, installations) I..IV in 5 rows; their category V
// pairs are not in the grid and stay as they are.
ParameterSheet KmSheet(fees::KmPairs& pairs, int group);

// The installation studies with their column numbers in the grid of ΣΗΜ: row k - 1
// holds the name of study k + 6 and k as "%2d" (cp1253).
GridTexts InstallationColumnsInfo();

// One parameter dialog's editing: its grids, its change flag, its reset.
class ParameterEditor {
public:
    ParameterEditor(std::vector<ParameterSheet> sheets, std::function<void()> resetTable);

    int sheetCount() const { return static_cast<int>(m_sheets.size()); }
    const ParameterSheet& sheet(int index) const { return m_sheets[index]; }

    // A value was changed or reset since the dialog opened.
    bool Changed() const { return m_changed; }
    // The built-in values into the table. When the parameter file exists it must
    // then be written, so that the next start does not bring the old values back.
    void Reset(bool fileExists);
    // Reads the grids (one per sheet, in order) into the table; returns Changed.
    bool Store(const std::vector<GridTexts>& grids);

private:
    std::vector<ParameterSheet> m_sheets;
    std::function<void()> m_resetTable;
    bool m_changed = false;
};

ParameterEditor UseEditorA(fees::RegulationTables& tables);
ParameterEditor UseEditorE(fees::RegulationTables& tables);
ParameterEditor KmEditor(fees::RegulationTables& tables);

}  // namespace app
