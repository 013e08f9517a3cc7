/*
 * Tests for the numeric text helpers: rounding half to even, cleaning typed number text, parsing
 * decimals and integers with fallback values, and warnings sent through a CollectingSink. Also
 * tests the string edit helpers, which take positions counted from 1.
 */
#include <gtest/gtest.h>

#include "common/message_sink.h"
#include "common/numeric_text.h"

using namespace common;

TEST(RoundDecimals, HalvesGoToEvenAndLargeValuesStay) {
    struct Case {
        int decimals;
        long double in;
        long double out;
    };
    // Halves go to the even digit at the chosen place, so 0.125 becomes 0.12 and 0.375 becomes
    // 0.38. A decimals value of -1 gives the same result as 0 here, so 2.5 becomes 2.
    for (const Case c : {Case{0, 2.5L, 2.0L},
                         {0, 3.5L, 4.0L},
                         {2, 0.125L, 0.12L},
                         {2, 0.375L, 0.38L},
                         {2, -0.375L, -0.38L},
                         {0, 3000000000.0L, 3000000000.0L},
                         {2, 13342.644L, 13342.64L},
                         {6, 1.0000005L, 1.000000L},
                         {9, 0.125L, 0.125L},
                         {-1, 2.5L, 2.0L}}) {
        SCOPED_TRACE(static_cast<double>(c.in));
        EXPECT_EQ(RoundDecimals(c.decimals, c.in), c.out);
    }
}

TEST(CleanDecimalText, KeepsOneSeparatorAndTheDigits) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Comma and point both serve as separators and come out as ".". Only the first is kept, so
    // "1.2.3" becomes "1.23". Blanks and letters other than "e" go, and a minus is kept only at
    // the front, so "1-2" becomes "12".
    for (const Case c : {Case{"1,5", "1.5"},
                         {"1.234,56", "1.23456"},
                         {"12 345,6", "12345.6"},
                         {"1-2", "12"},
                         {"-3,5", "-3.5"},
                         {"", ""},
                         {"  ", ""},
                         {"abc", ""},
                         {"2e3", "2e3"},
                         {"1.2.3", "1.23"},
                         {"1,2,3", "1.23"}}) {
        std::string s = c.in;
        CleanDecimalText(s);
        EXPECT_EQ(s, c.out) << "input " << c.in;
    }
}

TEST(CleanIntegerText, KeepsDigitsExponentLettersAndLeadingMinus) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Only one leading minus survives, so "--5" becomes "-5", and letters other than "e" are
    // dropped.
    for (const Case c : {Case{"12a", "12"}, {"-1 2", "-12"}, {"1e2", "1e2"}, {"--5", "-5"}, {"x", ""}}) {
        std::string s = c.in;
        CleanIntegerText(s);
        EXPECT_EQ(s, c.out) << "input " << c.in;
    }
}

TEST(ParseDecimal, CommaOrPointAndItsFallbacks) {
    struct Case {
        const char* in;
        long double def;
        long double out;
    };
    // Text with no digits left, like "" or "abc", gives 0. Text that keeps a sign or exponent
    // without a number, like "-" or "5E", gives the default, and so does an out-of-range exponent.
    for (const Case c : {Case{"", 7, 0},
                         {"abc", 7, 0},
                         {"-", 7, 7},
                         {"E", 7, 7},
                         {"5E", 7, 7},
                         {"1,5", 7, 1.5L},
                         {"1.5", 7, 1.5L},
                         {"2e3", 7, 2000},
                         {"1.2.3", 7, 1.23L},
                         {"1,2,3", 7, 1.23L},
                         {"-0,25", 7, -0.25L},
                         {" 1 234,5 ", 7, 1234.5L},
                         {"1e99999", 7, 7},
                         {".5", 7, 0.5L}}) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(ParseDecimal(c.in, c.def), c.out);
    }
}

TEST(ParseIntegerWarn, WarnsOnlyForTextsThatStayNoInteger) {
    CollectingSink sink;
    // "12a" is cleaned to "12" and parses without a warning. "1e2" keeps its "e", fails as an
    // integer and gives the default, with one Error message quoting the text in brackets.
    EXPECT_EQ(ParseIntegerWarn(5, "12a", &sink), 12);
    EXPECT_TRUE(sink.messages().empty());
    EXPECT_EQ(ParseIntegerWarn(5, "1e2", &sink), 5);
    ASSERT_EQ(sink.messages().size(), 1u);
    EXPECT_EQ(sink.messages()[0].kind, MessageKind::Error);
    EXPECT_EQ(sink.messages()[0].text, "Προσοχή!, αριθμητικά δεδομένα[1e2]");
    EXPECT_EQ(ParseInteger(5, ""), 0);
    EXPECT_EQ(ParseInteger(5, "99999999999"), 5);  // beyond 32 bits
    EXPECT_EQ(ParseInteger(5, "-"), 5);
    EXPECT_EQ(ParseInteger(5, "-42"), -42);
}

TEST(TextOperations, ReplaceInsertDeleteOverwrite) {
    // ReplaceFirstSix replaces at most six occurrences, so the seventh "#" stays.
    EXPECT_EQ(ReplaceFirst("a#b#", "#", "€"), "a€b#");
    EXPECT_EQ(ReplaceFirstSix("a#b#", "#", "€"), "a€b€");
    EXPECT_EQ(ReplaceFirstSix("#######", "#", "x"), "xxxxxx#");
    EXPECT_EQ(ReplaceFirst("abc", "z", "y"), "abc");
    EXPECT_EQ(WithoutAll("a~~b~~c", "~~"), "abc");
    EXPECT_EQ(ControlsToBlanks("a\tb\x01"), "a b ");

    std::string s = "abcdef";
    // Positions count from 1: inserting at 3 puts "XY" before the third character. DeleteText
    // stops at the end of the string, and OverwriteText lengthens the string when it runs past the
    // end.
    InsertText("XY", s, 3);
    EXPECT_EQ(s, "abXYcdef");
    DeleteText(s, 3, 2);
    EXPECT_EQ(s, "abcdef");
    DeleteText(s, 5, 10);
    EXPECT_EQ(s, "abcd");
    OverwriteText("XY", s, 2);
    EXPECT_EQ(s, "aXYd");
    OverwriteText("123", s, 4);
    EXPECT_EQ(s, "aXY123");
    DeleteChars(s, 'X');
    EXPECT_EQ(s, "aY123");
}
