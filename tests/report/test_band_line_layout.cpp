// One report line laid out as labels: segments, cells, formula signs, red text.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/report/band_fixture.h"

using namespace report;
using common::Cp;
using report::testing::BandFixture;
using report::testing::Utf8;

namespace {

using LineLayout = BandFixture;

// Tolerance for positions built from sums of doubles.
constexpr double kNear = 1e-9;

// The defaults describe a plain black Courier New label, so a case lists only what differs.
struct ExpectedLabel {
    std::string text;  // cp1253, or Symbol-font bytes
    double left, top, size;
    FontStyles style = kNoStyle;
    std::string font = "Courier New";
    Color color = kBlack;
};

struct LineCase {
    const char* name;
    std::string line;  // cp1253
    std::vector<ExpectedLabel> labels;
    // Copied into reportFont before each case; for example, 10 moves plain text to top 1 in the
    // expected labels.
    double fontSize = 8;  // of the report font
};

// Labels are compared in order. Each byte is 2 mm wide, and the width may count the full text or
// stop at its last non-blank: a text of "b " may be 2 mm or 4 mm, and a lone " " may be 0 mm or 2
// mm.
void ExpectLabels(const std::vector<BandLabel>& actual, const std::vector<ExpectedLabel>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const BandLabel& a = actual[i];
        const ExpectedLabel& e = expected[i];
        SCOPED_TRACE("label " + std::to_string(i) + " [" + Utf8(a.text) + "]");
        EXPECT_EQ(a.text, e.text);
        EXPECT_NEAR(a.left, e.left, kNear);
        EXPECT_NEAR(a.top, e.top, kNear);
        EXPECT_EQ(a.font.size, e.size);
        EXPECT_EQ(a.font.style, e.style);
        EXPECT_EQ(a.font.name, e.font);
        EXPECT_EQ(a.color, e.color);
        // Blanks where a line continues on the next row take no width.
        const std::size_t ink = a.text.find_last_not_of(' ');
        const double inkWidth = 2.0 * static_cast<double>(ink == std::string::npos ? 0 : ink + 1);
        if (std::abs(a.width - inkWidth) > kNear) {
            EXPECT_NEAR(a.width, 2.0 * static_cast<double>(a.text.size()), kNear);
        }
    }
}

}  // namespace

// A line alone in a report, at 4 mm line distance: its text starts 2 mm below the band top;
// every byte is 2 mm wide; the text edge is 180 mm wide.
TEST_F(LineLayout, LabelsOfOneLine) {
    // One byte each, drawn in the Symbol font.
    const std::string root = std::string(1, '\xD6'), infinity = std::string(1, '\xA5'), sum = std::string(1, '\xE5');
    // Worked positions: "Αμοιβή=1.000,00" is 15 bytes, so " €" starts at 4+30=34. " 123" ends 2 mm
    // inside the 180 mm edge, so it starts at 178-8=170. Ten b's from 164 would end at 184, past
    // 180, so they go to the next row, 4 mm lower at top 6.
    const LineCase cases[] = {
        {"plain text is indented by its code", Cp("*Αμοιβή"), {{Cp("Αμοιβή"), 4, 2, 8}}},
        {"an amount after \"&\" follows the text, in the plain size",
         Cp("*Αμοιβή=1.000,00&€"),
         {{Cp("Αμοιβή=1.000,00"), 4, 1, 10}, {Cp(" €"), 34, 1, 10}},
         10},
        {"a cell after \"@\" is bold and 8 points",
         Cp("+Σύνολο@12"),
         {{Cp("Σύνολο"), 4, 1, 10, kBold}, {" 12", 16, 2, 8, kBold}},
         10},
        {"an amount after \"&\" with a quote ends 2 mm inside the text edge",
         Cp("*Σύνολο&\"123"),
         {{Cp("Σύνολο"), 4, 2, 8}, {" 123", 170, 2, 8}}},
        {"a cell that would run past the text edge continues on the next row, indented",
         "*" + std::string(80, 'a') + "&bbbbbbbbbb",
         {{std::string(80, 'a'), 4, 2, 8}, {" ", 164, 2, 8}, {"bbbbbbbbbb", 9, 6, 8}}},
        {"a cell after a right-aligned amount goes to the next row", "Z\"12@b", {{"12", 174, 2, 8}, {"b", 60, 6, 8}}},
        {"sub-codes after \"\\\" choose each cell's code",
         "+ab\\$cd\\*ef\\[gh\\|ij\\!kl",
         {{"ab", 4, 2, 8, kBold},
          {"cd", 8, 2, 8, kBold},
          {"ef", 12, 2, 8},
          {"gh", 16, 2, 8, kBold},
          {"ij", 20, 2, 8},
          {"kl", 24, 2, 8, kNoStyle, "Courier New", kRed}}},
        {"\"P\" loses its first \"@\" and prints as \"~\"", "Pab@cd", {{"abcd", 4, 2, 8, kUnderline}}},
        {"\"I*\" is small Arial italic", "I*abc", {{" abc", 4, 2, 8, kItalic, "Arial"}}},
        {"\"O\" prints nothing", "Oabc", {}},
        {"an error line drops page and bar marks", "!a$b|c", {{"abc", 4, 2, 8, kNoStyle, "Courier New", kRed}}},
        {"column cells each take their own code's indent",
         "Uab@x@\"(y)",
         {{"ab", 4, 2, 8}, {"x", 12, 2, 8}, {"(y)", 14, 2, 8}}},
        {"a raised hyphen before the byte after \"\xAC\"",
         Cp("*a¬bc"),
         {{"a", 4, 2, 8}, {"-", 6, 0.4, 8}, {"b", 8, 2, 8}, {"c", 10, 2, 8}}},
        {"an exponent is a raised Arial label right after its base",
         Cp("*x=2«^3^«+1"),
         {{"x=2", 4, 2, 8}, {"3", 10, 1.2, 6, kNoStyle, "Arial"}, {"+1", 12, 2, 8}}},
        {"a root sign stands before the text",
         Cp("*A=©x+1½"),
         {{"A=", 4, 2, 8}, {root, 8, 2, 8, kNoStyle, "Symbol"}, {"x+1", 10, 2, 8}}},
        {"a text naming the maker keeps its copyright sign",
         Cp("*Copyright © Kelta"),
         {{Cp("Copyright © Kelta"), 4, 2, 8}}},
        {"infinity, its letters dropped",
         Cp("*a®oob"),
         {{"a", 4, 2, 8}, {infinity, 6, 2, 8, kNoStyle, "Symbol"}, {"b", 8, 2, 8}}},
        {"a sum, its letters dropped",
         Cp("*aSum¶i=1"),
         {{"a", 4, 2, 8}, {sum, 6, 2, 8, kNoStyle, "Symbol"}, {"i=1", 8, 2, 8}}},
        {"runs of a \"$$\" line follow one another",
         Cp("$${+Σύνολο }{*123}"),
         {{Cp("Σύνολο "), 4, 2, 8, kBold}, {"123", 18, 2, 8}}},
        {"a formula without \"@\" prints as it stands", Cp("XΑ=1+2^0.33"), {{Cp("Α=1+2^0.33"), 0, 2, 8}}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        reportFont.size = c.fontSize;
        ExpectLabels(Labels({Utf8(c.line)}), c.labels);
    }
}

TEST_F(LineLayout, CubeRootFormulaDrawsTheSignBeforeItsSecondCell) {
    // The sign sits where the second cell begins, 4+7 bytes×2 mm=18. Its top is 2-0.3×4=0.8, and
    // its size is 1.5×4 mm=6.
    const std::vector<Band> bands = Build({"XΑ={1+2/@[3]^0.33}=4"});
    ASSERT_EQ(bands.size(), 2u);
    ExpectLabels(bands[1].labels, {{Cp("Α={1+2/"), 4, 2, 8}, {"  [3]}=4", 22, 2, 8}});
    ASSERT_EQ(bands[1].pictures.size(), 1u);
    const BandPicture& sign = bands[1].pictures[0];
    EXPECT_EQ(sign.name, kCubeRootPicture);
    EXPECT_DOUBLE_EQ(sign.left, 18);  // where the second cell begins
    EXPECT_DOUBLE_EQ(sign.top, 2 - 0.3 * 4);
    EXPECT_DOUBLE_EQ(sign.width, 6);  // 1.5 label heights
    EXPECT_DOUBLE_EQ(sign.height, 6);
    EXPECT_TRUE(sign.stretch);
    EXPECT_TRUE(sign.transparent);

    // A formula with no "@" has no second cell, so no sign is drawn.
    EXPECT_TRUE(Build({"XΑ=1+2^0.33"})[1].pictures.empty());
}

TEST_F(LineLayout, RedTextFollowsThePrintSettingAndTheSubstitute) {
    struct Case {
        const char* line;
        bool redIfRed, struckIfRed;
        Color substitute;
        Color color;
        FontStyles style;
    };
    // The table expects the following. With redIfRed off, the label prints black, and a gray
    // substitute still adds strike-out. With it on, the substitute colour is used, and gray,
    // silver or black also add strike-out. "<" adds underline, and "%" stays blue and bold
    // whatever the settings.
    const Case cases[] = {
        {"!Λάθος", true, false, kRed, kRed, kNoStyle},
        {"!Λάθος", false, false, kRed, kBlack, kNoStyle},
        {"!Λάθος", true, false, kGray, kGray, kStrikeOut},
        {"!Λάθος", true, false, kSilver, kSilver, kStrikeOut},
        {"!Λάθος", true, false, kBlack, kBlack, kStrikeOut},
        {"!Λάθος", true, false, kBlue, kBlue, kNoStyle},
        {"!Λάθος", false, false, kGray, kBlack, kStrikeOut},
        {"!Λάθος", true, true, kRed, kRed, kStrikeOut},
        {"<Λάθος", true, false, kGray, kGray, kUnderline | kStrikeOut},
        {"<Λάθος", true, true, kRed, kRed, kStrikeOut},
        {"%Μπλε", false, true, kGray, kBlue, kBold},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.line) + " redIfRed " + std::to_string(c.redIfRed) + " struck " +
                     std::to_string(c.struckIfRed) + " substitute " + std::to_string(c.substitute));
        // Both flags stay set on the composer between cases, so each case sets both.
        composer.QRLabelRedifRed = c.redIfRed;
        composer.QRLabelStrictedifRed = c.struckIfRed;
        const std::vector<BandLabel> labels = Labels({c.line}, c.substitute);
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0].color, c.color);
        EXPECT_EQ(labels[0].font.style, c.style);
    }
}

// After "|=", the "*" and "_" runs drop to 7 points while the "+" run keeps 8.
TEST_F(LineLayout, DenserBandsPrintPlainRunsSmaller) {
    const std::vector<Band> bands = Build({"*a", "_b", "+c", "|="});
    ASSERT_EQ(bands[1].labels.size(), 3u);
    EXPECT_EQ(bands[1].labels[0].font.size, 7);
    EXPECT_EQ(bands[1].labels[1].font.size, 7);
    EXPECT_EQ(bands[1].labels[2].font.size, 8);
    for (const BandLabel& label : bands[1].labels) EXPECT_TRUE(label.transparent);
}

// Lines made of markers in every order: each lays out without fault, its labels on the band.
// Regression: the project's names were read as markup on paper as in the rich text:
// "«" began an exponent, "&" and "@" cut cells, "©" drew a radical sign.
TEST_F(LineLayout, MarkedNamesPrintAsTyped) {
    // Each name is full of characters that work as markup, placed after three different prefixes.
    const std::string names[] = {Cp("Έργο «Κτίριο Α»"),
                                 "x@y@z",
                                 Cp("C:\\Μελέτες\\2024"),
                                 Cp("©2024½"),
                                 Cp("Α & Β $1 |^ \"Γ\" `Δ` {Ε} ®oo ¶Sum ¬x ^«2^« @\"(E -x-"),
                                 "a" + std::string(1, kLiteralMark)};
    for (const std::string& prefix : {Cp("+ ΕΡΓΟ : "), Cp("+        "), Cp("+ ΤΕΧΝΙΚΟ ΓΡΑΦΕΙΟ : ")}) {
        for (const std::string& name : names) {
            SCOPED_TRACE(Utf8(prefix + name));
            // LiteralText marks the name to be printed as typed. The label must be the prefix
            // without its code byte, followed by the name unchanged, in one bold Courier New
            // label.
            const std::vector<BandLabel> labels = Labels({Utf8(prefix + common::LiteralText(name))});
            ASSERT_EQ(labels.size(), 1u);
            EXPECT_EQ(Utf8(labels[0].text), Utf8(prefix.substr(1) + name));
            EXPECT_EQ(labels[0].font.name, "Courier New");
            EXPECT_EQ(labels[0].font.style, kBold);
        }
    }
}

TEST_F(LineLayout, AnyMixOfMarkersLaysOut) {
    // The fixed seed makes the 20000 lines the same on every run, so a failure repeats. The shift
    // by 16 drops the low bits, which repeat after short cycles. Line lengths run from 1 to 12.
    const std::string alphabet = "@&\\$|{}^\"`(-!*XxKOIDP~ a\xAB\xA9\xBD\xAE\xB6\xAC\xD8\x01\xAA";
    std::uint32_t state = 12345;
    const auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return state >> 16;
    };
    std::vector<std::string> lines;
    for (int n = 0; n < 20000; ++n) {
        std::string line;
        const std::size_t length = 1 + next() % 12;
        for (std::size_t i = 0; i < length; ++i) line += alphabet[next() % alphabet.size()];
        lines.push_back(line);
    }
    composer.StartReport();
    composer.AddReportLines(lines, 1);
    const std::vector<Band> bands = composer.BuildBands(reportFont, 4, measure);
    ASSERT_EQ(bands.size(), static_cast<std::size_t>(composer.NumberofBands()));
    for (std::size_t k = 0; k < bands.size(); ++k) {
        const int lineCount = composer.bandStart(static_cast<int>(k) + 1) - composer.bandStart(static_cast<int>(k));
        for (const BandLabel& label : bands[k].labels) {
            EXPECT_FALSE(label.text.empty());
            EXPECT_GE(label.left, 0);
            // However the markers fall, every label must stay within the page width and on a line
            // of its own band.
            EXPECT_LE(label.left + label.width, composer.QReportpageWidthMM)
                << Utf8(label.text) << " in " << Utf8(composer.bandLines()[composer.bandStart(k) + label.line]);
            EXPECT_GE(label.line, 0);
            EXPECT_LT(label.line, lineCount);
        }
    }
}
