#pragma once
// Turns a report line list into the RTF document that the report window shows.
#include <span>
#include <string>
#include <string_view>

#include "report/markup.h"

namespace report {

// Five spaces open every paragraph: the rich text's only margin (the indent of a
// code shows on paper, not here).
inline constexpr std::string_view kMarginSpaces = "     ";

// The RTF of all lines. sizeIndex picks the point sizes (outside 0..5 it counts as 2);
// extraIndent only adds to the indent level, which the rich text does not show.
// fontName (cp1253) serves the whole document; every red run takes redSubstitute
// unless that is red itself.
std::string RenderReportLines(std::span<const std::string> lines, std::string_view fontName, int sizeIndex,
                              int extraIndent, Color redSubstitute = RedSubstitute());

}  // namespace report
