/*
 * Checks RenderReportLines, which turns report lines (cp1253 bytes, each led by a one-byte line
 * code) into RTF text. Two tests compare the whole RTF string. The rest parse the output back with
 * ReadWrittenRtf and check each paragraph's runs against what CodeAttributes gives for the
 * expected code, at the same size index and red substitute. Every paragraph opens with a
 * five-blank margin run, which ExpectParagraph checks apart from the text runs. Further tests
 * cover sizes by index, the red substitute (passed in and engine-wide), RTF syntax inside
 * exponents, and literal-marked names that must stay text.
 */
#include <gtest/gtest.h>

#include "common/cp1253.h"
#include "report/render_report_lines.h"
#include "tests/report/writer_rtf_runs.h"

using namespace report;
using common::Cp;
using report::testing::ReadWrittenRtf;
using report::testing::WrittenDocument;
using report::testing::WrittenParagraph;

namespace {

// Index 8 lies outside 0..5, so it counts as 2; SizesAndTheExtraIndent shows that this gives 19
// half-points for '*' text.
constexpr int kSizeIndex = 8;  // as the report window renders: 9-point text

// One expected text run. code names the code whose CodeAttributes the run must carry, which can
// differ from the line's own first byte: formula cells expect '>' and '~', and backslash sub-codes
// switch the code mid-line.
struct ExpectedRun {
    char code;
    std::string text;  // cp1253
    bool superscript = false;
};
using ExpectedParagraph = std::vector<ExpectedRun>;

// Renders in Courier New at kSizeIndex and parses the RTF back, so the tests compare runs rather
// than bytes.
WrittenDocument Render(const std::vector<std::string>& lines, Color substitute = kRed) {
    return ReadWrittenRtf(RenderReportLines(lines, "Courier New", kSizeIndex, 2, substitute));
}

// The parsed paragraph holds one run more than expected, because the margin comes first; on a
// count mismatch the paragraph text is streamed as UTF-8 so the failure is readable.
void ExpectParagraph(const WrittenParagraph& paragraph, const ExpectedParagraph& expected, Color substitute = kRed) {
    ASSERT_EQ(paragraph.runs.size(), expected.size() + 1) << common::Cp1253ToUtf8(paragraph.Text());
    const auto& margin = paragraph.runs.front();
    // The margin is the same for every code: five blanks, Greek charset, no style, the document's
    // font.
    EXPECT_EQ(margin.text, "     ");
    EXPECT_EQ(margin.charset, kGreekCharset);
    EXPECT_EQ(margin.style, kNoStyle);
    EXPECT_EQ(margin.font, "Courier New");
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const ExpectedRun& e = expected[i];
        const auto& run = paragraph.runs[i + 1];
        SCOPED_TRACE("run " + std::to_string(i + 1) + ": " + common::Cp1253ToUtf8(e.text));
        // Expected style, colour and charset come from CodeAttributes rather than fixed values, so
        // the test follows that table and the substitute passed in.
        const RunAttributes a = CodeAttributes(e.code, kSizeIndex, substitute);
        EXPECT_EQ(run.text, e.text);
        EXPECT_EQ(run.superscript, e.superscript);
        EXPECT_EQ(run.style, a.style);
        EXPECT_EQ(run.color, a.color);
        EXPECT_EQ(run.charset, a.charset);
        // The written RTF size is the attribute size plus 10; for '*' at index 2 that is 19, as
        // fs19 shows in OneLineByteForByte.
        EXPECT_EQ(run.halfPoints, a.size + 10);
        EXPECT_EQ(run.font, "Courier New");
    }
}

}  // namespace

// With one line, the font table holds the one font with charset 161, and the colour table holds
// only black. The five margin blanks are written as hex escapes; the text run gets cf0 and the
// line's single Greek byte as one escape.
TEST(RenderReportLines, OneLineByteForByte) {
    const std::vector<std::string> lines = {Cp("*Α")};
    EXPECT_EQ(RenderReportLines(lines, "Arial", kSizeIndex, 2, kRed),
              "{\\rtf1 \\ansi \\deff \r\n {\\fonttbl \r\n{\\f0\\fswiss\\fcharset161 Arial;}\r\n}\r\n"
              " {\\colortbl\\red0\\green0\\blue0; }"
              "\r\n\\par\\pard\\ql \\plain \\f0 \\fs19 \\'20\\'20\\'20\\'20\\'20"
              "\\plain \\f0 \\fs19 \\cf0 \\'c1}");
}

// With no lines both tables stay empty and no paragraph is written.
TEST(RenderReportLines, NoLinesGiveTheEmptyDocument) {
    EXPECT_EQ(RenderReportLines({}, "Arial", kSizeIndex, 2, kRed),
              "{\\rtf1 \\ansi \\deff \r\n {\\fonttbl \r\n}\r\n {\\colortbl; }}");
}

// Each case is one line alone; its paragraphs as they show.
TEST(RenderReportLines, LineForms) {
    // An empty paragraphs list means the line renders to nothing: page breaks, lone markers, empty
    // lines, comments and overlong lines.
    struct Case {
        const char* name;
        std::string line;
        std::vector<ExpectedParagraph> paragraphs;
    };
    // 120 bytes of text plus the code byte make 121, the longest line still shown; the "122 bytes"
    // case adds one more and the line disappears.
    const std::string longLine = "*" + std::string(120, 'a');
    const Case cases[] = {
        {"one-byte text line", "*", {{{'*', "*"}}}},
        {"blank line", " ", {{{' ', " "}}}},
        {"page break", "$", {}},
        {"at sign alone", "@", {}},
        {"ampersand alone", "&", {}},
        {"backslash alone", "\\", {}},
        {"bar alone", "|", {}},
        {"double quote alone", "\"", {}},
        {"empty line", "", {}},
        {"comment", ",text", {}},
        {"121 bytes", longLine, {{{'*', longLine.substr(1)}}}},
        {"122 bytes", longLine + "a", {}},
        {"band kind", "|-", {{{'|', "-"}}}},
        {"no-space band", "|^", {{{'|', " "}}}},
        {"stop line", "][", {{{']', "["}}}},
        {"control bytes become blanks", "*a\tb\x01", {{{'*', "a b "}}}},
        {"ampersand before amounts", Cp("*Αμοιβή =&  12.00 €"), {{{'*', Cp("Αμοιβή =   12.00 €")}}}},
        {"square root on the exponent path",
         Cp("*Αμοιβή=©x+1½"),
         {{{'*', Cp("Αμοιβή=x+1")}, {'*', "0.50", true}, {'*', " "}}}},
        {"square root on the plain path", Cp("DΑμοιβή=©x+1½"), {{{'D', Cp("Αμοιβή=x+1^½")}}}},
        {"formula line", "XA={1+2/@[3]^0.33}=4", {{{'>', "A={1+2/"}, {'~', "[3]^0.33}=4"}}}},
        {"formula line without cells", "XA=1", {{{'X', "A=1"}}}},
        {"formula cells take no exponents", Cp("Za@b«^2^«"), {{{'&', "a"}, {'*', "b ^2"}}}},
        {"column line with an exponent", Cp("Ya@b«^2^«c"), {{{'*', "a"}, {'&', "b"}, {'&', "2", true}, {'&', "c"}}}},
        {"backslash line", "*ab\\$cd\\*ef", {{{'*', "ab"}, {'*', "cd"}, {'*', "ef"}}}},
        {"backslash line loses every ;", "*a;b\\c;d", {{{'*', "ab"}, {'*', "cd"}}}},
        {"backslash sub-codes in a plain line",
         Cp("*a\\[b\\]c\\{dΖΖ\\|e\\&f\\[\\*g"),
         {{{'*', "a"}, {'&', "b"}, {'*', "c"}, {'e', "d\xD8\xD8"}, {'e', "e"}, {'&', "f"}, {'*', "["}, {'*', "g"}}}},
        {"backslash sub-codes in a bold line",
         "+a\\[b\\]c\\{d\\|e",
         {{{'+', "a"}, {'9', "b"}, {'+', "c"}, {'r', "d"}, {'r', "e"}}}},
        {"runs line", Cp("$${+Σύνολο }{*123}"), {{{'+', Cp("Σύνολο ")}, {'*', "123"}}}},
        {"runs line with an empty run and a stray brace", "$$}{}{+a}{*}", {{{'+', "a"}, {'*', " "}}}},
        {"exponent of a sub-heading is not underlined", Cp("_x«^2^«"), {{{'_', "x"}, {'*', "2", true}, {'_', " "}}}},
        {"quote markers become blanks in cells", "Xa@\"b@c", {{{'>', "a b"}, {'~', "c"}}}},
    };
    // Each line is rendered alone. The paragraph count is asserted first, so the loop below never
    // indexes past the parsed paragraphs.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WrittenDocument doc = Render({c.line});
        ASSERT_EQ(doc.paragraphs.size(), c.paragraphs.size());
        for (std::size_t i = 0; i < c.paragraphs.size(); ++i) ExpectParagraph(doc.paragraphs[i], c.paragraphs[i]);
    }
}

// "X$@second" splits into the cells "$" and "second". The first cell cleans to nothing, so
// "second" joins the paragraph of "first" as a '~' run instead of starting a new one; the empty
// runs line "$$" adds nothing.
TEST(RenderReportLines, FirstCellThatCleansToNothingContinuesThePreviousParagraph) {
    const WrittenDocument doc = Render({"*first", "X$@second", "$$"});
    ASSERT_EQ(doc.paragraphs.size(), 1u);
    ExpectParagraph(doc.paragraphs[0], {{'*', "first"}, {'~', "second"}});
}

TEST(RenderReportLines, RedTextUnderEachSubstitute) {
    // Each substitute must reach the run's attributes as CodeAttributes reports them for '!'.
    for (const Color substitute : {kRed, kGray, kBlue, kBlack}) {
        SCOPED_TRACE(substitute);
        const WrittenDocument doc = Render({Cp("!Λάθος")}, substitute);
        ASSERT_EQ(doc.paragraphs.size(), 1u);
        ExpectParagraph(doc.paragraphs[0], {{'!', Cp("Λάθος")}}, substitute);
    }
    // runs.at(1) is the first text run after the margin. The checks below show that only gray also
    // adds strike-out.
    const auto run = [](Color substitute) { return Render({Cp("!Λάθος")}, substitute).paragraphs.at(0).runs.at(1); };
    EXPECT_EQ(run(kRed).color, kRed);
    EXPECT_EQ(run(kRed).style, kNoStyle);
    EXPECT_EQ(run(kGray).color, kGray);
    EXPECT_EQ(run(kGray).style, kStrikeOut);
    EXPECT_EQ(run(kBlue).color, kBlue);
    EXPECT_EQ(run(kBlue).style, kNoStyle);
}

TEST(RenderReportLines, SizesAndTheExtraIndent) {
    // "*" takes the sizes 7, 8, 9, 10, 12, 10 points by index, "4" 8, 10, 10, 12, 14, 10;
    // an index outside 0..5 counts as 2. The RTF size is the point size plus 10.
    struct Case {
        // text is the half-point size for a '*' line, heading the size for a '4' line.
        int index;
        int text, heading;  // half-points
    };
    const std::vector<std::string> lines = {"*a", "4b"};
    for (const Case c :
         {Case{0, 17, 18}, {1, 18, 20}, {2, 19, 20}, {3, 20, 22}, {4, 22, 24}, {5, 20, 20}, {8, 19, 20}}) {
        SCOPED_TRACE(c.index);
        const WrittenDocument doc = ReadWrittenRtf(RenderReportLines(lines, "Arial", c.index, 0, kRed));
        ASSERT_EQ(doc.paragraphs.size(), 2u);
        EXPECT_EQ(doc.paragraphs[0].runs.at(1).halfPoints, c.text);
        EXPECT_EQ(doc.paragraphs[1].runs.at(1).halfPoints, c.heading);
        // The margin run takes the size of its line's text, not a fixed one.
        EXPECT_EQ(doc.paragraphs[0].runs.at(0).halfPoints, c.text);  // the margin too
    }
    // For these two lines the fourth argument, 0 or 7, leaves the RTF unchanged.
    EXPECT_EQ(RenderReportLines(lines, "Arial", 2, 0, kRed), RenderReportLines(lines, "Arial", 2, 7, kRed));
}

TEST(RenderReportLines, RedSubstituteDefaultsToTheEngineWideOne) {
    const std::vector<std::string> lines = {"!x"};
    // SetRedSubstitute sets the engine-wide value that RenderReportLines uses when no substitute
    // is passed. It is restored to kRed before the checks, so later tests see red.
    SetRedSubstitute(kGray);
    const std::string gray = RenderReportLines(lines, "Arial", 2, 2);
    SetRedSubstitute(kRed);
    EXPECT_EQ(gray, RenderReportLines(lines, "Arial", 2, 2, kGray));
    EXPECT_EQ(RenderReportLines(lines, "Arial", 2, 2), RenderReportLines(lines, "Arial", 2, 2, kRed));
}

// A use name can carry the exponent markers and any byte into a superscript.
TEST(RenderReportLines, RtfSyntaxInAnExponentStaysText) {
    // The exponent holds braces and a backslash. The result must still parse as one paragraph,
    // with the braces written as text.
    const WrittenDocument doc = Render({Cp("Ya@E«^}{\\par ά^«")});
    ASSERT_EQ(doc.paragraphs.size(), 1u);
    // Cleaning drops the backslash; the braces stay text.
    ExpectParagraph(doc.paragraphs[0], {{'*', "a"}, {'&', "E"}, {'&', Cp("}{par ά"), true}, {'&', " "}});
}

// Regression: the project's names were read as markup: "Έργο «Κτίριο Α»" showed as
// "Έργο  Κτίριο Α»", "C:\Μελέτες\2024" as "C:Μελέτες2024", "©2024½" with an exponent.
TEST(RenderReportLines, MarkedNamesShowAsTyped) {
    // The line code is '+', so the shown text starts with the blank that follows it.
    const std::string prefix = Cp("+ ΕΡΓΟ : ");
    for (const std::string& name : {Cp("Έργο «Κτίριο Α»"), std::string("x@y@z"), Cp("C:\\Μελέτες\\2024"), Cp("©2024½"),
                                    Cp("a&b $c |^d \"q\" `e` {f} ®¶¬ ^«x^« @\"(E"), Cp("|^ ΕΡΓΟ"),
                                    std::string(100, '\xAB'), std::string(1, kLiteralMark)}) {
        SCOPED_TRACE(common::Cp1253ToUtf8(name));
        // LiteralText marks the name so that its «, @, \, ©, ½, braces and other marker bytes
        // render as typed.
        const WrittenDocument doc = Render({prefix + common::LiteralText(name)});
        ASSERT_EQ(doc.paragraphs.size(), 1u);  // 121 bytes shown, not counting the marks
        ExpectParagraph(doc.paragraphs[0], {{'+', Cp(" ΕΡΓΟ : ") + name}});
    }
    // Runs lines take their braces as markers only when unmarked.
    const std::string L(1, kLiteralMark);
    // The marked braces are text and join "a}b{" into one run, while the unmarked "{}" is an empty
    // run that renders nothing.
    const WrittenDocument runs = Render({"$${+a" + L + "}b" + L + "{}{*c}"});
    ASSERT_EQ(runs.paragraphs.size(), 1u);
    ExpectParagraph(runs.paragraphs[0], {{'+', "a}b{"}, {'*', "c"}});
}
