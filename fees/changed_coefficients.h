#pragma once
// Coefficients whose value differs from the program's built-in regulation value
// (changed in the parameter tables): the mark after such a coefficient where the
// report prints it, and the list of them the report closes with.
#include <string>
#include <string_view>
#include <vector>

#include "fees/tables.h"

namespace fees {

inline constexpr char kChangedMark = '*';

// Puts the mark after the number that follows the first `label` at or after `from`
// in the line (cp1253), or after `unit` when the number is followed by it. A line
// without the label stays as it is. Returns where the search may go on.
std::size_t MarkNumberAfter(std::string& line, std::string_view label, std::string_view unit = {},
                            std::size_t from = 0);

struct ChangedCoefficient {
    std::string name;      // cp1253: "κ", "ΤΑο", "ΣΗΜ"
    std::string where;     // cp1253: "Κτίριο 1, ΑΡΧΙΤΕΚΤΟΝΙΚΗ ΜΕΛΕΤΗ, κατηγορία III"
    long double used = 0;  // as the report's formulas take it
    long double regulation = 0;
    bool operator==(const ChangedCoefficient&) const = default;
};

// Adds the entry unless the same coefficient at the same place is listed.
void AddChangedCoefficient(std::vector<ChangedCoefficient>& list, ChangedCoefficient entry);

// The built-in use row a building's use stands for: the row of the same name in the
// built-in table, else the row at its place (u, 0..50).
const UseRecord& RegulationUse(const UseRecord& use, int u);
// The built-in κ and μ of a κμ group and category.
const KmPair& RegulationKm(int group, int category);

// A coefficient as the note prints it: the decimal it stands for, without trailing zeros.
std::string CoefficientText(long double value);

}  // namespace fees
