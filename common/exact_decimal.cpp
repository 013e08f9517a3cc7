#include "common/exact_decimal.h"

#include <charconv>
#include <cmath>
#include <cstdint>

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
    const long double scaled = std::fabs(value) * scale;
    if (!(scaled < 1e17L)) return value;
    // Clear of a half, the nearest whole is what the printed text shows (the
    // formatter decides the same way, see FormatFixed).
    const auto whole = static_cast<std::uint64_t>(scaled);                  // below 2^63: truncation is floor
    const long double fraction = scaled - static_cast<long double>(whole);  // exact
    std::uint64_t n = whole;
    if (std::fabs(fraction - 0.5L) > scaled * 1e-17L + 1e-30L) {
        if (fraction > 0.5L) ++n;
    } else {
        // Near a half the formatter rounds the value's 18 significant digits,
        // halves away from zero: 511.87499999999999998 is 511.875000000000000 → 511.88.
        char buffer[48];
        const auto written =
            std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 17);
        char digits[18];
        int count = 0;
        const char* p = buffer;
        for (; p < written.ptr && *p != 'e'; ++p)
            if (*p >= '0' && *p <= '9' && count < 18) digits[count++] = *p;
        int exponent = 0;
        std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), written.ptr, exponent);
        // Digits kept: those down to 10^-decimals.
        const int keep = exponent + 1 + decimals;
        n = 0;
        for (int i = 0; i < keep && i < count; ++i) n = n * 10 + static_cast<std::uint64_t>(digits[i] - '0');
        for (int i = count; i < keep; ++i) n *= 10;
        if (keep >= 0 && keep < count && digits[keep] >= '5') ++n;
    }
    if (n == 0) return 0.0L;
    const long double result = static_cast<long double>(n) / scale;
    return value < 0 ? -result : result;
}

}  // namespace common
