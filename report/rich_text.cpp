#include "report/rich_text.h"

#include <algorithm>
#include <array>
#include <ostream>

namespace report {
namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kDocumentStart = "\\rtf1 \\ansi \\deff \r\n";
constexpr std::string_view kFontTableStart = " {\\fonttbl ";
constexpr std::string_view kColorTableStart = " {\\colortbl";
constexpr std::string_view kTableEnd = " }";
// Inside the font table no blank stands between or after the entries: word processors
// read such a blank as the name of the last font (LibreOffice then loses the report's
// font and with it the alignment of its columns).
constexpr std::string_view kFontTableEnd = "}";

// The tables grow by this many entries when full.
constexpr std::size_t kTableStep = 8;
// Initial room of the body, and the least it grows by, in bytes.
constexpr std::size_t kBodyStep = 8192;

constexpr char kHexDigits[] = "0123456789abcdef";

// "\'" and two lower-case hexadecimal digits for every byte.
constexpr std::array<std::array<char, 4>, 256> MakeEscapes() {
    std::array<std::array<char, 4>, 256> table{};
    for (int b = 0; b < 256; ++b) {
        table[b] = {'\\', '\'', kHexDigits[b >> 4], kHexDigits[b & 15]};
    }
    return table;
}
constexpr auto kEscapes = MakeEscapes();

bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

template <typename Vector>
void GrowByStep(Vector& entries) {
    if (entries.size() == entries.capacity()) entries.reserve(entries.capacity() + kTableStep);
}

}  // namespace

int TRTFFontTbl::find(std::string_view name, std::uint8_t charset) {
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].charset == charset && SameTextIgnoringCase(m_entries[i].name, name)) {
            return static_cast<int>(i);
        }
    }
    GrowByStep(m_entries);
    m_entries.push_back({std::string(name), charset});
    return static_cast<int>(m_entries.size() - 1);
}

int TRTFColorTbl::find(const TRTFColorInfo& color) {
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const TRTFColorInfo& e = m_entries[i];
        if (e.red == color.red && e.green == color.green && e.blue == color.blue) return static_cast<int>(i);
    }
    GrowByStep(m_entries);
    m_entries.push_back(color);
    return static_cast<int>(m_entries.size() - 1);
}

std::string TRTFHeader::text() const {
    std::string text(kDocumentStart);
    text += kFontTableStart;
    for (int i = 0; i < m_fonts.count(); ++i) {
        const TRTFFontInfo& font = m_fonts.item(i);
        // A name cannot hold the bytes that end the entry or the table.
        std::string name = font.name;
        std::erase_if(name, [](char c) { return c == '{' || c == '}' || c == '\\' || c == ';'; });
        text += kCrLf;
        text += "{\\f" + std::to_string(i) + "\\fswiss\\fcharset" + std::to_string(font.charset) + " " + name + ";}";
    }
    text += kCrLf;
    text += kFontTableEnd;
    text += kCrLf;
    text += kColorTableStart;
    if (m_colors.count() == 0) text += ";";
    for (int i = 0; i < m_colors.count(); ++i) {
        const TRTFColorInfo& c = m_colors.item(i);
        text += "\\red" + std::to_string(c.red) + "\\green" + std::to_string(c.green) + "\\blue" +
                std::to_string(c.blue) + ";";
    }
    text += kTableEnd;
    return text;
}

TRichText::TRichText() {
    m_body.reserve(kBodyStep);
}

void TRichText::AddRaw(std::string_view bytes) {
    const std::size_t needed = m_body.size() + bytes.size();
    if (needed > m_body.capacity()) {
        // Grows at least by the step, and by the whole buffer for long documents so that
        // a report of many megabytes is built with few copies.
        m_body.reserve(m_body.capacity() + std::max({kBodyStep, bytes.size(), m_body.capacity()}));
    }
    m_body.append(bytes);
}

void TRichText::AddFormat(std::string_view format, std::initializer_list<common::FormatArg> args) {
    AddRaw(common::Format(format, args));
}

void TRichText::SetFont(std::string_view name, std::uint8_t charset) {
    const int index = m_header.fonts().find(name, charset);
    AddRaw("\\plain \\f");
    AddRaw(std::to_string(index));
    AddRaw(" ");
}

void TRichText::SetFontSize(int halfPoints) {
    AddRaw("\\fs");
    AddRaw(std::to_string(halfPoints));
    AddRaw(" ");
}

void TRichText::SetStyle(FontStyles styles) {
    if (styles & kBold) AddRaw("\\b ");
    if (styles & kItalic) AddRaw("\\i ");
    if (styles & kUnderline) AddRaw("\\ul ");
    if (styles & kStrikeOut) AddRaw("\\strike ");
}

void TRichText::SetColor(Color color) {
    const TRTFColorInfo info{static_cast<std::uint8_t>(color & 0xFF), static_cast<std::uint8_t>((color >> 8) & 0xFF),
                             static_cast<std::uint8_t>((color >> 16) & 0xFF)};
    const int index = m_header.colors().find(info);
    AddRaw("\\cf");
    AddRaw(std::to_string(index));
    AddRaw(" ");
}

void TRichText::NewParagraph(Alignment alignment) {
    static constexpr std::string_view kAlignments[] = {"\\ql", "\\qc", "\\qr", "\\qj"};
    AddRaw("\r\n\\par\\pard");
    AddRaw(kAlignments[static_cast<std::size_t>(alignment) & 3]);
    AddRaw(" ");
}

void TRichText::AddText(std::string_view bytes) {
    // Every byte takes four: make room once, then fill from the table. Bytes below 0x10
    // get two digits too, as RTF readers expect.
    const std::size_t start = m_body.size();
    if (m_body.capacity() < start + 4 * bytes.size()) {
        m_body.reserve(m_body.capacity() + std::max({kBodyStep, 4 * bytes.size(), m_body.capacity()}));
    }
    m_body.resize(start + 4 * bytes.size());
    char* out = m_body.data() + start;
    for (const char c : bytes) {
        const auto& escape = kEscapes[static_cast<unsigned char>(c)];
        out[0] = escape[0];
        out[1] = escape[1];
        out[2] = escape[2];
        out[3] = escape[3];
        out += 4;
    }
}

void TRichText::AddSuperscript(std::string_view bytes) {
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        AddRaw("\\super ");
        if (c == '{' || c == '}' || c == '\\') {
            // An exponent text can hold any byte; written bare, these three would end
            // or open a group or start a control word.
            const char escaped[2] = {'\\', c};
            AddRaw(std::string_view(escaped, 2));
        } else if (byte >= 0x80 || byte < 0x20) {
            AddRaw(std::string_view(kEscapes[byte].data(), 4));
        } else {
            AddRaw(std::string_view(&c, 1));
        }
    }
    // Word processors do not all end a superscript at the next "\plain": LibreOffice
    // drops the rest of the paragraph and the paragraph break after it unless the
    // superscript is ended explicitly.
    if (!bytes.empty()) AddRaw("\\nosupersub ");
}

std::string TRichText::GetDocument() const {
    const std::string header = m_header.text();
    std::string document;
    document.reserve(header.size() + m_body.size() + 2);
    document += '{';
    document += header;
    document += m_body;
    document += '}';
    return document;
}

bool TRichText::SaveToStream(std::ostream& stream) const {
    const std::string document = GetDocument();
    stream.write(document.data(), static_cast<std::streamsize>(document.size()));
    return static_cast<bool>(stream);
}

}  // namespace report
