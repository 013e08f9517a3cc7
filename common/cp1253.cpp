/*
 * Converts between Windows-1253 bytes and Unicode. Bytes map through an ASCII pass-through, a
 * 64-entry table for 0x80..0xBF, two private-use points for 0xD2 and 0xFF, and a linear run for
 * the letters. CodePointToCp1253 inverts each of these cases. On the UTF-8 side, AppendUtf8
 * encodes and NextUtf8CodePoint decodes; the validator and Utf8ToCp1253 both loop over
 * NextUtf8CodePoint.
 */
#include "common/cp1253.h"

#include <array>

namespace common {
namespace {

// 0x80..0xBF; the Greek letters from 0xC0 on follow Unicode's order (see below).
constexpr std::array<char32_t, 64> kHighTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x0088, 0x2030, 0x008A, 0x2039, 0x008C, 0x008D, 0x008E, 0x008F,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x009A, 0x203A, 0x009C, 0x009D, 0x009E, 0x009F,  // 98
    0x00A0, 0x0385, 0x0386, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0xF8F9, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x2015,  // A8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x0384, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0388, 0x0389, 0x038A, 0x00BB, 0x038C, 0x00BD, 0x038E, 0x038F,  // B8
};

// Private-use points for bytes 0xD2 and 0xFF, which the letter run would otherwise send to U+03A2
// and U+03CF; CodePointToCp1253 turns them back into those bytes.
constexpr char32_t kUndefinedD2 = 0xF8FA;
constexpr char32_t kUndefinedFF = 0xF8FB;

}  // namespace

void AppendUtf8(std::string& out, char32_t cp) {
    // Up to U+007F takes one byte, up to U+07FF two, up to U+FFFF three, otherwise four: α
    // (U+03B1) becomes 0xCE 0xB1.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool NextUtf8CodePoint(std::string_view s, std::size_t& pos, char32_t& cp) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    // The caller must pass a pos inside the text. The lead byte fixes how many continuation bytes
    // follow and the smallest code point that length may carry.
    const unsigned char b0 = byte(pos);
    int extra = 0;
    char32_t min = 0;
    if (b0 < 0x80) {
        cp = b0;
        ++pos;
        return true;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
        min = 0x10000;
    } else {
        // A stray continuation byte, or a lead byte from 0xF8 up, cannot start a sequence.
        ++pos;
        return false;
    }
    // Too few bytes left for the whole sequence counts as a cut sequence.
    if (pos + static_cast<std::size_t>(extra) >= s.size()) {
        // Every failure advances by one byte only, so the following byte is tried as a new start.
        ++pos;
        return false;
    }
    for (int i = 1; i <= extra; ++i) {
        const unsigned char b = byte(pos + i);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return false;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Rejects overlong forms through min, values past U+10FFFF and surrogates: 0xC0 0x80 decodes
    // to 0, which is below the minimum 0x80.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return false;
    }
    pos += extra + 1;
    return true;
}

char32_t Cp1253ToCodePoint(unsigned char byte) {
    if (byte < 0x80) return byte;
    if (byte < 0xC0) return kHighTable[byte - 0x80];
    if (byte == 0xD2) return kUndefinedD2;
    if (byte == 0xFF) return kUndefinedFF;
    // 0xC0 ΐ .. 0xFE ώ run parallel to U+0390 .. U+03CE.
    return 0x0390 + (byte - 0xC0);
}

unsigned char CodePointToCp1253(char32_t cp) {
    if (cp < 0x80) return static_cast<unsigned char>(cp);
    // Inverse of the letter run; U+03A2 is left out because byte 0xD2 stands for kUndefinedD2
    // instead.
    if (cp >= 0x0390 && cp <= 0x03CE && cp != 0x03A2) return static_cast<unsigned char>(0xC0 + (cp - 0x0390));
    if (cp == kUndefinedD2) return 0xD2;
    if (cp == kUndefinedFF) return 0xFF;
    for (std::size_t i = 0; i < kHighTable.size(); ++i) {
        if (kHighTable[i] == cp) return static_cast<unsigned char>(0x80 + i);
    }
    return '?';
}

std::string Cp1253ToUtf8(std::string_view cp1253) {
    std::string out;
    // Two output bytes per input byte covers Greek letters, which take two bytes each in UTF-8.
    out.reserve(cp1253.size() * 2);
    for (const char c : cp1253) AppendUtf8(out, Cp1253ToCodePoint(static_cast<unsigned char>(c)));
    return out;
}

bool IsValidUtf8(std::string_view text, bool* hasMultiByte) {
    bool multi = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t before = pos;
        char32_t cp = 0;
        if (!NextUtf8CodePoint(text, pos, cp)) return false;
        if (pos - before > 1) multi = true;
    }
    // hasMultiByte is written only when the whole text is valid.
    if (hasMultiByte) *hasMultiByte = multi;
    return true;
}

std::string Utf8ToCp1253(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = 0;
        if (NextUtf8CodePoint(utf8, pos, cp)) {
            out += static_cast<char>(CodePointToCp1253(cp));
        } else {
            // A malformed sequence yields '?' and decoding resumes one byte later, so one broken
            // multi-byte sequence can leave several '?'.
            out += '?';
        }
    }
    return out;
}

}  // namespace common
