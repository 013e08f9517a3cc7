/*
 * Converts colours and character sets to and from the names a settings file uses. It also rounds
 * a*b/c as Windows does for font sizes, and wraps bitmap and JPEG file bytes in the
 * length-prefixed form the settings keep. Name lookups scan fixed tables in order: reading ignores
 * ASCII letter case, and writing gives the table's own spelling.
 */
#include "report/graphic_values.h"

#include <array>
#include <cstring>
#include <limits>

namespace report {
namespace {

// Only ASCII letters are folded to lower case; every other byte, such as the bytes of a Greek
// letter, must match exactly.
bool SameIdent(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

struct ColorName {
    TColor value;
    std::string_view name;
};

// A system colour is the index in the low byte under the system flag, so Sys(8) equals
// clWindowText.
constexpr TColor Sys(int index) {
    return clSystemColor | index;
}

// Every colour that has a name in settings files.
constexpr std::array<ColorName, 52> kColorNames{{
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {0xC0DCC0, "clMoneyGreen"},
    {0xF0CAA6, "clSkyBlue"},
    {0xF0FBFF, "clCream"},
    {0xA4A0A0, "clMedGray"},
    {Sys(10), "clActiveBorder"},
    {Sys(2), "clActiveCaption"},
    {Sys(12), "clAppWorkSpace"},
    {Sys(1), "clBackground"},
    {Sys(15), "clBtnFace"},
    {Sys(20), "clBtnHighlight"},
    {Sys(16), "clBtnShadow"},
    {Sys(18), "clBtnText"},
    {Sys(9), "clCaptionText"},
    {clDefault, "clDefault"},
    {Sys(27), "clGradientActiveCaption"},
    {Sys(28), "clGradientInactiveCaption"},
    {Sys(17), "clGrayText"},
    {Sys(13), "clHighlight"},
    {Sys(14), "clHighlightText"},
    {Sys(26), "clHotLight"},
    {Sys(11), "clInactiveBorder"},
    {Sys(3), "clInactiveCaption"},
    {Sys(19), "clInactiveCaptionText"},
    {Sys(24), "clInfoBk"},
    {Sys(23), "clInfoText"},
    {Sys(4), "clMenu"},
    {Sys(30), "clMenuBar"},
    {Sys(29), "clMenuHighlight"},
    {Sys(7), "clMenuText"},
    {clNone, "clNone"},
    {Sys(0), "clScrollBar"},
    {Sys(21), "cl3DDkShadow"},
    {Sys(22), "cl3DLight"},
    {Sys(5), "clWindow"},
    {Sys(6), "clWindowFrame"},
    {clWindowText, "clWindowText"},
}};

struct CharsetName {
    std::uint8_t value;
    std::string_view name;
    bool written;  // false: read under this name, written as a number
};

constexpr std::array<CharsetName, 19> kCharsetNames{{
    {0, "ANSI_CHARSET", true},
    {1, "DEFAULT_CHARSET", true},
    {2, "SYMBOL_CHARSET", true},
    {77, "MAC_CHARSET", true},
    {128, "SHIFTJIS_CHARSET", true},
    {129, "HANGEUL_CHARSET", true},
    {130, "JOHAB_CHARSET", true},
    {134, "GB2312_CHARSET", true},
    {136, "CHINESEBIG5_CHARSET", true},
    {161, "GREEK_CHARSET", true},
    {162, "TURKISH_CHARSET", true},
    // Newer writers name this one; older readers know only the number, so it is written as one.
    {163, "VIETNAMESE_CHARSET", false},
    {177, "HEBREW_CHARSET", true},
    {178, "ARABIC_CHARSET", true},
    {186, "BALTIC_CHARSET", true},
    {204, "RUSSIAN_CHARSET", true},
    {222, "THAI_CHARSET", true},
    {238, "EASTEUROPE_CHARSET", true},
    {255, "OEM_CHARSET", true},
}};

// Reads the first four bytes as an unsigned number, first byte lowest: the hex bytes 10 00 00 00
// give 16. The caller makes sure there are four bytes.
std::uint32_t LittleEndian32(std::string_view bytes) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
    return v;
}

// Puts the length in front as four little-endian bytes: a 3-byte input gives 03 00 00 00 followed
// by its three bytes.
std::string WithLength(std::string_view bytes) {
    std::string out(4, '\0');
    const auto n = static_cast<std::uint32_t>(bytes.size());
    for (int i = 0; i < 4; ++i) out[static_cast<std::size_t>(i)] = static_cast<char>((n >> (8 * i)) & 0xFF);
    out.append(bytes);
    return out;
}

}  // namespace

// Returns the first table entry with this value. A colour with no entry, such as most plain RGB
// values, gives nullopt.
std::optional<std::string_view> ColorToIdent(TColor color) {
    for (const ColorName& c : kColorNames)
        if (c.value == color) return c.name;
    return std::nullopt;
}

std::optional<TColor> IdentToColor(std::string_view ident) {
    for (const ColorName& c : kColorNames)
        if (SameIdent(c.name, ident)) return c.value;
    return std::nullopt;
}

// Entries not marked as written give no name: charset 163 returns nullopt, although IdentToCharset
// still reads its name.
std::optional<std::string_view> CharsetToIdent(std::uint8_t charset) {
    for (const CharsetName& c : kCharsetNames)
        if (c.value == charset && c.written) return c.name;
    return std::nullopt;
}

std::optional<std::uint8_t> IdentToCharset(std::string_view ident) {
    for (const CharsetName& c : kCharsetNames)
        if (SameIdent(c.name, ident)) return c.value;
    return std::nullopt;
}

// The product is taken in 64 bits, so it cannot overflow. A negative divisor moves its sign to the
// numerator, so the rounding below depends only on the quotient's sign.
std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c) {
    if (c == 0) return -1;
    std::int64_t n = static_cast<std::int64_t>(a) * b;
    std::int64_t d = c;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    // Adding or subtracting half the divisor before C++'s truncating division rounds halves away
    // from zero: 3/2 gives 2, -3/2 gives -2, and 960/72 (13.33) gives 13.
    const std::int64_t r = n >= 0 ? (n + d / 2) / d : (n - d / 2) / d;
    if (r > std::numeric_limits<std::int32_t>::max() || r < std::numeric_limits<std::int32_t>::min()) return -1;
    return static_cast<std::int32_t>(r);
}

// setSize(10) stores the height -MulDiv(10, 96, 72) = -13. size() then gives -MulDiv(-13, 72, 96)
// = -(-10) = 10.
FontRecord DefaultPrinterFont() {
    FontRecord f;
    f.name = "Courier New";
    f.setSize(10);
    return f;
}

PictureRecord PictureRecord::fromImageFile(std::string_view fileBytes) {
    PictureRecord p;
    // Only the leading bytes decide the class. Data that matches neither gives an empty record,
    // which hasGraphic reports as no picture.
    if (fileBytes.size() >= 2 && fileBytes.substr(0, 2) == "BM") {
        p.className = "TBitmap";
        p.data = WithLength(fileBytes);
    } else if (fileBytes.size() >= 3 && fileBytes.substr(0, 3) == "\xFF\xD8\xFF") {
        p.className = "TJPEGImage";
        p.data = WithLength(fileBytes);
    }
    return p;
}

std::string PictureRecord::imageFileBytes() const {
    if (className == "TBitmap" || className == "TJPEGImage") {
        // Bitmap and JPEG data shorter than the prefix gives nothing. Otherwise the image bytes
        // that follow are cut to the stored length or to what is there, whichever is less. Other
        // classes return their data unchanged.
        if (data.size() < 4) return {};
        const std::size_t n = LittleEndian32(data);
        return data.substr(4, std::min(n, data.size() - 4));
    }
    return data;
}

}  // namespace report
