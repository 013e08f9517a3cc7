#pragma once
// The report line markup: what a line or run code stands for, and how marked-up
// text becomes display text. Texts are cp1253 byte strings.
//
// A line's first byte is its code, the rest its body; a one-byte line is both.
// Inline markers (cp1253 bytes): "«^" ... "^«" an exponent, "©" ... "½" a square
// root, "®" infinity, "¶" a sum, "@" a cell separator in formula and column lines,
// "\" a cell separator with sub-codes, "&" before amounts.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "report/rich_text.h"

namespace report {

// Marker bytes of the markup.
inline constexpr char kExponentMark = '\xAB';  // «
inline constexpr char kRootOpen = '\xA9';      // ©
inline constexpr char kRootClose = '\xBD';     // ½
inline constexpr char kInfinityMark = '\xAE';  // ®
inline constexpr char kSumMark = '\xB6';       // ¶
inline constexpr char kRaisedHyphen = '\xAC';  // ¬
inline constexpr std::string_view kQuoteMarker = "@\"";
inline constexpr std::string_view kBackQuoteMarker = "@`";

// Lines longer than this are left out of the rich text (they still print).
inline constexpr std::size_t kMaxRichTextLine = 121;
// SplitCells cuts at most this many cells.
inline constexpr int kMaxCells = 19;

FontStyles CodeFontStyle(char code);
Color CodeFontColor(char code);
// Points. A size index outside 0..5 counts as 2.
int CodeFontSize(char code, int sizeIndex);
std::uint8_t CodeCharset(char code);
// Indent level 0..4 of the code.
int CodeIndentLevel(char code);
// Millimetres on the printed page, from the indent level.
int CodeIndent(char code);
inline constexpr int kIndentTable[5] = {0, 2, 3, 4, 5};

struct CellCodePair {
    char first = 0;    // the code of the first cell
    char further = 0;  // the code of every further cell
};
// The cell codes of a formula or column line code; false for any other code.
bool CellCodes(char code, CellCodePair& codes);
bool IsFormulaCode(char code);  // "X", "Z", "x", "z"
bool IsColumnCode(char code);   // the other codes with cell codes

// The colour that replaces red in report text, engine-wide; red means none.
Color RedSubstitute();
void SetRedSubstitute(Color color);

struct RunAttributes {
    FontStyles style = kNoStyle;
    Color color = kBlack;
    int size = 0;  // points
    std::uint8_t charset = kGreekCharset;
};
// The colour and style of a red code under a substitute: the substitute colour, struck
// out too when it is black, gray or silver so that error text stays distinguishable.
void ApplyRedSubstitute(RunAttributes& attributes, Color substitute);
// Every attribute of a code, with the substitute applied.
RunAttributes CodeAttributes(char code, int sizeIndex, Color substitute);

// Display text of a run.
std::string CleanRunText(std::string_view text);
// CleanRunText of the body, or of the line itself when it is one byte long.
std::string PlainLineText(std::string_view line);
// The cells of a body cut at the separator; at most kMaxCells.
std::vector<std::string> SplitCells(std::string_view body, char separator);

}  // namespace report
