/*
 * Builds one 256-entry UTF-16 table per code page, once, on first use, and hands out references to
 * it. The Western and Cyrillic tables start from the identity table and overwrite their high
 * ranges. The Greek table is filled byte by byte from Cp1253ToCodePoint. Code page numbers, font
 * character sets and single-byte lookups all end at one of these tables.
 */
#include "common/code_pages.h"

#include "common/cp1253.h"

namespace common {
namespace {

// Bytes below 0x80 are ASCII and, outside the tables' high halves, Latin-1.
CodePageTable Latin1Table() {
    // Identity mapping: each byte value becomes the code point of the same number.
    CodePageTable t{};
    for (int b = 0; b < 256; ++b) t[b] = static_cast<char16_t>(b);
    return t;
}

// clang-format off
// 0x80..0x9F of Windows-1252; its five undefined bytes stay as they are.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98
};

// 0x80..0xBF of Windows-1251; 0xC0..0xFF are А..я in Unicode's order.
constexpr char16_t kCp1251High[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};
// clang-format on

const CodePageTable& Cp1252Table() {
    // A function-local static is built on the first call only; the language runs that build once
    // even when several threads call at the same time.
    static const CodePageTable table = [] {
        CodePageTable t = Latin1Table();
        for (int i = 0; i < 32; ++i) t[0x80 + i] = kCp1252High[i];
        return t;
    }();
    return table;
}

const CodePageTable& Cp1251Table() {
    static const CodePageTable table = [] {
        CodePageTable t = Latin1Table();
        for (int i = 0; i < 64; ++i) t[0x80 + i] = kCp1251High[i];
        // The last 64 bytes follow U+0410 in order: 0xC0 gives U+0410 and 0xFF gives U+044F.
        for (int i = 0; i < 64; ++i) t[0xC0 + i] = static_cast<char16_t>(0x0410 + i);
        return t;
    }();
    return table;
}

const CodePageTable& Cp1253Table() {
    static const CodePageTable table = [] {
        CodePageTable t{};
        for (int b = 0; b < 256; ++b) {
            // Every value fits in a char16_t, because Cp1253ToCodePoint yields nothing above
            // U+FFFF.
            t[b] = static_cast<char16_t>(Cp1253ToCodePoint(static_cast<unsigned char>(b)));
        }
        return t;
    }();
    return table;
}

}  // namespace

bool IsKnownCodePage(int codePage) {
    return codePage == 1251 || codePage == 1252 || codePage == 1253;
}

const CodePageTable& CodePageTableOf(int codePage) {
    switch (codePage) {
        case 1251:
            return Cp1251Table();
        case 1253:
            return Cp1253Table();
        // Any other number, including the 0 that CodePageOfCharset returns for unknown sets, reads
        // as Windows-1252.
        default:
            return Cp1252Table();
    }
}

int CodePageOfCharset(int charset) {
    switch (charset) {
        case 0:
            return 1252;
        case 161:
            return 1253;
        case 204:
            return 1251;
        default:
            return 0;
    }
}

char32_t Cp1252ToCodePoint(unsigned char byte) {
    return Cp1252Table()[byte];
}

char32_t Cp1251ToCodePoint(unsigned char byte) {
    return Cp1251Table()[byte];
}

}  // namespace common
