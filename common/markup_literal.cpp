#include "common/markup_literal.h"

namespace common {

bool IsMarkupByte(char c) {
    // Cell separators and amounts, quote markers, band and page-break lines, "$$"
    // runs, exponents, roots, the Symbol-font signs and the raised hyphen.
    static constexpr std::string_view kMarkupBytes("\"$&@\\^`|{}\xA9\xAB\xAC\xAE\xB6\xBD\xAA");
    return kMarkupBytes.find(c) != std::string_view::npos;
}

std::string LiteralText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (IsMarkupByte(c)) out += kLiteralMark;
        out += c;
    }
    return out;
}

}  // namespace common
