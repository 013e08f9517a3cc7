// The report's page set-up in the word processor's RTF: the words, and where they go.
#include <gtest/gtest.h>

#include <string>

#include "common/ini_store.h"
#include "common/message_sink.h"
#include "report/page_frame.h"
#include "report/report_page.h"
#include "report/rtf_page_setup.h"

using namespace report;

// Page size and margins come out in twips, 1440 to the inch. Letter is 12240 by 15840, so
// landscape gives a width of 15840 and a height of 12240.
TEST(RtfPageSetUp, WordsOfThePageSettings) {
    const common::IniStore ini("", "");
    common::SilentSink sink;
    TReportPage page(sink, ini);
    page.ResetToDefaults();
    // 15 mm is 15 / 25.4 × 1440 ≈ 850.4 twips, written as 850. The 567 for the top and bottom
    // margins is 10 mm worked out the same way.
    page.LeftMarginMM = 15;
    page.RightMarginMM = -4;  // as typed: no word processor takes a negative margin
    page.Paper = TPaperType::rpLetter;
    page.Orientation = TPrinterOrientation::poLandscape;
    EXPECT_EQ(RtfPageSetUpWords(page, kA4Paper),
              "\\paperw15840\\paperh12240\\margl850\\margr0\\margt567\\margb567\\landscape");
    page.Paper = TPaperType::rpA3;  // prints on the printer's default paper
    page.Orientation = TPrinterOrientation::poPortrait;
    // The paper given as the second argument supplies the size, 11906 by 16838, and portrait adds
    // no \landscape word.
    EXPECT_EQ(RtfPageSetUpWords(page, kA4Paper), "\\paperw11906\\paperh16838\\margl850\\margr0\\margt567\\margb567");
}

TEST(RtfPageSetUp, WordsGoWhereTheTextBegins) {
    struct Case {
        const char* name;
        std::string rtf, expected;
    };
    // The words and a CRLF go in before the first \par, \pard or \plain directly inside the
    // document's outer group. Words inside nested groups, and longer words such as \pardefault, do
    // not count. Without such a word, nothing is added.
    const Case cases[] = {
        {"after the tables, before the first paragraph",
         "{\\rtf1 \\ansi {\\fonttbl {\\f0 Courier New;}}\r\n {\\colortbl\\red0;}\r\n\\par\\pard x\\par}",
         "{\\rtf1 \\ansi {\\fonttbl {\\f0 Courier New;}}\r\n {\\colortbl\\red0;}\r\n\\w\r\n\\par\\pard x\\par}"},
        {"a paragraph word inside a group is no text yet", "{\\rtf1 {\\info {\\title a\\par b}}\\pard x}",
         "{\\rtf1 {\\info {\\title a\\par b}}\\w\r\n\\pard x}"},
        {"escaped braces and backslashes are text of the tables", "{\\rtf1 {\\fonttbl {\\f0 A\\{\\\\par;}}\\plain x}",
         "{\\rtf1 {\\fonttbl {\\f0 A\\{\\\\par;}}\\w\r\n\\plain x}"},
        {"a word that only starts like a paragraph word", "{\\rtf1 \\pardefault\\par}",
         "{\\rtf1 \\pardefault\\w\r\n\\par}"},
        {"no RTF", "plain text\\par", "plain text\\par"},
        {"an empty document", "{\\rtf1 }", "{\\rtf1 }"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WithRtfPageSetUp(c.rtf, "\\w"), c.expected);
    }
}
