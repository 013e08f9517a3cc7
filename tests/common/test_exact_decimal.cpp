#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "common/exact_decimal.h"
#include "common/report_format.h"

using namespace common;

TEST(ShortestDecimal, AFloatEntersAsTheDecimalItStandsFor) {
    struct Case {
        float in;
        long double out;  // the nearest long double to the decimal
    };
    for (const Case c : {Case{0.35f, 0.35L},
                         {1.4f, 1.4L},
                         {0.06f, 0.06L},
                         {1.399f, 1.399L},
                         {1.435f, 1.435L},
                         {9.75f, 9.75L},
                         {853.0f, 853.0L},
                         {123.456f, 123.456L},
                         {0.2625f, 0.2625L},
                         {151.605f, 151.605L},
                         {-2.5f, -2.5L},
                         {0.0f, 0.0L},
                         {16777216.0f, 16777216.0L},
                         {1e-7f, 1e-7L},
                         {3.0e12f, 3.0e12L},
                         {1e-30f, 1e-30L},
                         {3.4e38f, 3.4e38L}}) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(ShortestDecimal(c.in), c.out);
    }
    EXPECT_TRUE(std::isnan(ShortestDecimal(std::numeric_limits<float>::quiet_NaN())));
    EXPECT_EQ(ShortestDecimal(std::numeric_limits<float>::infinity()), std::numeric_limits<long double>::infinity());
}

TEST(RoundCents, AnAmountIsWhatTheReportPrints) {
    struct Case {
        long double in;
        long double out;
    };
    for (const Case c : {// Decimal halves go away from zero whatever side the binary product fell on.
                         Case{1462.50L * 0.35L, 511.88L},
                         {8316.75L * 0.06L, 499.01L},
                         {0.125L, 0.13L},
                         {0.045L, 0.05L},
                         {2.675L, 2.68L},
                         {-2.675L, -2.68L},
                         {13342.644L, 13342.64L},
                         {13342.6449999L, 13342.64L},
                         {0.004L, 0.0L},
                         {-0.004L, 0.0L},
                         // Amounts beyond a 32-bit count of cents are rounded too.
                         {123456789.125L, 123456789.13L},
                         // Too large for cents to matter: unchanged.
                         {1e18L, 1e18L}}) {
        SCOPED_TRACE(static_cast<double>(c.in));
        EXPECT_EQ(RoundCents(c.in), c.out);
    }
    EXPECT_FALSE(std::signbit(RoundCents(-0.004L)));
    EXPECT_TRUE(std::isnan(RoundCents(std::numeric_limits<long double>::quiet_NaN())));
    EXPECT_EQ(RoundAsShown(2.29463L, 2), 2.29L);
    EXPECT_EQ(RoundAsShown(2.5L, 0), 3.0L);
}

TEST(RoundCents, TheAmountKeptPrintsAsTheValueItCameFrom) {
    // Products of printed figures (cents times a factor of up to four decimals, many of
    // them exact halves) and values of every size: the rounded amount prints as the
    // value did, and prints as itself with any number of places.
    std::mt19937_64 random(511875);
    for (int i = 0; i < 200000; ++i) {
        long double x;
        if (i % 2 == 0) {
            const long double cents = static_cast<long double>(random() % 100000000000ULL);
            const long double factor = static_cast<long double>(random() % 100000ULL);
            x = (cents / 100.0L) * (factor / 10000.0L);
        } else {
            x = std::ldexp(static_cast<long double>(random()) / 18446744073709551616.0L,
                           static_cast<int>(random() % 80) - 20);
        }
        if (i % 3 == 0) x = -x;
        const long double kept = RoundCents(x);
        ASSERT_EQ(FormatFixed(kept, 2), FormatFixed(x, 2)) << FormatFixed(x, 20);
        ASSERT_EQ(FormatFixed(kept, 6), FormatFixed(x, 2) + "0000") << FormatFixed(x, 20);
    }
}
