#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "common/report_format.h"

using namespace common;

TEST(Format, NumbersAsTheReportPrintsThem) {
    struct Case {
        const char* format;
        long double value;
        const char* out;
    };
    for (const Case c : {
             Case{"%10.2n", 13342.64L, " 13 342.64"},
             {"%.2n", 1234567.891L, "1 234 567.89"},
             {"%.2n", 999.995L, "1 000.00"},
             {"%.0n", 999.5L, "1 000"},
             {"%.2f", 2295.125L, "2295.13"},  // exact binary half: away from zero
             {"%.2f", -2295.125L, "-2295.13"},
             {"%.2f", 0.125L, "0.13"},
             {"%.2f", static_cast<long double>(0.285), "0.28"},  // the double lies below the half
             {"%5.2f", 1.5L, " 1.50"},
             {"%-6.1f|", 1.25L, "1.3   |"},
             {"%f", 3.14159L, "3.14"},
             {"%.2f", -0.001L, "0.00"},
             {"%.3f", 0.0L, "0.000"},
             {"%.2n", -1234.5L, "-1 234.50"},
             {"%.2f", 0.005L, "0.01"},
             {"%.4f", 0.00004L, "0.0000"},
             {"%.1f", 9.96L, "10.0"},
             {"%.2n", 100.0L, "100.00"},
         }) {
        EXPECT_EQ(Format(c.format, {c.value}), c.out) << c.format << " " << static_cast<double>(c.value);
    }
}

TEST(Format, FloatsAreWidenedExactlyBeforeRounding) {
    // 2.3f is 2.2999999523..., so three decimals show 2.300 and eight 2.29999995.
    EXPECT_EQ(Format("%.3f", {2.3f}), "2.300");
    EXPECT_EQ(Format("%.8f", {2.3f}), "2.29999995");
}

TEST(Format, IntegersTextsAndLiterals) {
    EXPECT_EQ(Format("%d", {42}), "42");
    EXPECT_EQ(Format("%5d|%-5d|", {42, -7}), "   42|-7   |");
    EXPECT_EQ(Format("%.3d", {7}), "007");
    EXPECT_EQ(Format("%x", {255}), "FF");
    EXPECT_EQ(Format("%s=%s", {"a", std::string("b")}), "a=b");
    EXPECT_EQ(Format("%8s|%-8s|", {"abc", "abc"}), "     abc|abc     |");
    EXPECT_EQ(Format("%.2s", {"abcdef"}), "ab");
    EXPECT_EQ(Format("%*d", {4, 9}), "   9");
    EXPECT_EQ(Format("100%%", {}), "100%");
    EXPECT_EQ(Format("%d %d", {1}), "1 0");                 // a missing argument is 0
    EXPECT_EQ(Format("%q%", {}), "%q%");                    // unknown and cut specifiers stay
    EXPECT_EQ(Format("%s", {"\xC1\x80"}), "\xC1\x80");      // cp1253 bytes pass through
    EXPECT_EQ(Format("%3s|", {"\xC1\xC2"}), " \xC1\xC2|");  // width counts bytes, one per character
}

TEST(Format, ExponentAndGeneralForms) {
    EXPECT_EQ(Format("%e", {1234.5L}), "1.23450000000000E+003");
    EXPECT_EQ(Format("%.3e", {-0.0012345L}), "-1.23E-003");
    EXPECT_EQ(Format("%g", {0.5L}), "0.5");
    EXPECT_EQ(Format("%g", {1e20L}), "1E+20");
    EXPECT_EQ(Format("%s", {2.5}), "2.5");
}

TEST(Format, FixedFormAgreesWithTheRoundedDecimalDigits) {
    // Fixed notation rounds the 18-digit decimal form of a value, as the exponent
    // form does; the two must agree on every value, those at and next to exact
    // halves included (fees times 1.5 or 0.25, sums of floats).
    std::mt19937_64 random(20170720);
    std::vector<std::pair<long double, int>> cases;
    for (int i = 0; i < 5000; ++i) {
        const int decimals = static_cast<int>(random() % 7);
        const long double magnitude = std::pow(10.0L, static_cast<int>(random() % 14) - 4);
        const long double x = magnitude * static_cast<long double>(random() % 1000000007) / 1000000007.0L;
        cases.push_back({(random() & 1) ? -x : x, decimals});
        // Halves of the shown decimals and their neighbours in double, float and extended.
        const long double scale = std::pow(10.0L, decimals);
        const long double half = (static_cast<long double>(random() % 10000000) + 0.5L) / scale;
        cases.push_back({half, decimals});
        cases.push_back({std::nextafter(half, 0.0L), decimals});
        cases.push_back({std::nextafter(half, 1e30L), decimals});
        cases.push_back({static_cast<double>(half), decimals});
        cases.push_back({static_cast<float>(half), decimals});
        cases.push_back({std::nextafter(static_cast<double>(half), 1e30), decimals});
    }
    for (const auto& [x, decimals] : cases) {
        const std::string fixed = Format("%.*f", {decimals, x});
        // Significant digits up to the shown decimals, from the exponent of the value.
        const std::string full = Format("%.17e", {x});
        const int exponent = std::stoi(full.substr(full.find('E') + 1));
        const int significant = exponent + 1 + decimals;
        if (significant < 1 || significant > 18) continue;
        const std::string exp = Format("%.*e", {significant, x});
        EXPECT_EQ(std::strtold(fixed.c_str(), nullptr), std::strtold(exp.c_str(), nullptr))
            << static_cast<double>(x) << " with " << decimals << " decimals: " << fixed << " vs " << exp;
    }
}
