#pragma once
// The owner of the report and of its settings file while the program runs.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "report/graphic_values.h"
#include "report/stream_component.h"

namespace common {
class IniStore;
}

namespace report {

class TReport;
class TReportPage;

// The left and right margins of the printed report while the user has saved none in
// the report setup, millimetres.
inline constexpr int kStartLeftMarginMM = 15;
inline constexpr int kStartRightMarginMM = 10;
// The margins in force: the start-up ones, unless the program's settings file notes
// that the user saved margins in the report setup (then the page settings' own).
void ApplyStartMargins(TReportPage& page);
// Notes in the program's settings file that the margins of the page settings are the
// user's: from now on they hold across restarts.
void NoteMarginsSaved(const TReportPage& page);

// Size of the screen the preview window opens on, in pixels.
struct ScreenSize {
    int width = 0;
    int height = 0;
};

class TPrintUtilities : public TStreamComponent {
public:
    TPrintUtilities(common::MessageSink& sink, const common::IniStore& ini, ScreenSize screen,
                    const FontRecord& printerFont = DefaultPrinterFont());
    // Stores the settings.
    ~TPrintUtilities() override;

    std::string_view className() const override { return "TPrintUtilities"; }

    TReport& report() { return *m_report; }
    const TReport& report() const { return *m_report; }

    // Remembers the settings file; when it can be used, the settings are loaded from it.
    void SetSettingsFile(const std::filesystem::path& fileName);
    // The standard defaults, then, when the settings file can be used, the file (if it
    // exists) and the contents flag.
    void ReloadSettings();
    // Writes the settings file when it can be used.
    void StoreSettings();

    const std::filesystem::path& settingsFileName() const { return m_settingsFileName; }
    // The file name is not empty and its folder exists.
    bool settingsUsable() const { return m_settingsUsable; }

    // The preview window's size, in pixels.
    int previewWidth() const { return m_previewWidth; }
    int previewHeight() const { return m_previewHeight; }
    void setPreviewSize(int width, int height) {
        m_previewWidth = width;
        m_previewHeight = height;
    }
    // The preview size kept in the program's settings file; the current size where none is kept.
    void readPreviewSize();
    void writePreviewSize() const;

    // The report's outputs. Both start from page number 1. The preview opens at the
    // remembered preview size and remembers the size it closed at; previewCode 5
    // offers the PDF and Word exports. Printing shows the wait window when
    // waitMessage is 1. False when the output failed (the failure has been shown).
    bool PreviewReport(std::string_view entryName, int previewCode);
    bool PrintReport(std::string_view entryName, int waitMessage);

    // A preview size for a screen: 0.9 of it, at most 1024 by 1200 pixels.
    static ScreenSize defaultPreviewSize(ScreenSize screen);

private:
    const common::IniStore& m_ini;
    std::unique_ptr<TReport> m_report;
    std::filesystem::path m_settingsFileName;
    bool m_settingsUsable = false;
    int m_previewWidth = 0;
    int m_previewHeight = 0;
};

}  // namespace report
