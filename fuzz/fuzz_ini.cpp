// An INI text, and one value written into it: the rewritten text must read back
// that value exactly, whatever the text's encoding. Input: the value, a NUL byte,
// then the text.
#include <optional>
#include <string>
#include <string_view>

#include "common/ini_text.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string_view value = split == std::string_view::npos ? std::string_view() : input.substr(0, split);
    const std::string_view file = split == std::string_view::npos ? input : input.substr(split + 1);
    std::optional<common::IniText> text = common::IniText::parse(file);
    if (!text) return 0;
    text->value("Report", "Font");
    FUZZ_CHECK(text->setValue("Report", "Font", value));
    const std::optional<common::IniText> reread = common::IniText::parse(text->bytes());
    FUZZ_CHECK(reread.has_value());
    // A value is one line: its line breaks are written as blanks.
    std::string expected(value);
    for (char& c : expected)
        if (c == '\r' || c == '\n' || c == '\0') c = ' ';
    FUZZ_CHECK(reread->value("report", "FONT") == expected);
    return 0;
}
