// The texts of the page choice before printing and exporting.
#include <gtest/gtest.h>

#include "report/page_choice_texts.h"

using namespace report;

// Up to 3 pages the example range is 2-3 and from 4 to 7 it is 4-7. From 8 on it runs from half
// the last page, rounded down, to the last page, so 11 gives 5-11 and 250 gives 125-250. The blank
// also moves from before the range to after it.
TEST(PageChoiceTexts, RangeExampleFollowsTheLastPage) {
    struct Case {
        int lastPage;
        const char* example;
    };
    for (const Case c : {Case{1, " 1,2,3, 2-3"},
                         {3, " 1,2,3, 2-3"},
                         {4, " 1,2,3, 4-7"},
                         {7, " 1,2,3, 4-7"},
                         {8, " 1,2,3,4-8 "},
                         {10, " 1,2,3,5-10 "},
                         {11, " 1,2,3,5-11 "},
                         {250, " 1,2,3,125-250 "}}) {
        SCOPED_TRACE(c.lastPage);
        EXPECT_EQ(PageRangeExample(c.lastPage), c.example);
    }
}

// Each kind has its own caption, and the Word kind is captioned as an RTF file.
TEST(PageChoiceTexts, CaptionsOfTheThreeKinds) {
    EXPECT_EQ(PageChoiceCaption(PageChoiceKind::Pdf), "Τεύχος σε αρχείο PDF");
    EXPECT_EQ(PageChoiceCaption(PageChoiceKind::Word), "Τεύχος σε αρχείο RTF");
    EXPECT_EQ(PageChoiceCaption(PageChoiceKind::Print), "Εκτύπωση Τεύχους");
}

TEST(PageChoiceTexts, ResolutionLinesTellWhetherThePrinterWasSet) {
    // The info line names the first argument's resolution. When all three arguments agree, it says
    // the printer has that resolution and there is no warning.
    const ResolutionLines same = PrintResolutionLines(600, 600, 600);
    EXPECT_EQ(same.info, "Τεύχος έχει παραχθεί με 600 dpi, Ο επιλεγμένος εκτυπωτής έχει 600 dpi");
    EXPECT_EQ(same.warning, "");

    // When the arguments differ, the info line gives the third argument as the resolution the
    // printer was set to, and the warning asks for the first.
    const ResolutionLines set = PrintResolutionLines(600, 300, 600);
    EXPECT_EQ(set.info, "Τεύχος έχει παραχθεί με 600 dpi, Ο επιλεγμένος εκτυπωτής καθορίστηκε με 600 dpi");
    EXPECT_EQ(set.warning, "Για εκτύπωση, καθόρισε εκτυπωτή με 600 dpi");

    // A printer that keeps its own resolution says so.
    const ResolutionLines kept = PrintResolutionLines(1200, 300, 300);
    EXPECT_EQ(kept.info, "Τεύχος έχει παραχθεί με 1200 dpi, Ο επιλεγμένος εκτυπωτής καθορίστηκε με 300 dpi");
    EXPECT_EQ(kept.warning, "Για εκτύπωση, καθόρισε εκτυπωτή με 1200 dpi");
}

TEST(PageChoiceTexts, PrintQuestionNamesThePrinterAndTheRange) {
    // Without a range the text ends with the printer's line and its newline. With a range, the
    // first and last pages follow with no newline after them.
    EXPECT_EQ(PrintQuestionText("Laser", false, 0, 0), "Εκτύπωση Τεύχους\nΕκτ/τής:Laser\n");
    EXPECT_EQ(PrintQuestionText("Laser", true, 2, 5),
              "Εκτύπωση Τεύχους\nΕκτ/τής:Laser\nπρώτη σελίδα: 2 - τελευταία σελίδα: 5");
}

TEST(PageChoiceTexts, PageBoxKeepsThePreviousNumberUnlessItHoldsOne) {
    struct Case {
        const char* text;
        int expected;
    };
    // Blanks around the digits are skipped. Empty, blank, non-digit, trailing-letter and decimal
    // texts all return the previous number, 7 here.
    for (const Case c : {Case{"  3", 3}, {"12  ", 12}, {"", 7}, {"  ", 7}, {"x", 7}, {"3a", 7}, {"2.5", 7}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PageNumberOr(c.text, 7), c.expected);
    }
}
