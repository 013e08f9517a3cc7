#pragma once
// The Greek single-byte code page (Windows-1253). Report lines, record texts and
// file texts are cp1253 byte strings; the UI and the command-line tool speak UTF-8.
#include <string>
#include <string_view>

namespace common {

// Every byte maps to one code point, the five bytes the code page leaves undefined
// included (to U+0081.. and the private-use points Windows uses), so any byte
// string survives the round trip to UTF-8 and back.
char32_t Cp1253ToCodePoint(unsigned char byte);

// The cp1253 byte of a code point; '?' when the code page has no such character.
unsigned char CodePointToCp1253(char32_t codePoint);

std::string Cp1253ToUtf8(std::string_view cp1253);

// Malformed UTF-8 sequences and characters outside the code page become '?'.
std::string Utf8ToCp1253(std::string_view utf8);

// UTF-8 building blocks. NextUtf8CodePoint decodes the sequence at pos and moves past
// it; a malformed one (overlong, surrogate, cut) returns false and moves one byte on.
void AppendUtf8(std::string& out, char32_t codePoint);
bool NextUtf8CodePoint(std::string_view text, std::size_t& pos, char32_t& codePoint);

// Strict UTF-8 (no overlong forms, surrogates or cut sequences); hasMultiByte
// tells whether anything beyond ASCII occurs.
bool IsValidUtf8(std::string_view text, bool* hasMultiByte = nullptr);

// Short spelling for Greek literals in the sources (which are UTF-8).
inline std::string Cp(std::string_view utf8) {
    return Utf8ToCp1253(utf8);
}

}  // namespace common
