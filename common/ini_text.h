#pragma once
// The text of one INI file, held line by line so that writing one key changes
// that key's line and nothing else: other sections, keys, comments, blank lines,
// line ends and the order of the file stay byte for byte as they were.
//
// Files come from Windows installations as well as from here: cp1253 text,
// UTF-8 with or without a byte-order mark, CRLF or LF line ends. Values go in
// and come out as cp1253 byte strings whatever the file's own encoding is.
//
// The encoding of a file: UTF-8 when it begins with a byte-order mark; else UTF-8
// when it is valid UTF-8 with at least one character beyond ASCII (what text
// editors save); else cp1253. A file keeps its encoding (and its mark) when it is
// rewritten, with one exception that makes every value read back as written: a
// cp1253 text that would come out as valid UTF-8 (a few pairs of cp1253 letters
// and symbols also form UTF-8: "Ο»" is 0xCF 0xBB) is written whole as UTF-8 with a
// byte-order mark instead.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace common {

class IniText {
public:
    enum class Encoding { Cp1253, Utf8, Utf8WithBom };

    // An empty text: what a missing file reads as. New files get CRLF line ends.
    IniText() = default;

    // nullopt when the bytes are no INI text this program can rewrite safely
    // (UTF-16, NUL bytes): such a file is left alone.
    static std::optional<IniText> parse(std::string_view bytes);

    // Sections and keys are matched without regard to letter case (Latin and
    // Greek). The first matching section and the first matching key count.
    // The value comes back trimmed, without one pair of enclosing quotes.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;

    // Replaces the value of the key, or adds the key at the end of its section,
    // or adds the section at the end of the file. Line breaks in the value become
    // blanks (a value is one line). A value that would not read back as written
    // (blanks at its ends, enclosing quotes) is written in double quotes.
    // False, with nothing changed, for a section or key that cannot be written
    // as one (empty, a line break, "]" in a section, "=" in a key, a leading
    // "[" or ";" in a key).
    bool setValue(std::string_view section, std::string_view key, std::string_view value);

    // What the file holds: the lines in the text's encoding, the mark first if it has one.
    std::string bytes() const;
    Encoding encoding() const { return m_encoding; }

private:
    struct Line {
        std::string raw;  // in the file's encoding, without the line end
        std::string end;  // "\r\n", "\n", "\r" or "" for a last line without one
    };

    std::string decoded(const Line& line) const;
    // After a change to a cp1253 text: to UTF-8 with a mark when it would read as UTF-8.
    void keepUnambiguous();
    std::string encoded(std::string_view cp1253) const;
    // Index of the header line of the first matching section, or npos.
    std::size_t findSection(std::string_view section) const;
    // One past the last line of the section whose header is at headerIndex.
    std::size_t sectionEnd(std::size_t headerIndex) const;

    std::vector<Line> m_lines;
    Encoding m_encoding = Encoding::Cp1253;
    std::string m_newLineEnd = "\r\n";
};

}  // namespace common
