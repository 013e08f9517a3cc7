#pragma once
// What the program keeps process-wide for its windows: the application's help
// file, the dialog font and the settings file the dialogs name.
// A test that changes any of it takes a snapshot in init() and puts it back in
// cleanup(), so that every test starts from the same state whatever the one
// before it did or where it failed.
#include <QString>

#include "ui_common/dialog_shared.h"
#include "ui_common/help_system.h"

namespace ui_common_test {

class SharedStateSnapshot {
public:
    SharedStateSnapshot()
        : m_helpFile(ui_common::ApplicationHelpFile()),
          m_dialogFontName(ui_common::DialogFontName()),
          m_settingsIniName(ui_common::SettingsIniName()) {}

    void restore() const {
        ui_common::SetApplicationHelpFile(m_helpFile);
        ui_common::SetDialogFontName(m_dialogFontName);
        ui_common::SetSettingsIniName(m_settingsIniName);
    }

private:
    QString m_helpFile;
    QString m_dialogFontName;
    QString m_settingsIniName;
};

}  // namespace ui_common_test
