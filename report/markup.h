#pragma once
// The report line markup: what a line or run code stands for, and how marked-up
// text becomes display text. Texts are cp1253 byte strings.
//
// A line's first byte is its code, the rest its body; a one-byte line is both.
// Inline markers (cp1253 bytes): "«^" ... "^«" an exponent, "©" ... "½" a square
// root, "®" infinity, "¶" a sum, "@" a cell separator in formula and column lines,
// "\" a cell separator with sub-codes, "&" before amounts.
//
// A byte after the literal mark (common::kLiteralMark) is plain text, never a
// marker, and the mark itself never shows: the composition puts the mark before
// the marker bytes of the project's names. Every reader of the markup honours it:
// the cleaning, the cell splitting, the rich-text rendering and the page composer.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/markup_literal.h"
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

// Reading markup that may hold literal bytes. Positions are those of the text as it
// stands, marks included. A reader looks for every marker (cells, runs, roots,
// exponents, the Symbol-font signs, the raised hyphen, quote markers) with these,
// never with a plain find, and takes a piece's printed bytes with LiteralBytes.
using common::kLiteralMark;
// Where the marker (one byte or several) first stands at or after from, not counting
// literal bytes or marks; npos when nowhere.
std::size_t FindMarkup(std::string_view text, std::string_view marker, std::size_t from = 0);
// The first byte at or after from that is one of the given markers and not literal.
std::size_t FindFirstMarkupOf(std::string_view text, std::string_view markers, std::size_t from = 0);
// Whether the byte at pos is plain text by a mark before it, or is a mark itself.
bool IsLiteralAt(std::string_view text, std::size_t pos);
// The bytes as printed once every marker of a piece has been dealt with: each mark
// dropped, the byte after it kept.
std::string LiteralBytes(std::string_view text);
// Bytes the line shows at most (every mark left out): what the length limit counts.
std::size_t DisplayLength(std::string_view text);
// The text without the marker (one byte or several) wherever it is not literal.
std::string WithoutMarker(std::string_view text, std::string_view marker);

// Display text of a run: markers cleaned away, literal bytes as they are.
std::string CleanRunText(std::string_view text);
// CleanRunText of the body, or of the line itself when it is one byte long.
std::string PlainLineText(std::string_view line);
// The cells of a body cut at the separator; at most kMaxCells. Literal bytes stay
// marked in the cells (a literal separator cuts nothing), for the cleaning after.
std::vector<std::string> SplitCells(std::string_view body, char separator);

// The runs of a "$$" line, given the text after "$$": each the text between a "{" and
// the next "}", its first byte the run code. A "}" with no "{" before it and an empty
// run (no code to take attributes from) are passed over.
std::vector<std::string> DollarRuns(std::string_view text);

}  // namespace report
