#pragma once
// A small RTF document built in memory: the report's rich text. It knows only what
// the report needs (one font per run, size, the four styles, a text colour,
// paragraph alignment, escaped text and superscripts); it does not read RTF.
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "common/report_format.h"

namespace report {

// A colour as the report code holds it: red in the lowest byte, then green, then blue.
using Color = std::uint32_t;

constexpr Color RgbColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return static_cast<Color>(red) | (static_cast<Color>(green) << 8) | (static_cast<Color>(blue) << 16);
}

inline constexpr Color kBlack = RgbColor(0, 0, 0);
inline constexpr Color kRed = RgbColor(255, 0, 0);
inline constexpr Color kBlue = RgbColor(0, 0, 255);
inline constexpr Color kGray = RgbColor(128, 128, 128);
inline constexpr Color kSilver = RgbColor(192, 192, 192);

// A set of font styles.
using FontStyles = std::uint8_t;
inline constexpr FontStyles kNoStyle = 0;
inline constexpr FontStyles kBold = 1;
inline constexpr FontStyles kItalic = 2;
inline constexpr FontStyles kUnderline = 4;
inline constexpr FontStyles kStrikeOut = 8;

// Character sets of the font table.
inline constexpr std::uint8_t kWesternCharset = 0;
inline constexpr std::uint8_t kGreekCharset = 161;
inline constexpr std::uint8_t kCyrillicCharset = 204;

enum class Alignment : std::uint8_t { Left = 0, Center = 1, Right = 2, Justify = 3 };

struct TRTFFontInfo {
    std::string name;  // cp1253
    std::uint8_t charset = 0;
};

// Entries are numbered from 0 in the order they were added and never removed.
class TRTFFontTbl {
public:
    // The entry's number, adding it when no entry has the same character set and a
    // name equal ignoring letter case.
    int find(std::string_view name, std::uint8_t charset);
    int count() const { return static_cast<int>(m_entries.size()); }
    const TRTFFontInfo& item(int index) const { return m_entries[static_cast<std::size_t>(index)]; }

private:
    std::vector<TRTFFontInfo> m_entries;
};

struct TRTFColorInfo {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

class TRTFColorTbl {
public:
    // The entry's number, adding the colour when it is new (exact match).
    int find(const TRTFColorInfo& color);
    int count() const { return static_cast<int>(m_entries.size()); }
    const TRTFColorInfo& item(int index) const { return m_entries[static_cast<std::size_t>(index)]; }

private:
    std::vector<TRTFColorInfo> m_entries;
};

// The document start with the font and colour tables.
class TRTFHeader {
public:
    TRTFFontTbl& fonts() { return m_fonts; }
    TRTFColorTbl& colors() { return m_colors; }
    std::string text() const;

private:
    TRTFFontTbl m_fonts;
    TRTFColorTbl m_colors;
};

// One document: created, filled run by run, finished with GetDocument or SaveToStream.
class TRichText {
public:
    TRichText();

    void AddRaw(std::string_view bytes);
    void AddFormat(std::string_view format, std::initializer_list<common::FormatArg> args);
    // "\plain" then the font's number; the font switch therefore opens every run.
    void SetFont(std::string_view name, std::uint8_t charset);
    // RTF half-points; the caller decides the scale.
    void SetFontSize(int halfPoints);
    void SetStyle(FontStyles styles);
    void SetColor(Color color);
    void NewParagraph(Alignment alignment = Alignment::Left);
    // Every byte as a hexadecimal escape, so the text can never be read as RTF.
    void AddText(std::string_view bytes);
    // Every byte as a superscript character, then the end of the superscript.
    void AddSuperscript(std::string_view bytes);

    // Room for a body of this many bytes, for a caller that knows the size ahead.
    void reserve(std::size_t bytes) { m_body.reserve(bytes); }

    std::string GetDocument() const;
    // Writes the document at the stream's current position; false when the stream failed.
    bool SaveToStream(std::ostream& stream) const;

    const std::string& body() const { return m_body; }
    TRTFHeader& header() { return m_header; }

private:
    TRTFHeader m_header;
    std::string m_body;
};

}  // namespace report
