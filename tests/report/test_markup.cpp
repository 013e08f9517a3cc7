/*
 * Checks the rules that turn a report line's code byte and body into printed runs. A code fixes
 * the run's font, colour, charset, size and indent, and some codes pair into first-line and
 * further-line cell codes. Body text is cleaned of marker bytes or split into cells at a
 * separator, while a literal mark before a byte makes it print as itself everywhere. Inputs are
 * cp1253 bytes built with Cp. The red substitute is global state, so the test that sets it
 * restores the default.
 */
#include <gtest/gtest.h>

#include "common/cp1253.h"
#include "report/markup.h"

using namespace report;
using common::Cp;

namespace {

// One row of a code's expected attributes: level indexes the indent table, and sizeRow picks which
// of the two size rows applies.
struct CodeRow {
    char code;
    FontStyles style;
    Color color;
    char sizeRow;  // 'A' or 'B'
    std::uint8_t charset;
    int level;
};

// Short aliases keep each table row on one short line.
constexpr FontStyles B = kBold, I = kItalic, U = kUnderline, S = kStrikeOut, N = kNoStyle;
constexpr std::uint8_t Gr = kGreekCharset, We = kWesternCharset, Cy = kCyrillicCharset;

// The attribute table of the codes, row by row. "Z" is a formula code and still has the
// text indent of its own (level 3), like "C", "D", "N", "Y" and "y".
// clang-format off
const CodeRow kCodeTable[] = {
    {' ', N, kBlack, 'A', Gr, 1},     {'!', N, kRed, 'A', Gr, 3},       {'#', N, kBlack, 'A', Gr, 4},
    {'%', B, kBlue, 'A', Gr, 0},      {'&', N, kBlack, 'A', Gr, 3},     {'(', N, kRed, 'A', Gr, 3},
    {')', N, kBlack, 'A', Gr, 4},     {'*', N, kBlack, 'A', Gr, 3},     {'+', B, kBlack, 'A', Gr, 3},
    {'-', S, kBlack, 'A', Gr, 3},     {'.', N, kBlack, 'A', Gr, 1},     {'0', B, kBlack, 'A', Gr, 1},
    {'1', U, kBlack, 'A', Gr, 0},     {'2', B | U, kBlack, 'A', Gr, 0}, {'3', S, kBlack, 'A', Gr, 1},
    {'4', B | U, kBlack, 'B', Gr, 0}, {'5', B | U, kBlack, 'A', Gr, 1}, {'6', B, kBlack, 'A', Gr, 3},
    {'7', B | U, kBlack, 'A', Gr, 0}, {'8', B | U, kBlack, 'A', Gr, 1}, {'9', B, kBlack, 'A', Gr, 3},
    {'<', U, kRed, 'A', Gr, 3},       {'=', U, kBlack, 'A', Gr, 1},     {'>', U, kBlack, 'A', Gr, 3},
    {'?', U, kBlack, 'A', Gr, 2},     {'C', N, kBlack, 'A', Gr, 3},     {'D', N, kBlack, 'A', Gr, 3},
    {'N', N, kBlack, 'A', Gr, 3},     {'Y', N, kBlack, 'A', Gr, 3},     {'Z', N, kBlack, 'A', Gr, 3},
    {'y', N, kBlack, 'A', Gr, 3},     {'E', U, kBlack, 'A', We, 3},     {'F', N, kBlack, 'A', We, 0},
    {'f', N, kBlack, 'A', We, 0},     {']', N, kBlack, 'A', We, 0},     {'I', I, kBlack, 'A', Gr, 3},
    {'J', I, kBlack, 'A', Gr, 3},     {'j', I, kBlack, 'A', Gr, 3},     {'K', B, kBlack, 'A', Cy, 0},
    {'M', U, kBlack, 'A', Gr, 3},     {'P', U, kBlack, 'A', Gr, 3},     {'~', U, kBlack, 'A', Gr, 3},
    {'R', N, kRed, 'A', We, 3},       {'T', N, kRed, 'A', Gr, 0},       {'t', N, kRed, 'A', Gr, 0},
    {'[', B, kBlack, 'A', We, 0},     {'^', B | U, kBlack, 'A', Gr, 3}, {'_', U, kBlack, 'A', Gr, 2},
    {'e', N, kBlack, 'A', We, 3},     {'g', N, kGray, 'A', Gr, 3},      {'i', B | I, kBlack, 'A', Gr, 3},
    {'k', N, kBlack, 'A', Cy, 0},     {'r', B, kBlack, 'A', We, 3},     {'{', B, kBlack, 'A', Gr, 0},
    // Codes outside the table take the defaults.
    {'X', N, kBlack, 'A', Gr, 0},     {'a', N, kBlack, 'A', Gr, 0},     {'|', N, kBlack, 'A', Gr, 0},
    {'$', N, kBlack, 'A', Gr, 0},     {'\xC1', N, kBlack, 'A', Gr, 0},  {'\0', N, kBlack, 'A', Gr, 0},
};
// clang-format on

}  // namespace

// Sizes depend on the code's row and a size index from 0 to 5, and the indent is the mm entry for
// the code's level. For example, '4' is in row B, so index 4 gives 14. '!' has level 3, so its
// indent is 4.
TEST(Markup, AttributesOfEveryCode) {
    const int rowA[] = {7, 8, 9, 10, 12, 10};
    const int rowB[] = {8, 10, 10, 12, 14, 10};
    const int mm[] = {0, 2, 3, 4, 5};
    for (const CodeRow& row : kCodeTable) {
        SCOPED_TRACE(std::string("code ") + row.code);
        EXPECT_EQ(CodeFontStyle(row.code), row.style);
        EXPECT_EQ(CodeFontColor(row.code), row.color);
        EXPECT_EQ(CodeCharset(row.code), row.charset);
        EXPECT_EQ(CodeIndentLevel(row.code), row.level);
        EXPECT_EQ(CodeIndent(row.code), mm[row.level]);
        for (int index = 0; index < 6; ++index) {
            EXPECT_EQ(CodeFontSize(row.code, index), row.sizeRow == 'B' ? rowB[index] : rowA[index]);
        }
    }
}

// An index outside 0 to 5 falls back to index 2, which is 9 in row A (as for '*') and 10 in row B
// (as for '4').
TEST(Markup, SizeIndexOutsideTheTableCountsAsTwo) {
    for (const int index : {-1, 6, 8, 255}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(CodeFontSize('*', index), 9);
        EXPECT_EQ(CodeFontSize('4', index), 10);
    }
}

// Each formula or column code has one code for its first line and one for every further line, and
// each such code is exactly one of the two kinds. Codes with no pair make CellCodes return false
// and count as neither.
TEST(Markup, CellCodesOfFormulaAndColumnLines) {
    struct Case {
        char code;
        char first;
        char further;
        bool formula;
    };
    const Case cases[] = {
        {'X', '>', '~', true},  {'Z', '&', '*', true},  {'x', '&', '+', true},  {'z', '(', '!', true},
        {'C', 'e', '&', false}, {'J', 'J', 'j', false}, {'K', '+', 'K', false}, {'L', '5', '7', false},
        {'S', '+', '9', false}, {'T', '!', '&', false}, {'U', '*', '*', false}, {'V', '~', '~', false},
        {'W', '~', '>', false}, {'Y', '*', '&', false}, {'k', '*', 'k', false}, {'l', '2', '2', false},
        {'s', '+', 'r', false}, {'t', '!', 'R', false}, {'u', '*', 'e', false}, {'v', '~', 'E', false},
        {'w', '~', 'E', false}, {'y', '*', 'e', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("code ") + c.code);
        CellCodePair codes;
        ASSERT_TRUE(CellCodes(c.code, codes));
        EXPECT_EQ(codes.first, c.first);
        EXPECT_EQ(codes.further, c.further);
        EXPECT_EQ(IsFormulaCode(c.code), c.formula);
        EXPECT_EQ(IsColumnCode(c.code), !c.formula);
    }
    for (const char code : {'*', '+', '_', '2', 'D', 'M', '@', 'A'}) {
        SCOPED_TRACE(std::string("code ") + code);
        CellCodePair codes;
        EXPECT_FALSE(CellCodes(code, codes));
        EXPECT_FALSE(IsFormulaCode(code));
        EXPECT_FALSE(IsColumnCode(code));
    }
}

// CodeAttributes takes the substitute directly, so these cases never touch the global setting.
// Only codes whose own colour is red take it. Gray, black and silver also add strike-out to the
// code's style, as with underlined '<'. Blue and other colours leave the style unchanged.
TEST(Markup, RedSubstitute) {
    struct Case {
        const char* name;
        char code;
        Color substitute;
        Color color;
        FontStyles style;
    };
    const Case cases[] = {
        {"none keeps red", '!', kRed, kRed, kNoStyle},
        {"gray strikes out", '!', kGray, kGray, kStrikeOut},
        {"black strikes out", '<', kBlack, kBlack, kUnderline | kStrikeOut},
        {"silver strikes out", 'T', kSilver, kSilver, kStrikeOut},
        {"blue does not", '!', kBlue, kBlue, kNoStyle},
        {"other colour", 'R', RgbColor(0, 128, 0), RgbColor(0, 128, 0), kNoStyle},
        {"black text untouched", '*', kGray, kBlack, kNoStyle},
        {"blue text untouched", '%', kBlack, kBlue, kBold},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RunAttributes a = CodeAttributes(c.code, 2, c.substitute);
        EXPECT_EQ(a.color, c.color);
        EXPECT_EQ(a.style, c.style);
    }
}

// The setting is shared by every later call, so it is set back to red to leave the default for
// other tests.
TEST(Markup, RedSubstituteIsNoneUntilSet) {
    EXPECT_EQ(RedSubstitute(), kRed);
    SetRedSubstitute(kGray);
    EXPECT_EQ(RedSubstitute(), kGray);
    SetRedSubstitute(kRed);
}

// Marker bytes inside a run become blanks but are deleted when they stand first. Backslash and bar
// are deleted everywhere. A root sign opening before a ½ turns that ½ into ^½, once per text.
TEST(Markup, CleanRunText) {
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"", ""},
        {"*", "*"},
        {" ", " "},
        {"$", ""},
        {"@", ""},
        {"&", ""},
        {"\\", ""},
        {"|", ""},
        {"\"", ""},
        {"|-", "-"},
        {"a$b&c@d`e\"f", "a b c d e f"},
        {Cp("a«b®c¶d©e"), "a b c d e"},
        {"ab\\cd|ef", "abcdef"},
        {"@\"x@`y", "xy"},               // quote markers go
        {Cp("&Α"), Cp("Α")},             // the first byte is deleted, not blanked
        {Cp("x«^2^«y"), Cp("x ^2y")},    // the exponent's end mark goes
        {Cp("x+1©y½z"), Cp("x+1y^½z")},  // the root becomes a power
        {Cp("½x©y"), Cp("½x y")},        // only when the root opens first
        {Cp("©a½©b½"), Cp("a^½ b½")},    // once per text
        {Cp("A ¬B"), Cp("A ¬B")},        // the raised hyphen stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(common::Cp1253ToUtf8(c.in));
        EXPECT_EQ(CleanRunText(c.in), c.out);
    }
}

// A line longer than one byte loses its first byte, the code, and the rest is cleaned as run text.
// A one-byte line is cleaned as it stands, so '*' stays while '$' and '|' vanish.
TEST(Markup, PlainLineTextUsesTheBodyOrTheOneByteLine) {
    struct Case {
        std::string line;
        std::string out;
    };
    const Case cases[] = {
        {"", ""},    {"*", "*"}, {" ", " "}, {"$", ""}, {"][", "["}, {Cp("*Αμοιβή &12"), Cp("Αμοιβή  12")},
        {"|-", "-"}, {"|", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(PlainLineText(c.line), c.out);
    }
}

// A body with no separator, even an empty one, gives one cell, and n separators give n+1 cells, so
// '@@' yields three empty ones. With a backslash separator every ';' is dropped except a leading
// one.
TEST(Markup, SplitCells) {
    using Cells = std::vector<std::string>;
    struct Case {
        const char* name;
        std::string body;
        char separator;
        Cells cells;
    };
    const Case cases[] = {
        {"no separator", "abc", '@', {"abc"}},
        {"empty body", "", '@', {""}},
        {"formula", "A={1+2/@[3]^0.33}=4", '@', {"A={1+2/", "[3]^0.33}=4"}},
        {"only the separator's blank goes", "a  @b @c", '@', {"a  ", "b ", "c"}},
        {"empty cells", "@@", '@', {"", "", ""}},
        {"backslash", "ab\\$cd\\*ef", '\\', {"ab", "$cd", "*ef"}},
        {"backslash loses every ;", "a;b\\c;", '\\', {"ab", "c"}},
        {"backslash after a leading ;", ";a_b\\c", '\\', {";ab", "c"}},
        {"exponent", Cp("x=2«^3^«+1"), '\xAB', {"x=2", "^3^", "+1"}},
        {"quote marker moves to the group", "a@\"b@(Ec)@d", '@', {"a", "b", "@\"(Ec)", "d"}},
        {"quote marker after the group stays", "a@(Ec)@\"d", '@', {"a", "(Ec)", "\"d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SplitCells(c.body, c.separator), c.cells);
    }
}

// Cells past the nineteenth are dropped, so the 25-number body ends at "19". With exactly nineteen
// cells, the last one holds everything after the eighteenth separator.
TEST(Markup, SplitCellsStopsAtNineteenCells) {
    std::string body;
    for (int i = 1; i <= 25; ++i) body += std::to_string(i) + "@";
    const std::vector<std::string> cells = SplitCells(body, '@');
    ASSERT_EQ(cells.size(), 19u);
    EXPECT_EQ(cells.front(), "1");
    EXPECT_EQ(cells.back(), "19");

    std::string nineteen = "1";
    for (int i = 2; i <= 19; ++i) nineteen += "@" + std::to_string(i) + "x";
    EXPECT_EQ(SplitCells(nineteen, '@').back(), "19x");  // the last cell runs to the end
}

// Every byte a user can type comes through the cleaning as typed once the composition
// has marked it, wherever it stands in a run, first byte included.
TEST(LiteralMark, EveryByteBehindTheMarkShowsAsItIs) {
    // Covers every byte from 0x20 to 0xFF, alone and between two letters, and checks that
    // LiteralBytes undoes LiteralText.
    for (int b = 0x20; b <= 0xFF; ++b) {
        const std::string typed(1, static_cast<char>(b));
        SCOPED_TRACE(b);
        EXPECT_EQ(CleanRunText(common::LiteralText(typed)), typed);
        EXPECT_EQ(CleanRunText("x" + common::LiteralText(typed) + "y"), "x" + typed + "y");
        EXPECT_EQ(LiteralBytes(common::LiteralText(typed)), typed);
    }
    // The mark goes only before marker bytes: other text stays byte for byte.
    EXPECT_EQ(common::LiteralText(Cp("Γραφείο Α, οδός Ερμού 5 (2ος)")), Cp("Γραφείο Α, οδός Ερμού 5 (2ος)"));
    const std::string L(1, kLiteralMark);
    // «, @, backslash and the mark itself each get a mark before them, while Α and » do not.
    EXPECT_EQ(common::LiteralText(Cp("«Α»@\\") + L), L + Cp("«Α»") + L + "@" + L + "\\" + L + L);
}

// A mark hides the byte after it from cleaning, cell splitting and searching alike. A doubled mark
// is a literal mark, so the byte after the pair counts as a marker again.
TEST(LiteralMark, MarkedBytesAreNoMarkersForAnyReader) {
    const std::string L(1, kLiteralMark);
    struct Case {
        const char* name;
        std::string in;
        std::string clean;
    };
    const Case cases[] = {
        {"exponent", Cp("a") + L + Cp("«^2^") + L + Cp("«"), Cp("a«^2^«")},
        {"root", L + Cp("©2024") + L + Cp("½"), Cp("©2024½")},
        {"root marker of the format still works", Cp("©x") + L + Cp("½y½"), Cp("x½y^½")},
        {"cells and amounts", "x" + L + "@y" + L + "&z", "x@y&z"},
        {"quote marker", "a" + L + "@" + L + "\"b", "a@\"b"},
        {"a marked mark", "a" + L + L + "b", "a" + L + "b"},
        {"unmarked markers around marked ones", "a@" + L + "@b&", "a @b "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CleanRunText(c.in), c.clean);
    }

    using Cells = std::vector<std::string>;
    EXPECT_EQ(SplitCells("a" + L + "@b@c", '@'), (Cells{"a" + L + "@b", "c"}));
    EXPECT_EQ(SplitCells("C:" + L + "\\x\\$y", '\\'), (Cells{"C:" + L + "\\x", "$y"}));
    EXPECT_EQ(SplitCells("a" + L + Cp("«^2^«"), '\xAB'), (Cells{"a" + L + Cp("«^2^"), ""}));
    EXPECT_EQ(SplitCells(L + "@\"(Ea@(Eb", '@'), (Cells{L + "@\"(Ea", "(Eb"}));  // no quote marker moves

    // FindMarkup skips marked matches: in a, mark, @, b, @ the marked @ is at 2, so the answer is
    // 4. With a doubled mark at 1 and 2, the @ at 3 is unmarked.
    EXPECT_EQ(FindMarkup("a" + L + "@b@", "@"), 4u);
    EXPECT_EQ(FindMarkup("a" + L + "|^|^", "|^"), 4u);
    EXPECT_EQ(FindMarkup("|" + L + "^", "|^"), std::string::npos);
    EXPECT_EQ(FindMarkup("a" + L + L + "@", "@"), 3u);  // the mark before it was itself marked
    EXPECT_EQ(FindFirstMarkupOf(L + "@" + L + "&x&", "@&"), 5u);
    // IsLiteralAt is true for the mark and for the byte it marks, but false at 3 because the mark
    // at 2 was itself marked.
    EXPECT_TRUE(IsLiteralAt("a" + L + "@", 1));
    EXPECT_TRUE(IsLiteralAt("a" + L + "@", 2));
    EXPECT_FALSE(IsLiteralAt("a" + L + L + "@", 3));
    // Five bytes show as three: a, the marked @ and the marked mark.
    EXPECT_EQ(DisplayLength("a" + L + "@" + L + L), 3u);
    EXPECT_EQ(WithoutMarker("a@b" + L + "@c", "@"), "ab" + L + "@c");
}

// A run is the text between a '{' and its '}'. An unclosed run gives nothing, and a stray '}' or
// empty braces are skipped.
TEST(Markup, DollarRunsAreTheTextsBetweenBraces) {
    struct Case {
        const char* text;
        std::vector<std::string> runs;
    };
    const Case cases[] = {
        {"{+a}{*b}", {"+a", "*b"}},
        {"}{}{+a}{*}", {"+a", "*"}},  // a stray "}" and an empty run are passed over
        {"{a{b}c}", {"a{b", "b c"}},  // an inner "{" opens the next run over the used brace
        {"{+a", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DollarRuns(c.text), c.runs);
    }
}
