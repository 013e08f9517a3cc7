/*
 * Reads and writes the six office and address lines in the ENGDATA section of a settings file
 * through an IniStore, pairing each array slot with the key at the same index in kKeys.
 */
#include "app/office_defaults.h"

#include "common/ini_store.h"

namespace app {
namespace {

constexpr const char* kSection = "ENGDATA";
constexpr const char* kKeys[] = {"11", "12", "13", "21", "22", "23"};

}  // namespace

OfficeTexts ReadOfficeTexts(const common::IniStore& ini, std::string_view file) {
    OfficeTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = ini.ReadIniString(file, kSection, kKeys[i], "");
    return texts;
}

void WriteOfficeTexts(const common::IniStore& ini, std::string_view file, const OfficeTexts& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) ini.WriteIniString(file, kSection, kKeys[i], texts[i]);
}

bool StoreFirstOfficeTexts(const common::IniStore& ini, std::string_view file, const OfficeTexts& texts) {
    // Only the first office line decides. When it is empty, all six keys are written, even if the
    // other five already hold text.
    if (!ini.ReadIniString(file, kSection, kKeys[0], "").empty()) return false;
    WriteOfficeTexts(ini, file, texts);
    return true;
}

}  // namespace app
