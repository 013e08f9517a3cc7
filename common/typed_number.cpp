/*
 * Reads numbers typed in Greek or program style, and shows float values back in a form that reads
 * the same way. ReadTypedNumber normalises blanks and the minus sign, strips one sign, then
 * decides from the count and order of points, commas and blanks which separator is decimal and
 * which groups thousands. GroupedDigits checks the groups, and NumberOf rebuilds a plain "-123.45"
 * text for TextToDecimal. For a lone separator followed by three digits both readings are built
 * and the PlausibleRange decides. ShownTypedValue writes a float so that this reader takes it back
 * unchanged.
 */
#include "common/typed_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/numeric_text.h"

namespace common {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool AllDigits(std::string_view text) {
    for (char c : text)
        if (!IsDigit(c)) return false;
    return true;
}

// The text with every kind of blank as ' ' and the minus sign U+2212 as '-'; false
// when it holds a character no number has.
bool Normalised(std::string_view utf8, std::string& out) {
    // Each entry is matched as a whole byte sequence at the current position before the single
    // byte is checked, so a multi-byte blank is never rejected byte by byte.
    static constexpr std::string_view kBlanks[] = {"\xC2\xA0", "\xE2\x80\x89", "\xE2\x80\xAF", "\xE2\x80\x87", "\t"};
    for (std::size_t i = 0; i < utf8.size();) {
        const std::string_view rest = utf8.substr(i);
        bool blank = false;
        for (std::string_view b : kBlanks) {
            if (rest.starts_with(b)) {
                out += ' ';
                i += b.size();
                blank = true;
                break;
            }
        }
        if (blank) continue;
        if (rest.starts_with("\xE2\x88\x92")) {
            out += '-';
            i += 3;
            continue;
        }
        const char c = utf8[i++];
        if (!IsDigit(c) && c != '.' && c != ',' && c != ' ' && c != '-' && c != '+') return false;
        out += c;
    }
    // Leading and trailing blanks are trimmed; text of nothing but blanks leaves out empty and
    // still returns true, which the caller reports as Empty.
    const std::size_t first = out.find_first_not_of(' ');
    if (first == std::string::npos) {
        out.clear();
        return true;
    }
    out = out.substr(first, out.find_last_not_of(' ') - first + 1);
    return true;
}

// Groups of three digits after a first group of one to three, split at separator.
bool GroupedDigits(std::string_view text, char separator, std::string& digits) {
    // With '.', "1.200.000" gives groups "1", "200" and "000", and digits "1200000"; "1.20.000"
    // fails at "20", and "1.200." fails on its empty last group. Digits may be partly appended
    // before a failure; the caller then returns NotNumber.
    std::size_t from = 0;
    for (bool first = true;; first = false) {
        const std::size_t at = text.find(separator, from);
        const std::string_view group = text.substr(from, at == std::string_view::npos ? at : at - from);
        if (!AllDigits(group) || group.empty() || group.size() > 3 || (!first && group.size() != 3)) return false;
        digits += group;
        if (at == std::string_view::npos) return true;
        from = at + 1;
    }
}

// Both bounds are inclusive.
bool Plausible(long double value, PlausibleRange range) {
    return value >= range.low && value <= range.high;
}

// An empty whole part becomes "0", so ".5" reads as 0.5; a failed conversion by TextToDecimal
// gives NotNumber.
TypedNumber NumberOf(bool negative, const std::string& whole, const std::string& fraction) {
    std::string normal = negative ? "-" : "";
    normal += whole.empty() ? "0" : whole;
    if (!fraction.empty()) normal += '.' + fraction;
    TypedNumber read;
    if (!TextToDecimal(normal, '.', read.value)) return {TypedNumber::Kind::NotNumber};
    read.kind = TypedNumber::Kind::Number;
    return read;
}

}  // namespace

TypedNumber ReadTypedNumber(std::string_view utf8, PlausibleRange plausible) {
    std::string text;
    if (!Normalised(utf8, text)) return {TypedNumber::Kind::NotNumber};
    if (text.empty()) return {TypedNumber::Kind::Empty};
    const TypedNumber notNumber{TypedNumber::Kind::NotNumber};
    bool negative = false;
    std::string_view body = text;
    // One leading sign is allowed, with blanks after it ("- 5"); any further sign makes the text
    // NotNumber.
    if (body.front() == '-' || body.front() == '+') {
        negative = body.front() == '-';
        body.remove_prefix(1);
        while (!body.empty() && body.front() == ' ') body.remove_prefix(1);
    }
    if (body.empty() || body.find_first_of("+-") != std::string_view::npos) return notNumber;

    const std::size_t lastPoint = body.rfind('.');
    const std::size_t lastComma = body.rfind(',');
    const bool blanks = body.find(' ') != std::string_view::npos;
    const std::size_t points = static_cast<std::size_t>(std::count(body.begin(), body.end(), '.'));
    const std::size_t commas = static_cast<std::size_t>(std::count(body.begin(), body.end(), ','));

    char group = 0;
    std::size_t decimalAt = std::string_view::npos;
    // With blanks as the group separator at most one point or comma may appear, and it is decimal:
    // "1 200,50" reads 1200.5.
    if (blanks) {
        group = ' ';
        if (points + commas > 1) return notNumber;
        if (points + commas == 1) decimalAt = body.find_first_of(".,");
    } else if (points > 0 && commas > 0) {
        decimalAt = std::max(lastPoint, lastComma);
        group = body[decimalAt] == '.' ? ',' : '.';
        if ((body[decimalAt] == '.' ? points : commas) != 1) return notNumber;
    } else if (points + commas > 1) {
        group = points > 0 ? '.' : ',';
    } else if (points + commas == 1) {
        decimalAt = points > 0 ? lastPoint : lastComma;
        const std::string whole(body.substr(0, decimalAt));
        const std::string fraction(body.substr(decimalAt + 1));
        // An empty whole or fraction passes AllDigits, so "5." and ".5" are numbers; "." alone is
        // not.
        if (!AllDigits(whole) || !AllDigits(fraction) || whole.size() + fraction.size() == 0) return notNumber;
        const TypedNumber decimal = NumberOf(negative, whole, fraction);
        // For "1.200" with plausible range 0 to 100, the decimal reading is 1.2 and the grouped
        // one 1200; only 1.2 fits, so it is taken. A range holding both gives Ambiguous, and one
        // holding neither gives the decimal reading. "0.500" and "12.5" return the decimal reading
        // here.
        if (fraction.size() != 3 || whole.empty() || whole.size() > 3 || whole.front() == '0') return decimal;
        const TypedNumber grouped = NumberOf(negative, whole + fraction, "");
        const bool decimalFits = Plausible(decimal.value, plausible);
        const bool groupedFits = Plausible(grouped.value, plausible);
        if (decimalFits && groupedFits) {
            TypedNumber ambiguous{TypedNumber::Kind::Ambiguous, decimal.value, grouped.value};
            return ambiguous;
        }
        return groupedFits ? grouped : decimal;
    }

    // substr with npos takes the whole body as the integer part.
    const std::string_view wholeText = body.substr(0, decimalAt);
    const std::string fraction(decimalAt == std::string_view::npos ? std::string_view() : body.substr(decimalAt + 1));
    if (!AllDigits(fraction)) return notNumber;
    std::string whole;
    if (group != 0) {
        if (!GroupedDigits(wholeText, group, whole)) return notNumber;
    } else {
        if (!AllDigits(wholeText)) return notNumber;
        whole = wholeText;
    }
    if (whole.empty() && fraction.empty()) return notNumber;
    return NumberOf(negative, whole, fraction);
}

// to_chars in fixed form without a precision gives the shortest digits that read back as the same
// float. 1234.5f becomes "1 234.5", 1.234f becomes "1.2340", and 0.125f stays "0.125", since the
// reader never takes a zero integer part for a group.
std::string ShownTypedValue(float value) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (ec != std::errc()) return "0";
    std::string text(buffer, end);
    // Infinite and NaN values are returned as to_chars writes them, without grouping.
    if (!std::isfinite(value)) return text;
    if (text == "-0") text = "0";
    const bool negative = text.front() == '-';
    const std::size_t point = text.find('.');
    std::string whole =
        text.substr(negative ? 1 : 0, point == std::string::npos ? std::string::npos : point - (negative ? 1 : 0));
    std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    // Three decimals after a short integer part would read as thousands.
    if (fraction.size() == 3 && whole.size() <= 3 && whole != "0") fraction += '0';
    // Blanks go in from the right every three digits: "1234567" becomes "1 234 567".
    for (std::size_t at = whole.size(); at > 3; at -= 3) whole.insert(at - 3, 1, ' ');
    return (negative ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

}  // namespace common
