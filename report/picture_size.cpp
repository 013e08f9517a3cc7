/*
 * Reads the pixel size of an image from its first bytes. ImagePixelSize picks a reader by the
 * leading signature. BitmapSize reads the width and height that follow the file header, and
 * JpegSize walks the marker segments to the first start-of-frame. Both pass their numbers through
 * Checked, which takes their magnitudes and rejects zero, or more than 100000, on either side.
 */
#include "report/picture_size.h"

#include <cstdint>
#include <cstdlib>

#include "common/byte_io.h"

namespace report {
namespace {

// Example: a top-down bitmap with width 640 and height -480 gives 640 by 480, while a width of 0
// or 100001 gives none. The upper bound also keeps the cast to int in range.
std::optional<PixelSize> Checked(long long width, long long height) {
    constexpr long long kLargest = 100000;
    width = std::llabs(width);
    height = std::llabs(height);  // a bitmap stored top-down has a negative height
    if (width <= 0 || height <= 0 || width > kLargest || height > kLargest) return std::nullopt;
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PixelSize> BitmapSize(std::string_view bytes) {
    common::ByteReader reader(bytes);
    reader.skip(14);  // the file header
    // The size of the info header follows the 14-byte file header and decides the field widths. 12
    // means 16-bit unsigned sizes; any other value is read as signed 32-bit sizes.
    const std::uint32_t headerSize = reader.uint32();
    if (headerSize == 12) {  // the old core header: 16-bit sizes
        const std::uint16_t width = reader.uint16();
        const std::uint16_t height = reader.uint16();
        if (reader.failed()) return std::nullopt;
        return Checked(width, height);
    }
    const std::int32_t width = reader.int32();
    const std::int32_t height = reader.int32();
    // A header shorter than 16 bytes cannot hold both 32-bit fields, so it gives none even though
    // the fields were read.
    if (reader.failed() || headerSize < 16) return std::nullopt;
    return Checked(width, height);
}

int BigEndian16(std::string_view bytes, std::size_t at) {
    return (static_cast<unsigned char>(bytes[at]) << 8) | static_cast<unsigned char>(bytes[at + 1]);
}

std::optional<PixelSize> JpegSize(std::string_view bytes) {
    std::size_t pos = 2;  // after the start-of-image marker
    // Each segment is FF, then a marker byte, then a two-byte length that counts itself but not
    // the marker, so the next segment starts 2 + length further on.
    while (pos + 4 <= bytes.size()) {
        if (static_cast<unsigned char>(bytes[pos]) != 0xFF) return std::nullopt;
        const auto marker = static_cast<unsigned char>(bytes[pos + 1]);
        if (marker == 0xFF) {  // fill byte
            ++pos;
            continue;
        }
        const int length = BigEndian16(bytes, pos + 2);
        // Start-of-frame markers carry the size; C4, C8 and CC are other tables.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            if (pos + 9 > bytes.size()) return std::nullopt;
            // In a start-of-frame segment the height sits at pos+5 and the width at pos+7, after
            // the length and the one-byte precision. Checked takes the width first.
            return Checked(BigEndian16(bytes, pos + 7), BigEndian16(bytes, pos + 5));
        }
        // A length below 2 cannot count its own two bytes, so the data is taken as broken.
        if (length < 2) return std::nullopt;
        pos += 2 + static_cast<std::size_t>(length);
    }
    return std::nullopt;
}

}  // namespace

std::optional<PixelSize> ImagePixelSize(std::string_view bytes) {
    // Only the leading signature is checked; data that starts with neither signature gives none.
    if (bytes.size() >= 2 && bytes.substr(0, 2) == "BM") return BitmapSize(bytes);
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xFF\xD8\xFF") return JpegSize(bytes);
    return std::nullopt;
}

}  // namespace report
