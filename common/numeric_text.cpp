/*
 * Forgiving number readers built from a cleaning step and a strict converter: ParseInteger and
 * ParseDecimal first strip a text down to digits, exponent letters, a leading minus and (for
 * decimals) one separator, then hand the result to TextToInteger or TextToDecimal, returning the
 * caller's default when the strict check fails. A text that cleans down to nothing reads as zero.
 * The other functions are small byte-string edits that take 1-based positions and clamp
 * out-of-range ones instead of failing.
 */
#include "common/numeric_text.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "common/message_sink.h"
#include "common/platform.h"

namespace common {
namespace {

// Indexed by the decimal count, which is why RoundDecimals clamps it to 0..6 first.
constexpr long double kPowersOfTen[] = {1.0L, 10.0L, 100.0L, 1000.0L, 10000.0L, 100000.0L, 1000000.0L};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Steps shared by both cleaners: blanks out, optional leading minus kept,
// every other character not allowed turned to a blank, blanks out again.
void KeepAllowed(std::string& text, std::string_view allowedExtra) {
    DeleteChars(text, ' ');
    if (text.empty()) return;
    // A minus counts only at the first position; one elsewhere is blanked and removed, so "12-3"
    // becomes "123".
    const std::size_t start = text[0] == '-' ? 1 : 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        const char c = text[i];
        // 'E' and 'e' survive anywhere, so "1e5e" passes the cleaning and is left for the strict
        // converter to reject.
        if (!IsDigit(c) && c != 'E' && c != 'e' && allowedExtra.find(c) == std::string_view::npos) text[i] = ' ';
    }
    DeleteChars(text, ' ');
}

}  // namespace

long double RoundDecimals(int decimals, long double x) {
    if (decimals < 0) decimals = 0;
    if (decimals > 6) decimals = 6;
    const long double p = kPowersOfTen[decimals];
    const long double ax = std::fabs(x);
    // Example: with 2 decimals p is 100, so any magnitude of 21474836.47 or more comes back
    // unrounded.
    if (ax >= 2147483647.0L / p) return x;
    // nearbyint under the default rounding mode sends exact halves to even.
    const long double r = std::nearbyint(ax * p) / p;
    // Rounding works on the magnitude and puts the sign back afterwards, so -2.5 at 0 decimals
    // gives -2, as 2.5 gives 2.
    return x < 0 ? -r : r;
}

void DeleteChars(std::string& text, char c) {
    std::erase(text, c);
}

void DeleteAll(std::string& text, std::string_view sub) {
    // An empty sub would match at every position without advancing, so it is refused.
    if (sub.empty()) return;
    std::size_t pos = 0;
    while ((pos = text.find(sub, pos)) != std::string::npos) text.erase(pos, sub.size());
}

std::string WithoutAll(std::string_view text, std::string_view sub) {
    std::string copy(text);
    DeleteAll(copy, sub);
    return copy;
}

std::string ControlsToBlanks(std::string_view text) {
    std::string copy(text);
    for (char& c : copy) {
        // Only bytes 0..31 (tab, CR, LF and the like) become blanks; 127 and the high cp1253 bytes
        // stay.
        if (static_cast<unsigned char>(c) < 32) c = ' ';
    }
    return copy;
}

void CleanIntegerText(std::string& text) {
    // No extra characters, so only digits, E/e and a leading minus remain.
    KeepAllowed(text, {});
}

void CleanDecimalText(std::string& text, char decimal) {
    DeleteChars(text, ' ');
    if (text.empty()) return;
    const char other = decimal == '.' ? ',' : '.';
    // For a separator other than '.' or ',' no swap is made.
    if (decimal == '.' || decimal == ',') {
        const std::size_t first = text.find(other);
        // Only the first occurrence of the other separator turns into the one in force: "12,5"
        // becomes "12.5"; later ones are blanked by KeepAllowed, so "1,234,5" ends as "1.2345".
        if (first != std::string::npos) text[first] = decimal;
    }
    KeepAllowed(text, std::string_view(&decimal, 1));
    const std::size_t first = text.find(decimal);
    if (first != std::string::npos) {
        // Every separator after the first is erased, walking from the end so earlier indices stay
        // valid: "1.2.3" becomes "1.23".
        for (std::size_t i = text.size(); i-- > first + 1;) {
            if (text[i] == decimal) text.erase(i, 1);
        }
    }
}

bool TextToInteger(std::string_view text, int& value) {
    // ParseIntegerWarn turns an empty cleaned text into "0" before it gets here.
    if (text.empty()) return false;
    int parsed = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // from_chars takes no leading '+', which the cleaned texts never hold anyway.
    const auto [ptr, ec] = std::from_chars(begin, end, parsed);
    // The whole text must be consumed and fit an int: "1e5" stops at 'e' and "99999999999" is out
    // of range, both false.
    if (ec != std::errc() || ptr != end) return false;
    value = parsed;
    return true;
}

bool TextToDecimal(std::string_view text, char decimal, long double& value) {
    // Validate the shape first; from_chars alone would accept "inf", "nan" and hex.
    std::string normal;
    std::size_t i = 0;
    // The normal form always uses '.', whatever decimal is, because ReadLongDouble reads the C
    // locale's point.
    if (i < text.size() && text[i] == '-') normal += text[i++];
    int mantissaDigits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        normal += text[i++];
        ++mantissaDigits;
    }
    if (i < text.size() && text[i] == decimal) {
        normal += '.';
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            normal += text[i++];
            ++mantissaDigits;
        }
    }
    // At least one digit on either side of the separator: ".5" and "5." pass, "." and "-" fail.
    if (mantissaDigits == 0) return false;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        normal += 'e';
        ++i;
        // A sign is accepted only right after the exponent letter.
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) normal += text[i++];
        int exponentDigits = 0;
        while (i < text.size() && IsDigit(text[i])) {
            normal += text[i++];
            ++exponentDigits;
        }
        if (exponentDigits == 0) return false;
    }
    // Any leftover character, such as a second minus, fails the whole text.
    if (i != text.size()) return false;
    long double parsed = 0;
    // An out-of-range or infinite result fails and leaves value untouched.
    if (!platform::ReadLongDouble(normal, parsed) || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

int ParseIntegerWarn(int def, std::string_view text, MessageSink* sink) {
    std::string s(text);
    CleanIntegerText(s);
    DeleteChars(s, ' ');
    // A text holding nothing usable reads as zero; only a cleaned text that does not convert gets
    // the warning and the default.
    if (s.empty()) s = "0";
    int value = 0;
    if (TextToInteger(s, value)) return value;
    // The warning shows the cleaned text, not the one given.
    if (sink) sink->error("Προσοχή!, αριθμητικά δεδομένα[" + s + "]");
    return def;
}

int ParseInteger(int def, std::string_view text) {
    return ParseIntegerWarn(def, text, nullptr);
}

long double ParseDecimal(std::string_view text, long double def) {
    std::string s(text);
    CleanDecimalText(s, kDecimalSeparator);
    DeleteChars(s, ' ');
    if (s.empty()) s = "0";
    long double value = 0;
    if (TextToDecimal(s, kDecimalSeparator, value)) return value;
    // Second attempt with the other separator, as the text may have been typed for it.
    const bool hasPoint = s.find('.') != std::string::npos;
    const bool hasComma = s.find(',') != std::string::npos;
    if (hasPoint && !hasComma) {
        s[s.find('.')] = ',';
    } else if (hasComma && !hasPoint) {
        s[s.find(',')] = '.';
    } else {
        // With both separators or neither present, no second try is made.
        return def;
    }
    if (TextToDecimal(s, kDecimalSeparator, value)) return value;
    return def;
}

void InsertText(std::string_view sub, std::string& text, int position) {
    if (position < 1) position = 1;
    // A position below 1 counts as 1, and one past the end appends: inserting "x" into "ab" at 5
    // gives "abx".
    const std::size_t at = std::min<std::size_t>(static_cast<std::size_t>(position - 1), text.size());
    text.insert(at, sub);
}

void DeleteText(std::string& text, int position, int count) {
    if (position < 1 || count <= 0) return;
    const std::size_t at = static_cast<std::size_t>(position - 1);
    // A start at or beyond the end does nothing; erase clamps count to what remains.
    if (at >= text.size()) return;
    text.erase(at, static_cast<std::size_t>(count));
}

void OverwriteText(std::string_view sub, std::string& text, int position) {
    if (position < 1) position = 1;
    const std::size_t at = static_cast<std::size_t>(position - 1);
    // A text shorter than the write's end is padded with blanks: overwriting "xy" into "ab" at 4
    // gives "ab xy".
    if (text.size() < at + sub.size()) text.resize(std::max(text.size(), at + sub.size()), ' ');
    text.replace(at, sub.size(), sub);
}

std::string ReplaceFirst(std::string_view text, std::string_view oldSub, std::string_view newSub) {
    std::string copy(text);
    if (oldSub.empty()) return copy;
    const std::size_t pos = copy.find(oldSub);
    if (pos == std::string::npos) return copy;
    copy.replace(pos, oldSub.size(), newSub);
    return copy;
}

std::string ReplaceFirstSix(std::string_view text, std::string_view oldSub, std::string_view newSub) {
    std::string copy(text);
    if (oldSub.empty() || copy.find(oldSub) == std::string::npos) return copy;
    // Each pass works on the previous result, so a newSub holding oldSub is replaced again: "a" to
    // "aa" in "a" gives seven a's.
    for (int i = 0; i < 6; ++i) copy = ReplaceFirst(copy, oldSub, newSub);
    return copy;
}

}  // namespace common
