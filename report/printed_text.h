#pragma once
// What the bytes of a label show on paper. A label's bytes are read in the code
// page of its font's character set, as the Windows printer driver read them:
// Greek and default (cp1253), Western (cp1252), Cyrillic (cp1251), and the Symbol
// font's own encoding, whose letters are Greek and whose upper half holds the
// mathematical signs (0xD6 the radical, 0xA5 infinity, 0xE5 the sum).
#include <string>
#include <string_view>

#include "report/band.h"

namespace report {

// "Symbol", letter case ignored.
bool IsSymbolFont(std::string_view fontName);

char32_t PrintedCodePoint(unsigned char byte, const LabelFont& font);

// The label's text as it prints, in UTF-8.
std::string PrintedTextUtf8(std::string_view bytes, const LabelFont& font);

}  // namespace report
