/*
 * Qt versions of the window services: each method builds a modal dialog or message box, runs it
 * with exec, and maps the button pressed onto the return value, with Greek captions where the code
 * sets them. SetUpFileDialog holds the file dialog setup that chooseFile uses, so a dialog can be
 * set up without being shown.
 */
#include "app/window_services.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

#include "app/about_dialog.h"
#include "app/project_file_names.h"
#include "ui_common/desktop_open.h"
#include "ui_common/no_printer.h"

namespace app {

void SetUpFileDialog(QFileDialog& dialog, const FileDialogRequest& request) {
    dialog.setWindowTitle(request.title);
    dialog.setDirectory(request.folder);
    // The filter is converted by DialogNameFilter only when given; otherwise the dialog keeps Qt's
    // own filter.
    if (!request.filter.isEmpty()) dialog.setNameFilter(DialogNameFilter(request.filter));
    dialog.setDefaultSuffix(request.defaultSuffix);
    switch (request.mode) {
        case FileDialogRequest::Mode::Open:
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            dialog.setFileMode(QFileDialog::ExistingFile);
            break;
        // Open mode with AnyFile lets the user pick a name that does not exist yet without save
        // semantics.
        case FileDialogRequest::Mode::Create:
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            dialog.setFileMode(QFileDialog::AnyFile);
            dialog.setLabelText(QFileDialog::Accept, QStringLiteral("&Δημιουργία"));
            break;
        case FileDialogRequest::Mode::Save:
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setFileMode(QFileDialog::AnyFile);
            dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
            break;
    }
    // Set after the switch, so a given acceptLabel replaces Create's "Δημιουργία".
    if (!request.acceptLabel.isEmpty()) dialog.setLabelText(QFileDialog::Accept, request.acceptLabel);
    if (!request.proposedName.isEmpty()) dialog.selectFile(request.proposedName);
}

// Returns the first selected path with redundant separators and "." and ".." parts removed;
// nothing when the dialog is cancelled or no file is selected.
std::optional<QString> QtWindowServices::chooseFile(QWidget* parent, const FileDialogRequest& request) {
    QFileDialog dialog(parent);
    SetUpFileDialog(dialog, request);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    return QDir::cleanPath(files.first());
}

// No is the default button, so Enter answers No; only an explicit Yes returns true.
bool QtWindowServices::askYesNo(QWidget* parent, const QString& text) {
    return QMessageBox::question(parent, QString(), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

// Enter answers Yes and Esc Cancel; any other result of exec maps to Cancel.
Answer QtWindowServices::askYesNoCancel(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Question, QString(), text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    parent);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Ναι"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Ό&χι"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Άκυρ&ο"));
    switch (box.exec()) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        default:
            return Answer::Cancel;
    }
}

// The second button is both default and escape, so Enter and Esc take it; true only when the first
// button was clicked, and false when the box is closed any other way.
bool QtWindowServices::askTwoWays(QWidget* parent, const QString& text, const QString& first, const QString& second) {
    QMessageBox box(QMessageBox::Question, QString(), text, QMessageBox::NoButton, parent);
    QPushButton* firstButton = box.addButton(first, QMessageBox::AcceptRole);
    QPushButton* secondButton = box.addButton(second, QMessageBox::RejectRole);
    box.setDefaultButton(secondButton);
    box.setEscapeButton(secondButton);
    box.exec();
    return box.clickedButton() == firstButton;
}

bool QtWindowServices::confirm(QWidget* parent, const QString& text, const QString& action) {
    // Άκυρο, the safe answer, is the one Enter and Esc give.
    return askTwoWays(parent, text, action, QStringLiteral("Άκυρ&ο"));
}

// Messages carry no title; the kind chooses only the box's icon.
void QtWindowServices::message(QWidget* parent, common::MessageKind kind, const QString& text) {
    switch (kind) {
        case common::MessageKind::Error:
            QMessageBox::critical(parent, QString(), text);
            break;
        case common::MessageKind::Warning:
            QMessageBox::warning(parent, QString(), text);
            break;
        case common::MessageKind::Information:
            QMessageBox::information(parent, QString(), text);
            break;
    }
}

void QtWindowServices::about(QWidget* parent, const QString& title, const QString& text) {
    AboutDialog dialog(parent, title, text);
    dialog.exec();
}

bool QtWindowServices::openUrl(const QUrl& url) {
    return ui_common::OpenWithDesktop(url);
}

void QtWindowServices::printerSetup(QWidget* parent, QPrinter& printer) {
    // With no printer installed the user gets a message and the printer object is left unchanged.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        QMessageBox::information(parent, QStringLiteral("Εκτυπωτής"), ui_common::NoPrinterChoiceText());
        return;
    }
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Εκτυπωτής"));
    // Clearing the options drops choices such as print range and print to file, leaving only the
    // printer and its settings.
    dialog.setOptions({});
    // The dialog only chooses the printer: its confirming button must not promise a print.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->setText(QStringLiteral("OK"));
    // The result is ignored; settings accepted in the dialog are already held in printer.
    dialog.exec();
}

// The dialog's result is not passed back; callers read what they need from the dialog itself.
void WindowServices::runDialog(QDialog& dialog) {
    dialog.exec();
}

}  // namespace app
