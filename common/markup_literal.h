#pragma once
// User texts (the project's names) inside report lines. The report markup reads
// some bytes of a line as markers wherever they stand ("«" an exponent, "©" a
// root, "@" a cell, "\" a cell with a sub-code...), so a name holding them would
// print changed. Before each such byte of a user text the composition writes the
// literal mark, a byte that cp1253 leaves undefined (nobody types it): whatever
// reads the markup takes the byte after a mark as plain text and drops the mark.
// Lines whose user texts hold no marker byte are not changed at all.
#include <string>
#include <string_view>

namespace common {

inline constexpr char kLiteralMark = '\xAA';

// The bytes the markup may read as markers in a line's body, and the mark itself.
bool IsMarkupByte(char c);

// The text with the literal mark before every markup byte.
std::string LiteralText(std::string_view text);

}  // namespace common
