/*
 * Marks and lists coefficients that differ from the built-in regulation values. The built-in
 * tables are built once, on first use, and looked up by use name or by κμ group and category. A
 * report line gets kChangedMark after a number, and the list of changes keeps each name and place
 * once.
 */
#include "fees/changed_coefficients.h"

#include <algorithm>
#include <cctype>

#include "common/report_format.h"

namespace fees {
namespace {

const RegulationTables& BuiltInTables() {
    static const RegulationTables tables;
    return tables;
}

bool IsNumberByte(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-';
}

}  // namespace

std::size_t MarkNumberAfter(std::string& line, std::string_view label, std::string_view unit, std::size_t from) {
    const std::size_t found = line.find(label, from);
    // No label: returns the line's size, so a search that goes on from there finds nothing.
    if (found == std::string::npos) return line.size();
    std::size_t pos = found + label.size();
    while (pos < line.size() && line[pos] == ' ') ++pos;
    while (pos < line.size() && IsNumberByte(line[pos])) ++pos;
    if (!unit.empty() && line.compare(pos, unit.size(), unit) == 0) pos += unit.size();
    line.insert(pos, 1, kChangedMark);
    return pos + 1;
}

void AddChangedCoefficient(std::vector<ChangedCoefficient>& list, ChangedCoefficient entry) {
    const auto same = [&](const ChangedCoefficient& c) { return c.name == entry.name && c.where == entry.where; };
    if (std::none_of(list.begin(), list.end(), same)) list.push_back(std::move(entry));
}

const UseRecord& RegulationUse(const UseRecord& use, int u) {
    const UseRows& rows = BuiltInTables().UseTable();
    for (const UseRecord& row : rows)
        if (row.Name.text() == use.Name.text()) return row;
    // No row of that name: the row at the same place, with u clamped to 0..kUseCount-1.
    return rows[static_cast<std::size_t>(std::clamp(u, 0, kUseCount - 1))];
}

const KmPair& RegulationKm(int group, int category) {
    return BuiltInTables().KmTable()[static_cast<std::size_t>(KmPairIndex(group, category))];
}

std::string CoefficientText(long double value) {
    std::string text = common::FormatFixed(value, 6);
    // Zeros are trimmed only after a decimal point, so 100 keeps its zeros; 1.250000 becomes 1.25
    // and 2.000000 becomes 2.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

}  // namespace fees
