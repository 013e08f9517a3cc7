#include "ui_common/qt_translation.h"

#include <QCoreApplication>
#include <QTranslator>

#include "ui_common/file_dialog_columns.h"

namespace ui_common {

bool InstallQtGreek(QCoreApplication& application) {
    // The file dialog's columns do not go through the translation.
    SetGreekFileColumnsOfEveryDialog(application);
    // Owned by the application, so that it lives as long as the texts are used.
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral(":/translations/qtbase_el.qm"))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace ui_common
