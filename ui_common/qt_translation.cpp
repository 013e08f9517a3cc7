#include "ui_common/qt_translation.h"

#include <QCoreApplication>
#include <QTranslator>

namespace ui_common {

bool InstallQtGreek(QCoreApplication& application) {
    // Owned by the application, so that it lives as long as the texts are used.
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral(":/translations/qtbase_el.qm"))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace ui_common
