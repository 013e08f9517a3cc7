#pragma once
// The size in pixels of a BMP or JPEG image, read from its header, so that the page
// layout can give a picture its room without decoding it.
#include <optional>
#include <string_view>

namespace report {

struct PixelSize {
    int width = 0;
    int height = 0;
};

// None for data that is neither, or whose header is cut or gives no size.
std::optional<PixelSize> ImagePixelSize(std::string_view imageFileBytes);

}  // namespace report
