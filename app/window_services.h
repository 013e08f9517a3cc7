#pragma once
// Everything the main window asks of the user or of the desktop in a modal way:
// file dialogs, questions, message boxes, the about box, opening a web address.
// The program uses the Qt implementation; tests put a scripted one in its place,
// so that no dialog ever waits for a click.
#include <QString>
#include <QUrl>
#include <optional>

#include "common/message_sink.h"
#include "ui_common/message_services.h"

class QDialog;
class QFileDialog;
class QPrinter;
class QWidget;

namespace app {

struct FileDialogRequest {
    enum class Mode {
        Open,    // an existing file (Ανοιγμα, Διαγραφή)
        Create,  // any name, existing or not (Δημιουργία)
        Save,    // a name to write, without an overwrite question (Αποθήκευση Ως)
    };
    Mode mode = Mode::Open;
    QString title;
    QString folder;         // initial folder
    QString proposedName;   // proposed file name; may be empty
    QString defaultSuffix;  // added to a name typed without an extension
    QString filter;         // "Description (*.ext)|*.ext"
    QString acceptLabel;    // the confirming button's caption where it is not Qt's own
};

enum class Answer { Yes, No, Cancel };

// Sets a file dialog up for a request: its modes, filter, folder, proposed name and
// the caption of its confirming button ("Δημιουργία" for a new project).
void SetUpFileDialog(QFileDialog& dialog, const FileDialogRequest& request);

class WindowServices : public ui_common::MessageServices {
public:
    // The chosen file's full path; nothing when the dialog was cancelled.
    virtual std::optional<QString> chooseFile(QWidget* parent, const FileDialogRequest& request) = 0;
    // A question with the buttons Yes and No; true for Yes.
    virtual bool askYesNo(QWidget* parent, const QString& text) = 0;
    // A question with the buttons Ναι, Όχι and Άκυρο (Esc answers Άκυρο). Services
    // that have only Yes and No answer Yes or No.
    virtual Answer askYesNoCancel(QWidget* parent, const QString& text) {
        return askYesNo(parent, text) ? Answer::Yes : Answer::No;
    }
    // A question of two ways on, the buttons named for them (Esc takes the second);
    // true for the first. Services without named buttons ask it as Yes or No.
    virtual bool askTwoWays(QWidget* parent, const QString& text, const QString& first, const QString& second) {
        (void)first;
        (void)second;
        return askYesNo(parent, text);
    }
    // A question whose confirming button says what it does (action, e.g. "Διαγραφή")
    // beside Άκυρο, which Esc answers; true for the action. Services that have only
    // Yes and No ask that.
    virtual bool confirm(QWidget* parent, const QString& text, const QString& action) {
        (void)action;
        return askYesNo(parent, text);
    }
    virtual void about(QWidget* parent, const QString& title, const QString& text) = 0;
    // Opens a web address or a file with the desktop's default handler; false when
    // the desktop has none.
    virtual bool openUrl(const QUrl& url) = 0;
    // The system's choice of printer and its settings, kept in printer; with no
    // printer installed, a message that says so.
    virtual void printerSetup(QWidget* parent, QPrinter& printer) = 0;
    // Shows one of the program's own dialogs modally until the user closes it.
    virtual void runDialog(QDialog& dialog);
};

// The real dialogs.
class QtWindowServices : public WindowServices {
public:
    std::optional<QString> chooseFile(QWidget* parent, const FileDialogRequest& request) override;
    bool askYesNo(QWidget* parent, const QString& text) override;
    Answer askYesNoCancel(QWidget* parent, const QString& text) override;
    bool askTwoWays(QWidget* parent, const QString& text, const QString& first, const QString& second) override;
    bool confirm(QWidget* parent, const QString& text, const QString& action) override;
    void message(QWidget* parent, common::MessageKind kind, const QString& text) override;
    void about(QWidget* parent, const QString& title, const QString& text) override;
    bool openUrl(const QUrl& url) override;
    void printerSetup(QWidget* parent, QPrinter& printer) override;
};

}  // namespace app
