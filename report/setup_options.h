#pragma once
// How the report setup dialogs show the packed page settings and write them back:
// the error colour, two-sided printing, the yes/no options kept as integers and
// the report font's size index.
#include <cstdint>

#include "report/graphic_values.h"

namespace report {

// The error colour: RepInt3 above 1000 is a colour plus 1000; anything else is red.
struct ErrorColorShown {
    TColor color = clRed;
    std::int32_t setting = 0;  // RepInt3 as it stands after showing: white is turned back to 0
};
ErrorColorShown ErrorColorFromSetting(std::int32_t repInt3);
// White (which would print nothing) is kept as red; red as 0.
std::int32_t ErrorColorSetting(TColor color);

// Two-sided printing: 0 one-sided, 1 the printer's own two-sided setting, 2 and 3
// the printer's duplex codes. The dialog shows a box and a number 0..2.
struct DuplexControls {
    bool ticked = false;
    int number = 0;
    bool operator==(const DuplexControls&) const = default;
};
DuplexControls DuplexToControls(std::uint8_t duplex);
std::uint8_t DuplexFromControls(DuplexControls controls);

// The options kept as "0 when ticked": the contents page (0 wanted, 7 not), the
// regulation references in plain text (RepInt1) and at the right edge (RepInt4).
inline bool TickedWhenZero(std::int32_t value) {
    return value == 0;
}
inline std::int32_t ZeroWhenTicked(bool ticked, std::int32_t otherwise) {
    return ticked ? 0 : otherwise;
}
inline bool ContentsTicked(std::uint8_t contentsFlag) {
    return contentsFlag != 7;
}
inline std::uint8_t ContentsFlag(bool ticked) {
    return ticked ? 0 : 7;
}

// The closing summary of the fee report (the buildings' totals, the project's total
// in figures and words): wanted unless bit 0 of RepInt5 is set, so older settings
// files, which hold 0 there, keep it. The other bits stay as they are.
inline bool FeeSummaryWanted(std::int32_t repInt5) {
    return (repInt5 & 1) == 0;
}
inline std::int32_t WithFeeSummary(std::int32_t repInt5, bool wanted) {
    return wanted ? (repInt5 & ~std::int32_t{1}) : (repInt5 | 1);
}

// The size index of the report font for a point size chosen in a font dialog:
// 8 points gives 1, less gives 0, more gives 2.
int SizeIndexForPoints(int points);

}  // namespace report
