#pragma once
// The other Windows code pages that report text is read in: fonts with the Western
// character set read their bytes as Windows-1252, Cyrillic ones as Windows-1251.
// (The program's own text is Greek, cp1253: common/cp1253.h.)
namespace common {

// Every byte maps to one code point; the bytes a code page leaves undefined keep
// their own number, as Windows maps them.
char32_t Cp1252ToCodePoint(unsigned char byte);
char32_t Cp1251ToCodePoint(unsigned char byte);

}  // namespace common
