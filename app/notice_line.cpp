#include "app/notice_line.h"

namespace app {
namespace {

constexpr unsigned char kMaskedNotice[] = {
    0x5A, 0x09, 0xC6, 0xD8, 0xD6, 0xD8, 0xDC, 0xC6, 0x11, 0x15, 0x18, 0x1C, 0x07, 0x14, 0x0B,
};

constexpr char kCopyrightSign = '\xA9';  // "©" in cp1253

}  // namespace

std::string UnmaskNotice(std::string_view masked) {
    if (masked.empty()) return {};
    const auto key = static_cast<unsigned char>(masked[0]);
    std::string text;
    text.reserve(masked.size() - 1);
    for (std::size_t i = 1; i < masked.size(); ++i)
        text.push_back(static_cast<char>(static_cast<unsigned char>(masked[i]) + key));
    const std::size_t c = text.find('c');
    if (c != std::string::npos) text[c] = kCopyrightSign;
    return text;
}

std::string NoticeLine() {
    return UnmaskNotice(std::string_view(reinterpret_cast<const char*>(kMaskedNotice), sizeof kMaskedNotice));
}

}  // namespace app
