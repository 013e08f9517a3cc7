/*
 * Reads and writes string and integer settings in INI files. Each call reads the whole file
 * through the bounded reader, parses it with IniText, and on a write sets the value and saves the
 * text back through WriteFileAtomically. Nothing is kept between calls, so each read sees the file
 * as it is on disk. String values stay in CP1253 when they survive the round trip, and otherwise
 * take an escaped "utf-8:" form.
 */
#include "common/ini_store.h"

#include <cstdint>
#include <filesystem>
#include <optional>

#include "common/cp1253.h"
#include "common/files.h"
#include "common/ini_text.h"
#include "common/program_folder.h"
#include "common/utf8_path.h"

namespace common {
namespace {

// A settings file is a few kilobytes; anything far larger is not one of ours,
// and is neither read into memory nor rewritten.
constexpr std::uintmax_t kMaxIniBytes = 16u * 1024u * 1024u;

// Missing is kept apart from Failed so that a write may create a file that is not there, while a
// file that is unreadable, too large or unparsable is never overwritten.
enum class LoadResult { Loaded, Missing, Failed };

// On Failed, text is left as the caller gave it.
LoadResult Load(const std::string& name, IniText& text) {
    std::string bytes;
    const ReadFailure failure = ReadFileWithin(PathFromUtf8(name), kMaxIniBytes, bytes);
    if (failure == ReadFailure::Missing) {
        text = IniText();
        return LoadResult::Missing;
    }
    if (failure != ReadFailure::None) return LoadResult::Failed;
    std::optional<IniText> parsed = IniText::parse(bytes);
    if (!parsed) return LoadResult::Failed;
    text = std::move(*parsed);
    return LoadResult::Loaded;
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx). For example, "ΩΩ" is four
// bytes but counts as 2.
std::size_t CodePointCount(std::string_view utf8) {
    std::size_t n = 0;
    for (const char c : utf8) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    }
    return n;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

namespace {

constexpr std::string_view kUtf8Mark = "utf-8:";

}  // namespace

// A value that already starts with "utf-8:" is escaped as well, so a later read does not strip its
// mark. In the escaped form, each byte below 0x20, above 0x7E, or equal to '%' becomes %XX: "50%"
// becomes "utf-8:50%25".
std::string IniValueOfUtf8(std::string_view utf8) {
    std::string cp1253 = Utf8ToCp1253(utf8);
    if (Cp1253ToUtf8(cp1253) == utf8 && cp1253.rfind(kUtf8Mark, 0) != 0) return cp1253;
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string value(kUtf8Mark);
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F || c == '%') {
            value += '%';
            value += kHex[byte >> 4];
            value += kHex[byte & 0x0F];
        } else {
            value += c;
        }
    }
    return value;
}

// Traced: "utf-8:A%41%zz" gives "AA%zz", because %41 is one byte and %zz is not an escape.
std::string Utf8OfIniValue(std::string_view value) {
    if (value.rfind(kUtf8Mark, 0) != 0) return Cp1253ToUtf8(value);
    value.remove_prefix(kUtf8Mark.size());
    std::string utf8;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const int high = value[i] == '%' && i + 2 < value.size() ? HexDigit(value[i + 1]) : -1;
        const int low = high >= 0 ? HexDigit(value[i + 2]) : -1;
        if (low < 0) {
            utf8 += value[i];  // a "%" that starts no escape stands for itself
            continue;
        }
        utf8 += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return utf8;
}

// An optional sign is followed by either a "$" or "0x" hex number of 1 to 8 digits, read as 32
// bits, or a decimal number. For example, "$FFFFFFFF" and "-$1" both give -1. On any refusal,
// value is not changed.
bool ParseIniInteger(std::string_view text, int& value) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::size_t hexStart = 0;
    if (!text.empty() && text.front() == '$') {
        hexStart = 1;
    } else if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        hexStart = 2;
    }
    if (hexStart > 0) {
        const std::string_view digits = text.substr(hexStart);
        if (digits.empty() || digits.size() > 8) return false;
        std::uint32_t bits = 0;
        for (const char c : digits) {
            const int d = HexDigit(c);
            if (d < 0) return false;
            bits = (bits << 4) | static_cast<std::uint32_t>(d);
        }
        if (negative) bits = 0u - bits;
        value = static_cast<std::int32_t>(bits);
        return true;
    }
    if (text.empty()) return false;
    std::int64_t magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > 2147483648LL) return false;
    }
    const std::int64_t result = negative ? -magnitude : magnitude;
    if (result > 2147483647LL) return false;
    value = static_cast<int>(result);
    return true;
}

// Both file names come from the program folder, differing only by extension.
IniStore::IniStore(const ProgramFolder& folder)
    : IniStore(PathToUtf8(folder.pathWithExtension(".INI")), PathToUtf8(folder.pathWithExtension(".DefaultINI"))) {}

IniStore::IniStore(std::string settingsIniName, std::string defaultSettingsIniName)
    : m_settingsIniName(std::move(settingsIniName)), m_defaultSettingsIniName(std::move(defaultSettingsIniName)) {}

// A name of four code points or fewer, the empty name included, selects the settings file.
std::string IniStore::ResolveIniFileName(std::string_view file) const {
    return CodePointCount(file) > 4 ? std::string(file) : m_settingsIniName;
}

std::string IniStore::ReadIniString(std::string_view file, std::string_view section, std::string_view key,
                                    std::string_view def) const {
    IniText text;
    if (Load(ResolveIniFileName(file), text) != LoadResult::Loaded) return std::string(def);
    std::optional<std::string> value = text.value(section, key);
    return value ? std::move(*value) : std::string(def);
}

bool IniStore::WriteIniString(std::string_view file, std::string_view section, std::string_view key,
                              std::string_view value) const {
    const std::string name = ResolveIniFileName(file);
    IniText text;
    const LoadResult loaded = Load(name, text);
    if (loaded == LoadResult::Failed) return false;
    const std::string before = text.bytes();
    // When setValue refuses, nothing is written.
    if (!text.setValue(section, key, value)) return false;
    std::string after = text.bytes();
    // The save is skipped only for an existing file whose bytes would not change; a missing file
    // is always written, which creates it.
    if (loaded == LoadResult::Loaded && after == before) return true;
    return WriteFileAtomically(PathFromUtf8(name), after);
}

int IniStore::ReadIniInteger(std::string_view file, std::string_view section, std::string_view key, int def) const {
    IniText text;
    if (Load(ResolveIniFileName(file), text) != LoadResult::Loaded) return def;
    const std::optional<std::string> value = text.value(section, key);
    int result = def;
    if (value && ParseIniInteger(*value, result)) return result;
    return def;
}

bool IniStore::WriteIniInteger(std::string_view file, std::string_view section, std::string_view key, int value) const {
    return WriteIniString(file, section, key, std::to_string(value));
}

int IniStore::ReadSettingsInteger(std::string_view section, std::string_view key, int def) const {
    return ReadIniInteger(m_settingsIniName, section, key, def);
}

bool IniStore::WriteSettingsInteger(std::string_view section, std::string_view key, int value) const {
    return WriteIniInteger(m_settingsIniName, section, key, value);
}

// Only a writeFlag of exactly 1 writes, and the write's result is dropped. Any other flag reads,
// using the variable's current value as the default, so the variable keeps that value when the key
// is missing or does not parse.
void IniStore::ExchangeIniInteger(std::string_view file, std::string_view section, std::string_view key, int writeFlag,
                                  int& variable) const {
    if (writeFlag == 1) {
        WriteIniInteger(file, section, key, variable);
    } else {
        variable = ReadIniInteger(file, section, key, variable);
    }
}

void IniStore::ExchangeDefaultIniInteger(std::string_view section, std::string_view key, int& variable,
                                         int writeFlag) const {
    ExchangeIniInteger(m_defaultSettingsIniName, section, key, writeFlag, variable);
}

}  // namespace common
