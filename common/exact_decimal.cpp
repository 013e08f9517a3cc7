#include "common/exact_decimal.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "common/report_format.h"

namespace common {
namespace {

// 10^n for n = 0..27, each exact in a long double (5^27 < 2^64).
long double PowerOfTen(int n) {
    long double p = 1.0L;
    for (int i = 0; i < n; ++i) p *= 10.0L;
    return p;
}

constexpr int kExactPowers = 27;

}  // namespace

long double ShortestDecimal(float value) {
    if (!std::isfinite(value) || value == 0.0f) return value;
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    // The digits form an integer m and a power of ten: value = m × 10^exponent.
    std::uint64_t m = 0;
    int exponent = 0;
    bool negative = false;
    bool inFraction = false;
    const char* p = buffer;
    for (; p < written.ptr && *p != 'e'; ++p) {
        if (*p == '-') {
            negative = true;
        } else if (*p == '.') {
            inFraction = true;
        } else {
            m = m * 10 + static_cast<std::uint64_t>(*p - '0');  // at most 9 digits
            if (inFraction) --exponent;
        }
    }
    if (p < written.ptr) {
        int e = 0;
        std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), written.ptr, e);
        exponent += e;
    }
    // m and 10^|exponent| are exact, so one multiplication or division gives the
    // nearest long double to the decimal.
    long double result = 0;
    if (exponent >= -kExactPowers && exponent <= kExactPowers) {
        const long double scale = PowerOfTen(exponent < 0 ? -exponent : exponent);
        result = exponent < 0 ? static_cast<long double>(m) / scale : static_cast<long double>(m) * scale;
    } else {
        // Far outside any coefficient or area: the library's own conversion.
        std::from_chars(buffer, written.ptr, result);
        return result;
    }
    return negative ? -result : result;
}

long double RoundAsShown(long double value, int decimals) {
    if (!std::isfinite(value) || decimals < 0 || decimals > 6) return value;
    const long double scale = PowerOfTen(decimals);
    if (!(std::fabs(value) * scale < 1e17L)) return value;
    // The printed text is the rule: its digits, read back.
    const std::string text = FormatFixed(value, decimals);
    std::uint64_t digits = 0;
    bool negative = false;
    for (const char c : text) {
        if (c == '-') negative = true;
        if (c >= '0' && c <= '9') digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
    }
    const long double result = static_cast<long double>(digits) / scale;
    return negative ? -result : result;
}

}  // namespace common
