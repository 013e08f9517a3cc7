#pragma once
// The technical office and address lines that the project names dialog keeps in
// the settings file as the user's defaults: section "ENGDATA", keys "11", "12",
// "13" (office) and "21", "22", "23" (address). Texts are cp1253.
#include <array>
#include <string>
#include <string_view>

namespace common {
class IniStore;
}

namespace app {

using OfficeTexts = std::array<std::string, 6>;

// The six stored lines; empty where a key is missing.
OfficeTexts ReadOfficeTexts(const common::IniStore& ini, std::string_view file);
void WriteOfficeTexts(const common::IniStore& ini, std::string_view file, const OfficeTexts& texts);
// The first office and address ever typed become the defaults: the six lines are
// written when the stored first office line ("11") is empty. True when written.
bool StoreFirstOfficeTexts(const common::IniStore& ini, std::string_view file, const OfficeTexts& texts);

}  // namespace app
