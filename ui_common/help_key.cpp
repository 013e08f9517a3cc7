/*
 * Ties F1 to a window's help button through a shortcut that the window owns and that fires
 * anywhere inside that window.
 */
#include "ui_common/help_key.h"

#include <QAbstractButton>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

namespace ui_common {

void BindHelpKey(QWidget& window, QAbstractButton& helpButton) {
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), &window);
    key->setContext(Qt::WindowShortcut);
    // The QPointer becomes null if the button is deleted, so a later F1 does nothing.
    QPointer<QAbstractButton> button(&helpButton);
    QObject::connect(key, &QShortcut::activated, &window, [button] {
        if (button && button->isVisible() && button->isEnabled()) button->click();
    });
}

}  // namespace ui_common
