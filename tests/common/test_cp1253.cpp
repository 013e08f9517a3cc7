/*
 * Tests conversion between code page 1253 and UTF-8 in both directions, how text that the page
 * cannot hold is replaced, and the strict UTF-8 check.
 */
#include <gtest/gtest.h>

#include "common/cp1253.h"

using namespace common;

TEST(Cp1253, EveryByteSurvivesTheRoundTripThroughUtf8) {
    std::string all;
    // All 256 byte values, unassigned ones included, must come back unchanged, so each byte needs
    // a UTF-8 form that converts back to it.
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToCp1253(Cp1253ToUtf8(all)), all);
}

TEST(Cp1253, KnownCharacters) {
    struct Case {
        unsigned char byte;
        const char* utf8;
    };
    for (const Case c : {Case{0x80, "€"},
                         {0xC1, "Α"},
                         {0xD3, "Σ"},
                         {0xE1, "α"},
                         {0xF2, "ς"},
                         {0xFE, "ώ"},
                         {0xA2, "Ά"},
                         {0xDC, "ά"},
                         {0xB8, "Έ"},
                         {0xC0, "ΐ"},
                         {0xA3, "£"},
                         {0x41, "A"}}) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(Cp1253ToUtf8(std::string(1, static_cast<char>(c.byte))), c.utf8);
        EXPECT_EQ(Utf8ToCp1253(c.utf8), std::string(1, static_cast<char>(c.byte)));
    }
}

TEST(Cp1253, GreekWordsAndUnmappableText) {
    EXPECT_EQ(Utf8ToCp1253("ΑΡΧΙΤΕΚΤΟΝΙΚΗ"), "\xC1\xD1\xD7\xC9\xD4\xC5\xCA\xD4\xCF\xCD\xC9\xCA\xC7");
    EXPECT_EQ(Utf8ToCp1253("Ευρώ"), "\xC5\xF5\xF1\xFE");
    EXPECT_EQ(Utf8ToCp1253("中"), "?");      // not in the code page
    EXPECT_EQ(Utf8ToCp1253("a\xC3"), "a?");  // cut sequence
    EXPECT_EQ(Utf8ToCp1253("\xFF\xFE"
                           "b"),
              "??b");                                // bytes that start no sequence
    // Each of the three bytes gives its own '?', not one for the whole sequence.
    EXPECT_EQ(Utf8ToCp1253("\xE0\x80\x80"), "???");  // overlong form
}

TEST(Cp1253, StrictUtf8Check) {
    struct Case {
        const char* text;
        bool valid;
        bool multiByte;
    };
    // ED A0 80 encodes a UTF-16 surrogate, which strict UTF-8 rejects; the last case is raw
    // single-byte text that is no valid UTF-8.
    for (const Case c : {Case{"", true, false},
                         {"abc", true, false},
                         {"Ευρώ", true, true},
                         {"a\xC3", false, false},
                         {"\xE0\x80\x80", false, false},
                         {"\xED\xA0\x80", false, false},
                         {"\xC1\xD1", false, false}}) {
        bool multi = false;
        EXPECT_EQ(IsValidUtf8(c.text, &multi), c.valid) << c.text;
        // multiByte is only compared for valid text, since the flag's value after a failed check
        // is not pinned down.
        if (c.valid) {
            EXPECT_EQ(multi, c.multiByte) << c.text;
        }
    }
}
