#include "ui_common/message_box_sink.h"

#include <QApplication>
#include <QMessageBox>

namespace ui_common {

std::unique_ptr<QMessageBox> MessageBoxSink::makeBox(common::MessageKind kind, const std::string& text) const {
    QMessageBox::Icon icon = QMessageBox::Information;
    QString title = QStringLiteral("Πληροφορία");
    switch (kind) {
        case common::MessageKind::Error:
            icon = QMessageBox::Critical;
            title = QStringLiteral("Σφάλμα");
            break;
        case common::MessageKind::Warning:
            icon = QMessageBox::Warning;
            title = QStringLiteral("Προειδοποίηση");
            break;
        case common::MessageKind::Information:
            break;
    }
    // Messages from the core may end lines with a carriage return alone.
    QString body = QString::fromStdString(text);
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    body.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    auto box = std::make_unique<QMessageBox>(icon, title, body, QMessageBox::Ok, m_parent.data());
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(QMessageBox::Ok);
    return box;
}

void MessageBoxSink::show(common::MessageKind kind, const std::string& text) {
    // A busy cursor left by the caller would hide that the box waits for the user.
    const bool busy = QApplication::overrideCursor() != nullptr;
    if (busy) QApplication::setOverrideCursor(Qt::ArrowCursor);
    makeBox(kind, text)->exec();
    if (busy) QApplication::restoreOverrideCursor();
}

}  // namespace ui_common
