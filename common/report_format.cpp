/*
 * Turns numbers and text into report strings through a printf-like Format. Format scans the
 * pattern once, takes arguments left to right through FormatArg's asInteger, asNumber and asText,
 * and hands each conversion to a helper: FixedText for %f and %n, ExponentText for %e, GeneralText
 * for %g, then Pad for the width. These three helpers work from ToDecimal18, which brings a value
 * to at most 18 significant decimal digits, so rounding is done on decimal digits rather than on
 * the binary value. FixedText first tries RoundFixedFast, which skips that step when the outcome
 * cannot differ.
 */
#include "common/report_format.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "common/numeric_text.h"

namespace common {
namespace {

// Upper bound for decimals and precision in every helper, and the number of digits ToDecimal18
// produces.
constexpr int kSignificantDigits = 18;

// The value as decimal digits: value = 0.d1d2d3... × 10^exponent.
struct Decimal {
    // 2295.125 is held as negative false, digits "2295125" and exponent 4 (0.2295125 × 10^4); zero
    // keeps empty digits and exponent 0.
    bool negative = false;
    std::string digits;  // no leading zeros; empty for zero
    int exponent = 0;
};

Decimal ToDecimal18(long double value) {
    Decimal d;
    d.negative = std::signbit(value);
    const long double a = std::fabs(value);
    if (a == 0) return d;
    char buffer[64];
    const auto res =
        std::to_chars(buffer, buffer + sizeof buffer, a, std::chars_format::scientific, kSignificantDigits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(res.ptr - buffer));
    const std::size_t e = text.find('e');
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] >= '0' && text[i] <= '9') d.digits += text[i];
    }
    int exp10 = 0;
    // The exponent text may carry a '+', which from_chars does not accept for integers, so it is
    // skipped; a '-' is parsed as part of the number.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exp10);
    d.exponent = exp10 + 1;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// Rounds to `decimals` places after the point, halves away from zero, and returns
// the integer and fraction digit strings.
void RoundFixed(const Decimal& d, int decimals, std::string& intPart, std::string& fracPart, bool& negative) {
    // Digits as a plain string covering positions exponent-1 .. -decimals.
    const int keep = d.exponent + decimals;  // number of digits of d.digits that are kept
    std::string kept;
    bool roundUp = false;
    // A value lying wholly below the last shown place keeps no digit and is not rounded: 0.0004
    // with 2 decimals has keep -1 and prints 0.00.
    if (keep < 0) {
        kept.clear();
    } else {
        // Trace 2295.125 with 2 decimals: keep = 4 + 2 = 6, kept is "229512", the next digit '5'
        // sets roundUp, the carry below makes "229513", and the split at intDigits 4 gives "2295"
        // and "13". The resize pads with zeros when the value has fewer digits than the shown
        // places.
        kept = d.digits.substr(0, std::min<std::size_t>(static_cast<std::size_t>(keep), d.digits.size()));
        if (static_cast<std::size_t>(keep) < d.digits.size()) roundUp = d.digits[static_cast<std::size_t>(keep)] >= '5';
        kept.resize(static_cast<std::size_t>(keep), '0');
    }
    int intDigits = d.exponent;
    // The carry runs leftward from the last kept digit, turning 9s into 0s. When every digit was
    // 9, or nothing was kept, a leading 1 is added and the integer part gains a place: 0.005 with
    // 2 decimals gives kept "1", intDigits -1 and fraction "01".
    if (roundUp) {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') kept[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0) {
            ++kept[static_cast<std::size_t>(i)];
        } else {
            kept.insert(kept.begin(), '1');
            ++intDigits;
        }
    }
    // kept now holds the digits from position intDigits-1 down to -decimals.
    if (intDigits > 0) {
        intPart = kept.substr(0, static_cast<std::size_t>(intDigits));
        fracPart = kept.substr(static_cast<std::size_t>(intDigits));
    } else {
        intPart.clear();
        fracPart = std::string(static_cast<std::size_t>(-intDigits), '0') + kept;
        fracPart = fracPart.substr(0, static_cast<std::size_t>(decimals));
    }
    fracPart.resize(static_cast<std::size_t>(decimals), '0');
    // Leading zeros of the integer part go, and an empty integer part becomes "0".
    const std::size_t nz = intPart.find_first_not_of('0');
    intPart = nz == std::string::npos ? "0" : intPart.substr(nz);
    // A value that rounds to zero prints without a sign.
    negative = d.negative && (intPart != "0" || fracPart.find_first_not_of('0') != std::string::npos);
}

// The common case without the 18-digit decimal form: when the value, scaled to
// the shown decimals, lies clearly off a half, rounding it directly gives what
// rounding its 18-digit form gives (that form differs from the value by at most
// 5e-18 of it). Values near a half, and large ones, take the full way.
bool RoundFixedFast(long double value, int decimals, std::string& intPart, std::string& fracPart, bool& negative) {
    static constexpr long double kScale[] = {1e0L, 1e1L, 1e2L, 1e3L, 1e4L, 1e5L, 1e6L};
    // Only 0 to 6 decimals have a scale in the table; more take the full way.
    if (decimals > 6) return false;
    const long double scaled = std::fabs(value) * kScale[decimals];
    // The negated test also sends NaN the full way; below 1e17 the rounded count fits in unsigned
    // long long.
    if (!(scaled < 1e17L)) return false;
    const long double whole = std::floor(scaled);
    const long double fraction = scaled - whole;  // exact
    if (std::fabs(fraction - 0.5L) <= scaled * 1e-17L + 1e-30L) return false;
    // Fractions above a half round up and those below are cut off; values close to an exact half
    // have already left.
    const auto n = static_cast<unsigned long long>(whole) + (fraction > 0.5L ? 1u : 0u);
    char buffer[32];
    const auto res = std::to_chars(buffer, buffer + sizeof buffer, n);
    std::string digits(buffer, res.ptr);
    // 13342.64 with 2 decimals scales to 1334264 and splits into "13342" and "64"; 0.05 gives n =
    // 5, padded to "005", so the integer part is "0" and the fraction "05".
    if (static_cast<int>(digits.size()) <= decimals)
        digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    intPart = digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
    fracPart = digits.substr(digits.size() - static_cast<std::size_t>(decimals));
    // A result of zero drops the sign: -0.001 with 2 decimals prints 0.00.
    negative = std::signbit(value) && n != 0;
    return true;
}

std::string FixedText(long double value, int decimals, bool grouped) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    // Decimals outside 0..18 are clamped, not rejected.
    if (decimals < 0) decimals = 0;
    if (decimals > kSignificantDigits) decimals = kSignificantDigits;
    std::string intPart, fracPart;
    bool negative = false;
    if (!RoundFixedFast(value, decimals, intPart, fracPart, negative))
        RoundFixed(ToDecimal18(value), decimals, intPart, fracPart, negative);
    // A separator goes before each digit that starts a final run of a multiple of three digits:
    // "13342" becomes "13", separator, "342".
    if (grouped) {
        std::string g;
        const std::size_t n = intPart.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (i > 0 && (n - i) % 3 == 0) g += kThousandSeparator;
            g += intPart[i];
        }
        intPart = g;
    }
    std::string out = negative ? "-" : "";
    out += intPart;
    // With zero decimals no decimal separator is printed.
    if (decimals > 0) {
        out += kDecimalSeparator;
        out += fracPart;
    }
    return out;
}

// The mantissa from ToDecimal18 is rounded a second time to `precision` digits, halves away from
// zero, then padded with zeros. For 9.99 at precision 2, "99" rounds up to "10" and the exponent
// goes from 0 to 1: "1.0E+001".
std::string ExponentText(long double value, int precision) {
    // d.ddd…E+ddd with `precision` significant digits, the exponent at least three digits.
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (precision < 1) precision = 1;
    if (precision > kSignificantDigits) precision = kSignificantDigits;
    Decimal d = ToDecimal18(value);
    std::string digits = d.digits;
    int exponent = d.exponent - 1;
    // Zero has no digits and prints as "0" with exponent 0; the sign test below checks the
    // original digits, so -0.0 prints unsigned.
    if (digits.empty()) {
        digits = "0";
        exponent = 0;
    }
    if (static_cast<int>(digits.size()) > precision) {
        const bool up = digits[static_cast<std::size_t>(precision)] >= '5';
        digits.resize(static_cast<std::size_t>(precision));
        if (up) {
            int i = precision - 1;
            while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
            if (i >= 0) {
                ++digits[static_cast<std::size_t>(i)];
            } else {
                digits.insert(digits.begin(), '1');
                digits.pop_back();
                ++exponent;
            }
        }
    }
    digits.resize(static_cast<std::size_t>(precision), '0');
    std::string out = d.negative && d.digits.size() ? "-" : "";
    out += digits[0];
    if (precision > 1) {
        out += kDecimalSeparator;
        out += digits.substr(1);
    }
    // The exponent is padded to at least three digits: 1.5e20 gives E+020.
    std::string e = std::to_string(std::abs(exponent));
    while (e.size() < 3) e.insert(e.begin(), '0');
    out += exponent < 0 ? "E-" : "E+";
    out += e;
    return out;
}

// Fixed form is used when the value has at most `precision` integer digits and its decimal
// exponent is -4 or more (roughly 1e-5 and above); otherwise exponent form. Both lose trailing
// fraction zeros. 123.456 at precision 15 has exponent 3, is printed with 12 decimals and trimmed
// to "123.456"; 0.000001 has exponent -5 and prints "1E-6".
std::string GeneralText(long double value, int precision) {
    // Shortest of fixed and exponent form with `precision` significant digits.
    if (std::isnan(value) || std::isinf(value)) return FixedText(value, 0, false);
    // An out-of-range precision falls back to 15 here, while ExponentText clamps it instead.
    if (precision < 1 || precision > kSignificantDigits) precision = 15;
    const Decimal d = ToDecimal18(value);
    if (d.digits.empty()) return "0";
    if (d.exponent > precision || d.exponent < -4) {
        std::string e = ExponentText(value, precision);
        // Trailing zeros of the mantissa go.
        const std::size_t ePos = e.find('E');
        std::string mant = e.substr(0, ePos);
        if (mant.find(kDecimalSeparator) != std::string::npos) {
            while (mant.back() == '0') mant.pop_back();
            if (mant.back() == kDecimalSeparator) mant.pop_back();
        }
        // The exponent is rebuilt without its padding, keeping its sign: "1.50000000000000E+020"
        // becomes "1.5E+20".
        std::string exp = e.substr(ePos + 2);
        const std::size_t nz = exp.find_first_not_of('0');
        exp = nz == std::string::npos ? "0" : exp.substr(nz);
        return mant + "E" + e[ePos + 1] + exp;
    }
    // For small values decimals can exceed 18; FixedText clamps them.
    const int decimals = std::max(0, precision - d.exponent);
    std::string fixed = FixedText(value, decimals, false);
    if (fixed.find(kDecimalSeparator) != std::string::npos) {
        while (fixed.back() == '0') fixed.pop_back();
        if (fixed.back() == kDecimalSeparator) fixed.pop_back();
    }
    return fixed;
}

// Pad only widens: text at or past the width is returned whole. A left pad puts the blanks after
// the text.
std::string Pad(std::string text, int width, bool left) {
    if (width > 0 && static_cast<int>(text.size()) < width) {
        const std::string blanks(static_cast<std::size_t>(width) - text.size(), ' ');
        text = left ? text + blanks : blanks + text;
    }
    return text;
}

}  // namespace

// A string gives 0. A floating value is cut toward zero; one that is not finite, or whose
// magnitude passes 9.2e18 (just under the long long limit), gives 0 so the cast stays in range.
long long FormatArg::asInteger() const {
    if (const auto* i = std::get_if<long long>(&m_value)) return *i;
    if (const auto* f = std::get_if<long double>(&m_value)) {
        if (!std::isfinite(*f) || std::fabs(*f) > 9.2e18L) return 0;
        return static_cast<long long>(*f);
    }
    return 0;
}

long double FormatArg::asNumber() const {
    if (const auto* i = std::get_if<long long>(&m_value)) return static_cast<long double>(*i);
    if (const auto* f = std::get_if<long double>(&m_value)) return *f;
    return 0;
}

// Floating values print as %g with 15 digits.
std::string FormatArg::asText() const {
    if (const auto* s = std::get_if<std::string>(&m_value)) return *s;
    if (const auto* i = std::get_if<long long>(&m_value)) return std::to_string(*i);
    return GeneralText(std::get<long double>(m_value), 15);
}

std::string FormatFixed(long double value, int decimals) {
    return FixedText(value, decimals, false);
}
std::string FormatNumber(long double value, int decimals) {
    return FixedText(value, decimals, true);
}

// Arguments are used strictly left to right, one per conversion plus one per '*'. Once they run
// out, take yields null, which each conversion reads as 0 or empty text; extra arguments are
// ignored.
std::string Format(std::string_view format, std::initializer_list<FormatArg> args) {
    const FormatArg* const list = args.begin();
    std::size_t next = 0;
    const auto take = [&]() -> const FormatArg* { return next < args.size() ? &list[next++] : nullptr; };
    std::string out;
    out.reserve(format.size() + 16);
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c != '%') {
            out += c;
            ++i;
            continue;
        }
        const std::size_t start = i++;
        if (i < format.size() && format[i] == '%') {
            out += '%';
            ++i;
            continue;
        }
        bool left = false;
        if (i < format.size() && format[i] == '-') {
            left = true;
            ++i;
        }
        const auto readCount = [&](int& value) -> bool {
            if (i < format.size() && format[i] == '*') {
                ++i;
                const FormatArg* a = take();
                value = a ? static_cast<int>(a->asInteger()) : 0;
                return true;
            }
            bool any = false;
            value = 0;
            while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
                // Digits past 100000 add nothing, which keeps a long run of digits from
                // overflowing int.
                if (value < 100000) value = value * 10 + (format[i] - '0');
                ++i;
                any = true;
            }
            return any;
        };
        int width = 0;
        readCount(width);
        // A negative width, possible only through '*', means left-justified.
        if (width < 0) {
            left = true;
            width = -width;
        }
        int precision = -1;
        if (i < format.size() && format[i] == '.') {
            ++i;
            readCount(precision);
        }
        // A spec cut off by the end of the pattern is copied as it stands.
        if (i >= format.size()) {
            out.append(format.substr(start));
            break;
        }
        const char type = static_cast<char>(format[i] | 0x20);  // the letters are case-blind
        ++i;
        std::string text;
        const FormatArg* a = nullptr;
        switch (type) {
            case 'd':
            case 'u': {
                a = take();
                long long v = a ? a->asInteger() : 0;
                // %u turns a negative integer into its low 32 bits read as unsigned: -1 prints
                // 4294967295.
                if (type == 'u' && v < 0) v = static_cast<long long>(static_cast<std::uint32_t>(v));
                std::string digits = std::to_string(v < 0 ? -v : v);
                // Precision is a minimum digit count, with the sign before the zeros: "%.3d" of -7
                // prints -007.
                if (precision > static_cast<int>(digits.size()))
                    digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
                text = (v < 0 ? "-" : "") + digits;
                break;
            }
            // Hex digits are uppercased; a negative value prints as its 64-bit two's complement,
            // -1 as FFFFFFFFFFFFFFFF.
            case 'x': {
                a = take();
                char buf[32];
                const auto r =
                    std::to_chars(buf, buf + sizeof buf, static_cast<unsigned long long>(a ? a->asInteger() : 0), 16);
                text.assign(buf, r.ptr);
                for (char& ch : text) ch = static_cast<char>(ch >= 'a' ? ch - 32 : ch);
                if (precision > static_cast<int>(text.size()))
                    text.insert(0, static_cast<std::size_t>(precision) - text.size(), '0');
                break;
            }
            case 'f':
            case 'n':
                a = take();
                // Without a precision, %f and %n show 2 decimals and %e and %g 15 digits.
                text = FixedText(a ? a->asNumber() : 0, precision < 0 ? 2 : precision, type == 'n');
                break;
            case 'e':
                a = take();
                text = ExponentText(a ? a->asNumber() : 0, precision < 0 ? 15 : precision);
                break;
            case 'g':
                a = take();
                text = GeneralText(a ? a->asNumber() : 0, precision < 0 ? 15 : precision);
                break;
            case 's':
                a = take();
                text = a ? a->asText() : std::string();
                // The %s precision cuts the text to that many bytes.
                if (precision >= 0 && static_cast<int>(text.size()) > precision)
                    text.resize(static_cast<std::size_t>(precision));
                break;
            // An unknown type letter is copied together with its flags and width, and is not
            // padded; arguments already taken by '*' stay used.
            default:
                out.append(format.substr(start, i - start));
                continue;
        }
        out += Pad(std::move(text), width, left);
    }
    return out;
}

}  // namespace common
