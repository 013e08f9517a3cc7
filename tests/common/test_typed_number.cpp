/*
 * Tests ReadTypedNumber, which sorts a typed text into Empty, NotNumber, Number or Ambiguous and
 * reads its value, and ShownTypedValue, which turns a float into text for a field. The table
 * drives the reader with Greek and program notations: a dot or comma as the decimal or thousands
 * mark, several Unicode blanks as group separators, and the U+2212 minus. A field's PlausibleRange
 * settles a text with two readings when only one of them falls inside it. The last test checks
 * that every shown value reads back as the same float.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/typed_number.h"

namespace common {
namespace {

using Kind = TypedNumber::Kind;

// Both readings of "1.200" (1.2 and 1200) lie in 0 to a billion, so such texts stay Ambiguous
// under this range.
constexpr PlausibleRange kArea{0, 1e9};
// "1.435" read with thousands gives 1435, above 100, so only the decimal reading 1.435 fits and
// the result is a plain Number.
constexpr PlausibleRange kTk{0.1L, 100};

struct Case {
    const char* typed;
    PlausibleRange range;
    Kind kind;
    long double value;      // the reading (the decimal one when ambiguous)
    long double thousands;  // ambiguous: the other reading
};

TEST(ReadTypedNumber, GreekAndProgramNotationsAsATableOfTypedTexts) {
    const Case cases[] = {
        {"1.200", kArea, Kind::Ambiguous, 1.2L, 1200},
        {"1,200", kArea, Kind::Ambiguous, 1.2L, 1200},
        {"12,500", kArea, Kind::Ambiguous, 12.5L, 12500},
        {"1 200", kArea, Kind::Number, 1200, 0},
        {"1\xC2\xA0"
         "200",
         kArea, Kind::Number, 1200, 0},  // no-break space
        {"1\xE2\x80\x89"
         "200",
         kArea, Kind::Number, 1200, 0},  // thin space
        {"12\xE2\x80\xAF"
         "345,5",
         kArea, Kind::Number, 12345.5L, 0},  // narrow no-break space
        {"1.200,50", kArea, Kind::Number, 1200.5L, 0},
        {"1,200.50", kArea, Kind::Number, 1200.5L, 0},
        {"1.234.567,8", kArea, Kind::Number, 1234567.8L, 0},
        {"1.200.000", kArea, Kind::Number, 1200000, 0},
        {"1 200,500", kArea, Kind::Number, 1200.5L, 0},  // blanks group, so the comma is decimal
        {"0.350", kArea, Kind::Number, 0.35L, 0},        // no thousands group begins with 0
        {"12.75", kArea, Kind::Number, 12.75L, 0},
        {"120,5", kArea, Kind::Number, 120.5L, 0},
        {"1200", kArea, Kind::Number, 1200, 0},
        {"1.2340", kArea, Kind::Number, 1.234L, 0},
        {"1234.567", kArea, Kind::Number, 1234.567L, 0},  // four digits before: no group
        {".5", kArea, Kind::Number, 0.5L, 0},
        {"  240  ", kArea, Kind::Number, 240, 0},
        {"\xE2\x88\x92"
         "5",
         kArea, Kind::Number, -5, 0},  // the minus sign U+2212
        {"-5", kArea, Kind::Number, -5, 0},
        {"-1.200", kArea, Kind::Number, -1.2L, 0},  // neither reading is an area: the field's check names it
        {"1.435", kTk, Kind::Number, 1.435L, 0},    // τκ 1435 is no τκ
        {"1,420", kTk, Kind::Number, 1.42L, 0},
        {"", kArea, Kind::Empty, 0, 0},
        {" \xC2\xA0 ", kArea, Kind::Empty, 0, 0},
        {"1e3", kArea, Kind::NotNumber, 0, 0},
        {"1e12", kArea, Kind::NotNumber, 0, 0},
        {"abc12", kArea, Kind::NotNumber, 0, 0},
        {"12a", kArea, Kind::NotNumber, 0, 0},
        {"1 20", kArea, Kind::NotNumber, 0, 0},      // a group of two digits
        {"1200 000", kArea, Kind::NotNumber, 0, 0},  // a first group of four
        {"1.20.0", kArea, Kind::NotNumber, 0, 0},
        {"1,200,50", kArea, Kind::NotNumber, 0, 0},
        {"1.200,5.0", kArea, Kind::NotNumber, 0, 0},
        {"1 200.500,5", kArea, Kind::NotNumber, 0, 0},
        {"-", kArea, Kind::NotNumber, 0, 0},
        {".", kArea, Kind::NotNumber, 0, 0},
        {"--5", kArea, Kind::NotNumber, 0, 0},
        {"5-", kArea, Kind::NotNumber, 0, 0},
        {"inf", kArea, Kind::NotNumber, 0, 0},
        {"nan", kArea, Kind::NotNumber, 0, 0},
        {"0x10", kArea, Kind::NotNumber, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const TypedNumber read = ReadTypedNumber(c.typed, c.range);
        // The kinds are compared as ints so a failure message shows readable values.
        EXPECT_EQ(static_cast<int>(read.kind), static_cast<int>(c.kind));
        if (read.kind == Kind::Number || read.kind == Kind::Ambiguous) {
            // Values are only checked when a number was read; the 1e-9 tolerance absorbs the
            // conversion from long double to double.
            EXPECT_NEAR(static_cast<double>(read.value), static_cast<double>(c.value), 1e-9);
        }
        // The other reading exists only for ambiguous texts.
        if (read.kind == Kind::Ambiguous) {
            EXPECT_NEAR(static_cast<double>(read.thousands), static_cast<double>(c.thousands), 1e-9);
        }
    }
}

TEST(ReadTypedNumber, TheReadingWithinTheRangeIsTakenWhenOnlyOneFits) {
    // A field of large values only: "1.200" can only be twelve hundred.
    const TypedNumber read = ReadTypedNumber("1.200", {100, 1e6});
    // The decimal reading 1.2 is below the range's floor of 100 and 1200 lies inside it, so the
    // text is not ambiguous.
    EXPECT_EQ(static_cast<int>(read.kind), static_cast<int>(Kind::Number));
    EXPECT_EQ(read.value, 1200);
}

// Groups of three digits are separated by blanks, a negative zero shows no sign, and 1.234f shows
// as "1.2340" because "1.234" would read as Ambiguous between 1.234 and 1234.
TEST(ShownTypedValue, AreasShowNoTrailingZerosAndReadBackAsTheSameFloat) {
    const struct {
        float value;
        const char* shown;
    } cases[] = {
        {1200.0f, "1 200"},
        {240.0f, "240"},
        {120.5f, "120.5"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {0.35f, "0.35"},
        {1.234f, "1.2340"},
        {0.125f, "0.125"},
        {1234.567f, "1 234.567"},
        {1e9f, "1 000 000 000"},
        {1200.1f, "1 200.1"},
        {-180.0f, "-180"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(ShownTypedValue(c.value), c.shown);
    }
    // Every float an area field can show reads back as itself.
    for (float value : {1200.0f, 240.0f, 120.5f, 1.234f, 999.999f, 12345.678f, 0.001f, 7.1f, 1e9f, 3.3333333f}) {
        SCOPED_TRACE(value);
        // kArea is used here, so any text with two readings inside the area range would come back
        // Ambiguous rather than as a number.
        const TypedNumber read = ReadTypedNumber(ShownTypedValue(value), kArea);
        // ASSERT ends the test at the first shown text that does not read back as a number.
        ASSERT_TRUE(read.isNumber());
        // Casting back to float and comparing exactly requires the shown digits to pick out the
        // same float, not merely a nearby one.
        EXPECT_EQ(static_cast<float>(read.value), value);
    }
}

}  // namespace
}  // namespace common
