/*
 * Checks TRichText, which builds an RTF document from a header holding font and colour tables and
 * a body of appended control words and text. Each operation appends a fixed piece to the body;
 * SetFont and SetColor also add a table entry on first use and refer to it by index. GetDocument
 * joins header and body and closes the outer group. Every check compares exact bytes, so any
 * change to spacing or line ends shows here.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "common/cp1253.h"
#include "report/rich_text.h"

using namespace report;
using common::Cp;

namespace {

// The header alone, with both tables empty; GetDocument returns just this when the body is empty.
const std::string kEmptyDocument = "{\\rtf1 \\ansi \\deff \r\n {\\fonttbl \r\n}\r\n {\\colortbl; }}";

}  // namespace

TEST(TRichText, DocumentWithoutAnyOperation) {
    TRichText rtf;
    EXPECT_EQ(rtf.GetDocument(), kEmptyDocument);
    std::ostringstream stream;
    stream << "x";
    // SaveToStream reports success and writes after whatever the stream already holds.
    EXPECT_TRUE(rtf.SaveToStream(stream));
    EXPECT_EQ(stream.str(), "x" + kEmptyDocument);  // written at the stream's position
}

TEST(TRichText, WholeDocumentByteForByte) {
    TRichText rtf;
    rtf.NewParagraph(Alignment::Left);
    rtf.SetFont("Arial", kGreekCharset);
    rtf.SetStyle(kBold | kUnderline);
    rtf.SetFontSize(19);
    rtf.SetColor(kRed);
    rtf.AddText(Cp("Αβ"));
    rtf.NewParagraph(Alignment::Justify);
    rtf.SetFont("Courier New", kWesternCharset);
    rtf.SetColor(kBlue);
    rtf.AddSuperscript("2");
    // kGreekCharset becomes charset 161 and kWesternCharset charset 0; fonts and colours are
    // numbered from zero in order of first use, and each paragraph begins with CRLF and then the
    // par and pard words.
    EXPECT_EQ(rtf.GetDocument(),
              "{\\rtf1 \\ansi \\deff \r\n"
              " {\\fonttbl \r\n"
              "{\\f0\\fswiss\\fcharset161 Arial;}\r\n"
              "{\\f1\\fswiss\\fcharset0 Courier New;}\r\n"
              "}\r\n"
              " {\\colortbl\\red255\\green0\\blue0;\\red0\\green0\\blue255; }"
              "\r\n\\par\\pard\\ql \\plain \\f0 \\b \\ul \\fs19 \\cf0 \\'c1\\'e2"
              "\r\n\\par\\pard\\qj \\plain \\f1 \\cf1 \\super 2\\nosupersub }");
}

TEST(TRichText, OperationsAppendTheirFixedTexts) {
    struct Case {
        const char* name;
        void (*apply)(TRichText&);
        std::string body;
    };
    // SetStyle writes its words in the fixed order bold, italic, underline, strike, whatever order
    // the flags are given in, and kNoStyle writes nothing.
    const Case cases[] = {
        {"left", [](TRichText& r) { r.NewParagraph(Alignment::Left); }, "\r\n\\par\\pard\\ql "},
        {"centre", [](TRichText& r) { r.NewParagraph(Alignment::Center); }, "\r\n\\par\\pard\\qc "},
        {"right", [](TRichText& r) { r.NewParagraph(Alignment::Right); }, "\r\n\\par\\pard\\qr "},
        {"justified", [](TRichText& r) { r.NewParagraph(Alignment::Justify); }, "\r\n\\par\\pard\\qj "},
        {"all styles in order", [](TRichText& r) { r.SetStyle(kStrikeOut | kUnderline | kItalic | kBold); },
         "\\b \\i \\ul \\strike "},
        {"no style", [](TRichText& r) { r.SetStyle(kNoStyle); }, ""},
        {"italic", [](TRichText& r) { r.SetStyle(kItalic); }, "\\i "},
        {"size", [](TRichText& r) { r.SetFontSize(20); }, "\\fs20 "},
        {"raw", [](TRichText& r) { r.AddRaw("{\\x}"); }, "{\\x}"},
        {"format",
         [](TRichText& r) {
             // AddFormat fills printf-style placeholders from the list in order.
             r.AddFormat("\\fs%d %s", {24, "a"});
         },
         "\\fs24 a"},
        {"text escapes every byte", [](TRichText& r) { r.AddText("A {\\}\xE1\xFF"); },
         "\\'41\\'20\\'7b\\'5c\\'7d\\'e1\\'ff"},
        {"greek text", [](TRichText& r) { r.AddText(Cp("Αβ")); }, "\\'c1\\'e2"},
        {"bytes below 0x10 keep two digits", [](TRichText& r) { r.AddText(std::string("\x01\x0f", 2)); }, "\\'01\\'0f"},
        {"superscript", [](TRichText& r) { r.AddSuperscript("0.5"); }, "\\super 0\\super .\\super 5\\nosupersub "},
        {"empty superscript", [](TRichText& r) { r.AddSuperscript(""); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRichText rtf;
        c.apply(rtf);
        EXPECT_EQ(rtf.body(), c.body);
    }
}

// An exponent comes from project texts (a use name holding the exponent markers), so
// a brace or backslash in it must not end a group or start a control word.
TEST(TRichText, SuperscriptEscapesRtfSyntaxAndHighBytes) {
    struct Case {
        std::string in;
        std::string body;
    };
    // Superscript text backslash-escapes braces and backslashes, hex-escapes high bytes and
    // control characters, and leaves plain letters and digits as they are, unlike AddText, which
    // hex-escapes every byte.
    const Case cases[] = {
        {"{", "\\super \\{\\nosupersub "},
        {"}", "\\super \\}\\nosupersub "},
        {"\\par", "\\super \\\\\\super p\\super a\\super r\\nosupersub "},
        {Cp("μ"), "\\super \\'ec\\nosupersub "},
        {"\r", "\\super \\'0d\\nosupersub "},
        {"x2", "\\super x\\super 2\\nosupersub "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        TRichText rtf;
        rtf.AddSuperscript(c.in);
        EXPECT_EQ(rtf.body(), c.body);
    }
}

// A name matching an existing one in any letter case, with the same character set, reuses that
// entry; the same name with another set gets a new one.
TEST(TRichText, FontTableMatchesNamesIgnoringCaseWithinOneCharacterSet) {
    TRichText rtf;
    rtf.SetFont("Arial", kGreekCharset);
    rtf.SetFont("ARIAL", kGreekCharset);
    rtf.SetFont("Arial", kWesternCharset);
    rtf.SetFont("arial", kGreekCharset);
    EXPECT_EQ(rtf.body(), "\\plain \\f0 \\plain \\f0 \\plain \\f1 \\plain \\f0 ");
    ASSERT_EQ(rtf.header().fonts().count(), 2);
    EXPECT_EQ(rtf.header().fonts().item(0).name, "Arial");  // the first spelling stays
    EXPECT_EQ(rtf.header().fonts().item(1).charset, kWesternCharset);
}

TEST(TRichText, FontNameCannotBreakTheFontTable) {
    TRichText rtf;
    // Braces, backslashes and semicolons are dropped from the name, so the table entry reads
    // BadrtfName.
    rtf.SetFont("Bad}{\\rtf;Name", kGreekCharset);
    EXPECT_EQ(rtf.GetDocument(),
              "{\\rtf1 \\ansi \\deff \r\n {\\fonttbl \r\n{\\f0\\fswiss\\fcharset161 BadrtfName;}\r\n}\r\n"
              " {\\colortbl; }\\plain \\f0 }");
}

TEST(TRichText, ColourTableNumbersColoursInOrderOfFirstUse) {
    TRichText rtf;
    rtf.SetColor(kRed);
    rtf.SetColor(kGray);
    rtf.SetColor(kRed);
    rtf.SetColor(RgbColor(1, 2, 3));
    EXPECT_EQ(rtf.body(), "\\cf0 \\cf1 \\cf0 \\cf2 ");
    const std::string doc = rtf.GetDocument();
    EXPECT_NE(doc.find(" {\\colortbl\\red255\\green0\\blue0;\\red128\\green128\\blue128;\\red1\\green2\\blue3; }"),
              std::string::npos)
        << doc;
}

// Twenty fonts and colours check that the tables keep their order past any small size.
TEST(TRichText, ManyEntriesAndALongBodyKeepTheirOrder) {
    TRichText rtf;
    for (int i = 0; i < 20; ++i) rtf.SetFont("Font" + std::to_string(i), kGreekCharset);
    for (int i = 0; i < 20; ++i) rtf.SetColor(RgbColor(static_cast<std::uint8_t>(i), 0, 0));
    const std::string text(50000, 'a');
    rtf.AddText(text);
    ASSERT_EQ(rtf.header().fonts().count(), 20);
    EXPECT_EQ(rtf.header().fonts().item(19).name, "Font19");
    ASSERT_EQ(rtf.header().colors().count(), 20);
    EXPECT_EQ(rtf.header().colors().item(19).red, 19);
    const std::string doc = rtf.GetDocument();
    EXPECT_NE(doc.find("\r\n{\\f19\\fswiss\\fcharset161 Font19;}\r\n}"), std::string::npos);
    // Each letter becomes a four-byte hex escape, and the one extra byte is the brace closing the
    // document: 4 × 50000 + 1 = 200001.
    EXPECT_EQ(doc.size() - doc.find("\\'61"), 4 * text.size() + 1);
}
