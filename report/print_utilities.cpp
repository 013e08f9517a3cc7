/*
 * Wraps a TReport with the handling of its settings file and of the preview window's size. The
 * constructor sizes the preview from the screen, SetSettingsFile decides whether the settings file
 * can be used and loads it, and the destructor stores it again. Preview and print runs both reset
 * the page-number offset before running a report entry. The free functions keep the user's left
 * and right margins across restarts through a flag in the program's INI store.
 */
#include "report/print_utilities.h"

#include <algorithm>

#include "common/ini_store.h"
#include "report/report.h"

namespace report {
namespace {

// Nine tenths of n, rounded to the nearest with halves to even.
int NineTenths(int n) {
    // Works in long long so that 9*n cannot overflow. Division truncates toward zero, so a
    // negative remainder is moved into 0..9 to make q the floor. Example: n=1365 gives 12285, q
    // 1228, r 5, and since q is even it stays 1228; n=1375 gives q 1237, which is odd, so 1238.
    const long long scaled = 9LL * n;
    long long q = scaled / 10;
    long long r = scaled % 10;
    if (r < 0) {
        q -= 1;
        r += 10;
    }
    if (r > 5 || (r == 5 && (q % 2) != 0)) ++q;
    return static_cast<int>(q);
}

// Section and key of the program's settings file that note margins saved by the user.
constexpr std::string_view kMarginsSection = "REPORT";
constexpr std::string_view kMarginsSavedKey = "MARGINS";

}  // namespace

void ApplyStartMargins(TReportPage& page) {
    // A saved flag of 1 leaves the page's own margins. Any other value, including the default 0
    // when the key is absent, puts back the start-up margins.
    if (page.ini().ReadIniInteger("", kMarginsSection, kMarginsSavedKey, 0) == 1) return;
    page.LeftMarginMM = kStartLeftMarginMM;
    page.RightMarginMM = kStartRightMarginMM;
}

void NoteMarginsSaved(const TReportPage& page) {
    page.ini().WriteIniInteger("", kMarginsSection, kMarginsSavedKey, 1);
}

TPrintUtilities::TPrintUtilities(common::MessageSink& sink, const common::IniStore& ini, ScreenSize screen,
                                 const FontRecord& printerFont)
    : TStreamComponent(sink), m_ini(ini), m_report(std::make_unique<TReport>(sink, ini, printerFont)) {
    const ScreenSize preview = defaultPreviewSize(screen);
    m_previewWidth = preview.width;
    m_previewHeight = preview.height;
    m_report->setDefaultPreviewSize(preview.width, preview.height);
}

bool TPrintUtilities::PreviewReport(std::string_view entryName, int previewCode) {
    // Each run numbers its pages from 1, whatever offset an earlier caller set.
    m_report->setPageNumberOffset(0);
    int width = m_previewWidth;
    int height = m_previewHeight;
    // RunEntry takes the size by reference. The closing size is kept only when the run succeeded,
    // so a failed preview leaves the remembered size as it was.
    const bool done = m_report->RunEntry(entryName, TReport::kPreviewMode, previewCode, width, height);
    if (done) setPreviewSize(width, height);
    return done;
}

bool TPrintUtilities::PrintReport(std::string_view entryName, int waitMessage) {
    m_report->setPageNumberOffset(0);
    int width = m_previewWidth;
    int height = m_previewHeight;
    // Whatever RunEntry writes back into width and height is dropped here, so printing never
    // changes the remembered preview size.
    return m_report->RunEntry(entryName, waitMessage == 1 ? TReport::kPrintWithWaitMode : TReport::kPrintMode, 0, width,
                              height);
}

TPrintUtilities::~TPrintUtilities() {
    // The settings are written back on destruction; StoreSettings does nothing while no usable
    // file is set.
    StoreSettings();
}

void TPrintUtilities::SetSettingsFile(const std::filesystem::path& fileName) {
    m_settingsFileName = fileName;
    // Usability is worked out once, here, and is not rechecked until the next call.
    m_settingsUsable = SettingsFileUsable(fileName);
    if (m_settingsUsable) ReloadSettings();
}

void TPrintUtilities::ReloadSettings() {
    // The defaults come first, so when the file is not usable the report is left at the defaults.
    m_report->ResetToDefaults();
    // Loading without a file keeps the defaults but still reads the contents flag, so
    // that the next store does not overwrite the flag the user chose.
    if (m_settingsUsable) m_report->LoadSettings(m_settingsFileName);
}

void TPrintUtilities::StoreSettings() {
    if (m_settingsUsable) m_report->SaveSettings(m_settingsFileName);
}

void TPrintUtilities::readPreviewSize() {
    // Each read falls back to the current value, so a missing key leaves that dimension unchanged.
    m_previewWidth = m_ini.ReadIniInteger("", "REPORT", "WIDTH", m_previewWidth);
    m_previewHeight = m_ini.ReadIniInteger("", "REPORT", "HEIGHT", m_previewHeight);
}

void TPrintUtilities::writePreviewSize() const {
    m_ini.WriteIniInteger("", "REPORT", "WIDTH", m_previewWidth);
    m_ini.WriteIniInteger("", "REPORT", "HEIGHT", m_previewHeight);
}

ScreenSize TPrintUtilities::defaultPreviewSize(ScreenSize screen) {
    // Example: a 1920 by 1080 screen gives min(1024, 1728) by min(1200, 972), that is 1024 by 972.
    return {std::min(1024, NineTenths(screen.width)), std::min(1200, NineTenths(screen.height))};
}

}  // namespace report
