/*
 * Reads, edits and writes back INI text one line at a time. parse splits the bytes into lines,
 * each keeping its own line end, and detects the encoding. value and setValue find a section by
 * its header line, then look for the key only in the lines up to the next header. bytes joins the
 * lines again. Each lookup decodes every line to cp1253 and classifies it afresh, so nothing is
 * indexed and lines added by setValue are seen at once. After each successful change
 * keepUnambiguous may turn the whole text into UTF-8 with a mark, so the encoding can differ from
 * one setValue call to the next.
 */
#include "common/ini_text.h"

#include "common/cp1253.h"

namespace common {
namespace {

// parse strips this mark, and bytes writes it back only for Utf8WithBom.
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Only spaces and tabs are trimmed; '\r' and '\n' never reach here, because parse splits lines on
// them.
std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Capital of a cp1253 byte: Latin letters, Greek letters with and without tonos
// and dialytika, final sigma.
unsigned char FoldByte(unsigned char b) {
    // Final sigma is tested before the range below, where subtracting 0x20 would give a byte other
    // than 0xD3.
    if (b >= 'a' && b <= 'z') return static_cast<unsigned char>(b - 'a' + 'A');
    if (b == 0xF2) return 0xD3;                                               // ς -> Σ
    if (b >= 0xE1 && b <= 0xFB) return static_cast<unsigned char>(b - 0x20);  // α..ϋ -> Α..Ϋ
    switch (b) {
        case 0xDC:
            return 0xA2;  // ά
        case 0xDD:
            return 0xB8;  // έ
        case 0xDE:
            return 0xB9;  // ή
        case 0xDF:
            return 0xBA;  // ί
        case 0xFC:
            return 0xBC;  // ό
        case 0xFD:
            return 0xBE;  // ύ
        case 0xFE:
            return 0xBF;  // ώ
        default:
            return b;
    }
}

// Folding maps one byte to one byte, so names of different lengths never match; "key" matches
// "KEY", and "ΣΟΦΟΣ" matches "σοφος" because both σ and ς fold to Σ.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldByte(static_cast<unsigned char>(a[i])) != FoldByte(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
}

// Other is a non-blank line that is neither a comment nor a section and has no "=".
enum class LineKind { Blank, Comment, Section, Key, Other };

// Views into the line text it was made from: keep that text alive.
struct Parsed {
    LineKind kind = LineKind::Other;
    std::string_view name;   // section or key name, trimmed
    std::string_view value;  // trimmed
};

// The tests run in order, so "[a=b" is a section and ";x=1" is a comment. A header without "]"
// takes the rest of the line as its name: "[Main" gives "Main", and "[ Main ] x" gives "Main".
Parsed Classify(std::string_view text) {
    Parsed p;
    const std::string_view t = Trimmed(text);
    if (t.empty()) {
        p.kind = LineKind::Blank;
    } else if (t.front() == ';') {
        p.kind = LineKind::Comment;
    } else if (t.front() == '[') {
        p.kind = LineKind::Section;
        std::string_view name = t.substr(1);
        const std::size_t close = name.find(']');
        if (close != std::string_view::npos) name = name.substr(0, close);
        p.name = Trimmed(name);
    } else if (const std::size_t eq = t.find('='); eq != std::string_view::npos) {
        p.kind = LineKind::Key;
        p.name = Trimmed(t.substr(0, eq));
        p.value = Trimmed(t.substr(eq + 1));
    }
    return p;
}

bool IsQuote(char c) {
    return c == '"' || c == '\'';
}

// Both ends must be the same kind of quote: "'x'" and "\"\"" count, "\"x'" does not.
bool Enclosed(std::string_view v) {
    return v.size() >= 2 && IsQuote(v.front()) && v.front() == v.back();
}

}  // namespace

// UTF-16 marks are rejected, and so is any NUL byte, which also rejects UTF-16 text without a
// mark.
std::optional<IniText> IniText::parse(std::string_view bytes) {
    if (bytes.size() >= 2 &&
        ((bytes[0] == '\xFF' && bytes[1] == '\xFE') || (bytes[0] == '\xFE' && bytes[1] == '\xFF'))) {
        return std::nullopt;
    }
    if (bytes.find('\0') != std::string_view::npos) return std::nullopt;

    IniText text;
    if (bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom) {
        text.m_encoding = Encoding::Utf8WithBom;
        bytes.remove_prefix(kUtf8Bom.size());
    } else {
        // Without a mark, text that is valid UTF-8 with at least one non-ASCII
        // character was written as UTF-8: Greek cp1253 text almost never is.
        bool multiByte = false;
        if (common::IsValidUtf8(bytes, &multiByte) && multiByte) text.m_encoding = Encoding::Utf8;
    }

    // The first line end met becomes the end of every line setValue adds; a text with no line
    // break keeps the default CRLF.
    bool endSeen = false;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t stop = start;
        while (stop < bytes.size() && bytes[stop] != '\r' && bytes[stop] != '\n') ++stop;
        Line line;
        line.raw = std::string(bytes.substr(start, stop - start));
        if (stop < bytes.size()) {
            // "\r\n" counts as one end, and a lone '\r' or '\n' ends a line by itself. So
            // "a\r\nb\n" gives "a" with end "\r\n" and "b" with end "\n", while "a\n\rb" gives an
            // empty line between "a" and "b".
            const bool crlf = bytes[stop] == '\r' && stop + 1 < bytes.size() && bytes[stop + 1] == '\n';
            line.end = crlf ? "\r\n" : std::string(1, bytes[stop]);
            if (!endSeen) {
                text.m_newLineEnd = line.end;
                endSeen = true;
            }
        }
        // A last line without a line end gets end "", so start reaches the size and the loop
        // stops.
        start = stop + line.end.size();
        text.m_lines.push_back(std::move(line));
    }
    return text;
}

// Joins the lines without a mark, just as a later parse would see them. Pure ASCII is never
// multi-byte, so it stays cp1253; otherwise every line is converted so that the file reads back as
// it was written.
void IniText::keepUnambiguous() {
    if (m_encoding != Encoding::Cp1253) return;
    bool multiByte = false;
    std::string content;
    for (const Line& line : m_lines) content += line.raw + line.end;
    if (!common::IsValidUtf8(content, &multiByte) || !multiByte) return;
    for (Line& line : m_lines) line.raw = Cp1253ToUtf8(line.raw);
    m_encoding = Encoding::Utf8WithBom;
}

// UTF-8 lines are turned into cp1253 before they are classified, so names and values are always
// compared as cp1253.
std::string IniText::decoded(const Line& line) const {
    return m_encoding == Encoding::Cp1253 ? line.raw : Utf8ToCp1253(line.raw);
}

std::string IniText::encoded(std::string_view cp1253) const {
    return m_encoding == Encoding::Cp1253 ? std::string(cp1253) : Cp1253ToUtf8(cp1253);
}

// Scans from the top, so a later section with the same name is never seen.
std::size_t IniText::findSection(std::string_view section) const {
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const std::string text = decoded(m_lines[i]);
        const Parsed p = Classify(text);
        if (p.kind == LineKind::Section && SameName(p.name, section)) return i;
    }
    return std::string::npos;
}

// Comments and other lines up to the next header belong to the section.
std::size_t IniText::sectionEnd(std::size_t headerIndex) const {
    std::size_t i = headerIndex + 1;
    while (i < m_lines.size() && Classify(decoded(m_lines[i])).kind != LineKind::Section) ++i;
    return i;
}

// Both names are trimmed, so " Main " finds "[Main]". Only one pair of quotes is removed: the
// stored value "\"\"x\"\"" reads as "\"x\"".
std::optional<std::string> IniText::value(std::string_view section, std::string_view key) const {
    const std::string_view wantedSection = Trimmed(section);
    const std::string_view wantedKey = Trimmed(key);
    const std::size_t header = findSection(wantedSection);
    if (header == std::string::npos) return std::nullopt;
    const std::size_t end = sectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i) {
        const std::string text = decoded(m_lines[i]);
        const Parsed p = Classify(text);
        if (p.kind != LineKind::Key || !SameName(p.name, wantedKey)) continue;
        std::string_view v = p.value;
        if (Enclosed(v)) v = v.substr(1, v.size() - 2);
        return std::string(v);
    }
    return std::nullopt;
}

bool IniText::setValue(std::string_view section, std::string_view key, std::string_view value) {
    const std::string_view s = Trimmed(section);
    const std::string_view k = Trimmed(key);
    const auto hasBreak = [](std::string_view t) {
        return t.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
    };
    // "]" would end the header early, and "=" would split the key on reading; a leading "[" or ";"
    // would make the line a section or a comment.
    if (s.empty() || hasBreak(s) || s.find(']') != std::string_view::npos) return false;
    if (k.empty() || hasBreak(k) || k.find('=') != std::string_view::npos || k.front() == '[' || k.front() == ';') {
        return false;
    }

    // "a\nb" is stored as "a b".
    std::string written(value);
    for (char& c : written) {
        if (c == '\r' || c == '\n' || c == '\0') c = ' ';
    }
    // " x" is written "\" x\"" so that trimming on reading keeps its blank, and "'x'" is written
    // "\"'x'\"" so that it reads back with its quotes. An empty value is written as nothing after
    // "=".
    if (!written.empty() && (IsBlank(written.front()) || IsBlank(written.back()) || Enclosed(written))) {
        written = '"' + written + '"';
    }
    const std::string encodedValue = encoded(written);

    const std::size_t header = findSection(s);
    if (header == std::string::npos) {
        // The old last line gets a line end, so the new header starts a line of its own.
        if (!m_lines.empty() && m_lines.back().end.empty()) m_lines.back().end = m_newLineEnd;
        m_lines.push_back({encoded("[" + std::string(s) + "]"), m_newLineEnd});
        m_lines.push_back({encoded(std::string(k) + "=") + encodedValue, m_newLineEnd});
        keepUnambiguous();
        return true;
    }

    const std::size_t end = sectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i) {
        const std::string text = decoded(m_lines[i]);
        const Parsed p = Classify(text);
        if (p.kind != LineKind::Key || !SameName(p.name, k)) continue;
        // Keep the key as the file spells it, and the blanks around "=".
        std::string& raw = m_lines[i].raw;
        // The line was classified as a key, so it holds an "="; that byte is the same in cp1253
        // and UTF-8. The key's spelling is kept, and everything after the value's first non-blank
        // byte is replaced.
        std::size_t valueStart = raw.find('=') + 1;
        while (valueStart < raw.size() && IsBlank(raw[valueStart])) ++valueStart;
        raw = raw.substr(0, valueStart) + encodedValue;
        keepUnambiguous();
        return true;
    }

    // A new key goes after the section's last non-blank line, so that blank
    // lines separating it from the next section stay where they are.
    std::size_t insertAt = end;
    while (insertAt > header + 1 && Classify(decoded(m_lines[insertAt - 1])).kind == LineKind::Blank) --insertAt;
    // insertAt - 1 is at least the header, so the index is valid. If that line was the file's last
    // line and had no end, it gets one here.
    if (m_lines[insertAt - 1].end.empty()) m_lines[insertAt - 1].end = m_newLineEnd;
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(insertAt),
                   Line{encoded(std::string(k) + "=") + encodedValue, m_newLineEnd});
    keepUnambiguous();
    return true;
}

// The mark is written only for Utf8WithBom; a UTF-8 file without a mark stays without one.
std::string IniText::bytes() const {
    std::string out;
    if (m_encoding == Encoding::Utf8WithBom) out += kUtf8Bom;
    for (const Line& line : m_lines) {
        out += line.raw;
        out += line.end;
    }
    return out;
}

}  // namespace common
