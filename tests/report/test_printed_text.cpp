// What label bytes show on paper, by the font's character set, and the picture
// sizes the page layout reads from image headers.
#include <gtest/gtest.h>

#include <string>

#include "common/cp1253.h"
#include "report/picture_size.h"
#include "report/printed_text.h"

using namespace report;

// Bytes are read in the code page of the font's character set, so the same byte 0xD8 prints as Ø
// under the Western set and Ψ under the Greek one.
TEST(PrintedText, BytesReadInTheFontsCodePage) {
    const LabelFont greek{"Courier New", 8, kNoStyle, kGreekCharset};
    const LabelFont western{"Courier New", 8, kNoStyle, kWesternCharset};
    const LabelFont cyrillic{"Courier New", 8, kNoStyle, kCyrillicCharset};
    const LabelFont symbol{"Symbol", 8, kNoStyle, kGreekCharset};
    // A font named Symbol, in any letter case, is read by its own table whatever its character
    // set, as this lower-case name with the Western set shows.
    const LabelFont symbolLower{"symbol", 8, kNoStyle, kWesternCharset};
    struct Case {
        LabelFont font;
        std::string bytes;
        std::string printed;
    };
    // Under Symbol, Latin letters become Greek and the hyphen a minus sign, while digits, plus and
    // equals stay. Each byte of the last case prints as a blank.
    for (const Case& c : {Case{greek, common::Cp("Αμοιβή 1.000,00 €"), "Αμοιβή 1.000,00 €"},
                          {western, "\xD8 12", "Ø 12"},  // the rebar diameter of Western text
                          {greek, "\xD8 12", "Ψ 12"},
                          {cyrillic, "\xC0\xFF\xA8", "АяЁ"},
                          {symbol, "\xD6", "√"},
                          {symbol, "\xA5", "∞"},
                          {symbol, "\xE5", "∑"},
                          {symbolLower, "\xD6x", "√ξ"},
                          {symbol, "a-b", "α−β"},  // the Symbol font's letters are Greek, its hyphen a minus
                          {symbol, "SpW", "ΣπΩ"},
                          {symbol, "1+2=3", "1+2=3"},
                          {symbol, std::string("\x85\xF0\xFF", 3), "   "}}) {
        SCOPED_TRACE(c.printed);
        EXPECT_EQ(PrintedTextUtf8(c.bytes, c.font), c.printed);
    }
}

TEST(PictureSize, ReadFromTheImageHeader) {
    // Gives the four little-endian bytes of a 32-bit value for the bitmap header fields.
    auto le32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                           static_cast<char>(v >> 24)};
    };
    const std::string fileHeader = "BM" + std::string(12, '\0');
    // A header size of 40, a width of 120 and a height of -45; the negative height marks a bitmap
    // stored top-down and must come back as 45.
    const std::string bitmap = fileHeader + le32(40) + le32(120) + le32(static_cast<std::uint32_t>(-45));
    const std::string coreBitmap = fileHeader + le32(12) + std::string("\x14\x00\x0A\x00", 4);
    const std::string jpeg = std::string("\xFF\xD8\xFF\xE0\x00\x04\x00\x00", 8) +
                             std::string("\xFF\xC0\x00\x11\x08\x00\x32\x00\x64", 9) + std::string(12, '\0');
    struct Case {
        const char* name;
        std::string bytes;
        int width, height;  // 0: no size
    };
    // Data cut short, any other format and empty data give no size rather than a partial one.
    for (const Case& c : {Case{"bitmap stored top-down", bitmap, 120, 45},
                          {"old bitmap header", coreBitmap, 20, 10},
                          {"JPEG", jpeg, 100, 50},
                          {"cut bitmap", bitmap.substr(0, 24), 0, 0},
                          {"cut JPEG", jpeg.substr(0, 14), 0, 0},
                          {"not an image", "GIF89a", 0, 0},
                          {"empty", "", 0, 0}}) {
        SCOPED_TRACE(c.name);
        const auto size = ImagePixelSize(c.bytes);
        // A width of 0 in the table marks the cases where no size may be returned.
        ASSERT_EQ(size.has_value(), c.width > 0);
        if (size) {
            EXPECT_EQ(size->width, c.width);
            EXPECT_EQ(size->height, c.height);
        }
    }
}
