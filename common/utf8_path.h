#pragma once
// File names are UTF-8 everywhere inside the program. A std::filesystem::path made
// from a std::string would read the bytes in the system's narrow code page, which
// on Windows is an ANSI code page and mangles Greek names: these two are the only
// crossings between the program's text and its paths.
#include <filesystem>
#include <string>
#include <string_view>

namespace common {

inline std::filesystem::path PathFromUtf8(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

inline std::string PathToUtf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace common
