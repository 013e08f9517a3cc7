#pragma once
// Fonts, colours and pictures of the page settings as plain values, so that the
// settings and their file need no window system. The painting layer turns them
// into real fonts, colours and images.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace report {

// A colour as the settings file stores it: 0x00BBGGRR for a plain colour, or a
// system colour (0xFF0000nn), or one of the two special values clNone/clDefault.
using TColor = std::int32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000u);
inline constexpr TColor clWindowText = clSystemColor | 8;
inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clDefault = 0x20000000;

// The name a colour is written under ("clBlack", "clWindowText"); none for other values.
std::optional<std::string_view> ColorToIdent(TColor color);
// The colour of a name, letter case ignored.
std::optional<TColor> IdentToColor(std::string_view ident);

// Character sets of a font (the Windows numbers).
inline constexpr std::uint8_t ANSI_CHARSET = 0;
inline constexpr std::uint8_t DEFAULT_CHARSET = 1;
inline constexpr std::uint8_t GREEK_CHARSET = 161;
inline constexpr std::uint8_t RUSSIAN_CHARSET = 204;

std::optional<std::string_view> CharsetToIdent(std::uint8_t charset);
std::optional<std::uint8_t> IdentToCharset(std::string_view ident);

// Font styles as bits of a set.
inline constexpr std::uint8_t fsBold = 1;
inline constexpr std::uint8_t fsItalic = 2;
inline constexpr std::uint8_t fsUnderline = 4;
inline constexpr std::uint8_t fsStrikeOut = 8;

enum class TFontPitch : std::uint8_t { fpDefault, fpVariable, fpFixed };

// Screen resolution that font heights are counted in (pixels per inch).
inline constexpr int kFontPixelsPerInch = 96;

// Windows' MulDiv: a * b / c rounded to the nearest, halves away from zero; -1 on
// overflow or division by zero.
std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c);

struct FontRecord {
    std::string name;         // cp1253, at most kMaxNameBytes
    std::int32_t height = 0;  // negative: character height in pixels at 96 per inch
    std::uint8_t style = 0;   // fsBold | fsItalic | ...
    TColor color = clBlack;
    std::uint8_t charset = DEFAULT_CHARSET;
    TFontPitch pitch = TFontPitch::fpDefault;

    static constexpr std::size_t kMaxNameBytes = 31;

    // Size in points; a positive height (a cell height) gives a negative size.
    int size() const { return -MulDiv(height, 72, kFontPixelsPerInch); }
    void setSize(int points) { height = -MulDiv(points, kFontPixelsPerInch, 72); }

    bool operator==(const FontRecord&) const = default;
};

// The font a new report starts from when the platform gives no printer font.
FontRecord DefaultPrinterFont();

// A picture as the settings file carries it: the graphic's class name ("TBitmap",
// "TJPEGImage", ...) and the graphic's own data, kept byte for byte. No class name
// means no picture.
struct PictureRecord {
    std::string className;  // at most kMaxClassNameBytes
    std::string data;

    static constexpr std::size_t kMaxClassNameBytes = 63;

    bool hasGraphic() const { return !className.empty(); }
    void clear() {
        className.clear();
        data.clear();
    }

    // A BMP or JPEG file as the matching graphic class; data of another kind gives no picture.
    static PictureRecord fromImageFile(std::string_view fileBytes);
    // The image file inside the data (bitmaps and JPEG images carry a length first).
    std::string imageFileBytes() const;

    bool operator==(const PictureRecord&) const = default;
};

}  // namespace report
