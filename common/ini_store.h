#pragma once
// The settings store: the program's INI file ("korvane.INI") and its read-only
// default-settings file ("korvane.DefaultINI"), both in the program's folder.
//
// One IniStore is made by whoever owns the program's folder (the main window,
// a tool, a test) and handed by reference to what needs settings. It holds only
// the two file names: every call opens its file, does its one access and closes
// it again, so nothing is cached and several stores of one folder agree.
//
// Texts (sections, keys, values) are cp1253 byte strings; file names are paths
// in the system's encoding. A file name of 4 characters or fewer, the empty one
// included, stands for the settings file.
//
// Failures are quiet, because a setting is never worth stopping the program
// for: a missing file reads as empty and is created by the first write; a file
// that cannot be read, or whose text cannot be rewritten safely, reads as empty
// and is never written (it stays as it is); a failing write leaves the old file
// whole and returns false.
#include <string>
#include <string_view>

namespace common {

class ProgramFolder;

class IniStore {
public:
    explicit IniStore(const ProgramFolder& folder);
    IniStore(std::string settingsIniName, std::string defaultSettingsIniName);

    const std::string& SettingsIniName() const { return m_settingsIniName; }
    const std::string& DefaultSettingsIniName() const { return m_defaultSettingsIniName; }
    // The name itself when it is longer than 4 characters, else the settings file.
    std::string ResolveIniFileName(std::string_view file) const;

    // The default when the key is missing or its value is no 32-bit integer
    // (decimal, or hexadecimal written "0x1F" or "$1F").
    int ReadIniInteger(std::string_view file, std::string_view section, std::string_view key, int def) const;
    bool WriteIniInteger(std::string_view file, std::string_view section, std::string_view key, int value) const;
    std::string ReadIniString(std::string_view file, std::string_view section, std::string_view key,
                              std::string_view def) const;
    bool WriteIniString(std::string_view file, std::string_view section, std::string_view key,
                        std::string_view value) const;

    int ReadSettingsInteger(std::string_view section, std::string_view key, int def) const;
    bool WriteSettingsInteger(std::string_view section, std::string_view key, int value) const;

    // writeFlag 1 stores the variable; any other flag reads it, with its own
    // value as the default.
    void ExchangeIniInteger(std::string_view file, std::string_view section, std::string_view key, int writeFlag,
                            int& variable) const;
    void ExchangeDefaultIniInteger(std::string_view section, std::string_view key, int& variable, int writeFlag) const;

private:
    std::string m_settingsIniName;
    std::string m_defaultSettingsIniName;
};

// Parses an INI integer value strictly: optional blanks, sign, decimal digits;
// or "0x"/"$" and up to 8 hexadecimal digits (taken as 32 bits, so 0xFFFFFFFF
// is -1). False for anything else, trailing text and out-of-range numbers included.
bool ParseIniInteger(std::string_view text, int& value);

// A text of the program's own (UTF-8: a file's path) as an INI value, which is
// cp1253: the cp1253 text itself where the code page holds every character, as
// older files have it; otherwise the mark "utf-8:" and the UTF-8 bytes, each one
// outside printable ASCII and every "%" written as %XX, so that a name with "ü",
// Cyrillic or an emoji reads back whole.
std::string IniValueOfUtf8(std::string_view utf8);
// The UTF-8 text of such a value; a value without the mark is cp1253.
std::string Utf8OfIniValue(std::string_view value);

}  // namespace common
