#pragma once
// The single-byte Windows code pages that documents from other programs name for
// their text: Western (1252), Cyrillic (1251) and Greek (1253, the program's own).
#include <array>

namespace common {

// Every byte's UTF-16 character in one code page.
using CodePageTable = std::array<char16_t, 256>;

// 1251, 1252 and 1253 have tables.
bool IsKnownCodePage(int codePage);

// The table of a code page; a page without a table of its own reads as Western.
// The Greek table is the one the cp1253 module uses (undefined bytes included).
const CodePageTable& CodePageTableOf(int codePage);

// The code page of a Windows font character set (0 Western, 161 Greek, 204
// Cyrillic); 0 for any other set, which leaves the choice to the document.
int CodePageOfCharset(int charset);

// One byte's character in Windows-1252 and in Windows-1251 (CodePageTableOf by byte).
char32_t Cp1252ToCodePoint(unsigned char byte);
char32_t Cp1251ToCodePoint(unsigned char byte);

}  // namespace common
