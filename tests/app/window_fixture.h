#pragma once
// What the main window tests share: services that answer dialogs from a script and
// record what the window showed, and a window in a program folder of its own.
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <deque>
#include <functional>
#include <memory>

#include "app/tkorvane_oik.h"
#include "app/window_services.h"
#include "common/cp1253.h"
#include "ui_common/qt_text.h"

namespace test {

class ScriptedServices : public app::WindowServices {
public:
    // Answers of the next file dialogs: a path, or a null text for Cancel.
    std::deque<QString> files;
    std::deque<bool> answers;  // answers of the next Yes/No questions
    // Answers of the next Ναι/Όχι/Άκυρο questions; Όχι when none is left.
    std::deque<app::Answer> threeWayAnswers;
    std::vector<app::FileDialogRequest> fileRequests;
    std::vector<QString> questions;
    std::vector<QString> messages;
    std::vector<QUrl> urls;

    std::optional<QString> chooseFile(QWidget*, const app::FileDialogRequest& request) override {
        fileRequests.push_back(request);
        if (files.empty()) return std::nullopt;
        const QString answer = files.front();
        files.pop_front();
        if (answer.isNull()) return std::nullopt;
        return answer;
    }
    bool askYesNo(QWidget*, const QString& text) override {
        questions.push_back(text);
        if (answers.empty()) return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    app::Answer askYesNoCancel(QWidget*, const QString& text) override {
        questions.push_back(text);
        if (threeWayAnswers.empty()) return app::Answer::No;
        const app::Answer answer = threeWayAnswers.front();
        threeWayAnswers.pop_front();
        return answer;
    }
    std::vector<QString> confirmActions;  // the confirming buttons' captions of confirm()
    bool confirm(QWidget* parent, const QString& text, const QString& action) override {
        confirmActions.push_back(action);
        return askYesNo(parent, text);
    }
    void message(QWidget*, common::MessageKind, const QString& text) override { messages.push_back(text); }
    void about(QWidget*, const QString&, const QString& text) override { messages.push_back(text); }
    bool openUrl(const QUrl& url) override {
        urls.push_back(url);
        return true;
    }
    int printerSetups = 0;
    void printerSetup(QWidget*, QPrinter&) override { ++printerSetups; }

    // What the user does in the next dialogs while they are shown; a dialog without
    // a script is closed as it is. The dialogs run are listed by object name.
    std::deque<std::function<void(QDialog&)>> dialogScripts;
    std::vector<QString> dialogs;
    void runDialog(QDialog& dialog) override {
        dialogs.push_back(dialog.objectName());
        if (dialogScripts.empty()) return;
        const auto script = std::move(dialogScripts.front());
        dialogScripts.pop_front();
        script(dialog);
    }
};

// A window in a fresh program folder. The folder outlives the window.
struct WindowFixture {
    QTemporaryDir folder;
    ScriptedServices services;
    std::unique_ptr<app::TkorvaneOIK> window;

    WindowFixture() { open(); }
    ~WindowFixture() { window.reset(); }

    void open() {
        window = app::TkorvaneOIK::Create(common::ProgramFolder(folder.path().toStdString()), services);
        window->show();
    }
    // Closes the window as the user does (the end of the program) and opens a new one
    // in the same folder.
    void reopen() {
        window->close();
        window.reset();
        open();
    }

    QString path(const QString& name) const { return folder.filePath(name); }
    QString meletes(const QString& name) const { return folder.filePath(QStringLiteral("MELETES/") + name); }

    // Controls by their object names (ASCII, as the window's form names them).
    template <class T>
    T* find(QAnyStringView name) const {
        T* found = window->findChild<T*>(name.toString());
        if (!found) qWarning("no control named %s", qPrintable(name.toString()));
        return found;
    }
    QAction* action(const char* name) const { return find<QAction>(name); }
    void trigger(const char* name) const { action(name)->trigger(); }

    // Δημιουργία, Ανοιγμα, Αποθήκευση Ως with the file the dialog answers.
    void create(const QString& file) {
        services.files.push_back(file);
        trigger("NewMenu");
    }
    void openFile(const QString& file) {
        services.files.push_back(file);
        trigger("OpenMenu");
    }

    void click(QAnyStringView buttonName) const { QTest::mouseClick(find<QPushButton>(buttonName), Qt::LeftButton); }
    // Ticks or clears the items of a floating panel's check list.
    void tick(const char* listName, std::initializer_list<int> rows, bool checked = true) const {
        auto* list = find<QListWidget>(listName);
        for (int row : rows) list->item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
    QPushButton* pageButton(int page, const QString& textStart) const {
        for (QPushButton* b :
             window->findChild<QTabWidget*>(QStringLiteral("KtirioTab"))->widget(page)->findChildren<QPushButton*>())
            if (b->text().startsWith(textStart)) return b;
        return nullptr;
    }
    // The page's "ΧΡΗΣΕΙΣ" or "ΜΕΛΕΤΕΣ" button.
    void clickPage(int page, const QString& textStart) const {
        // As the user does: the building's page comes to the front first.
        find<QTabWidget>(QStringLiteral("KtirioTab"))->setCurrentIndex(page);
        QTest::mouseClick(pageButton(page, textStart), Qt::LeftButton);
    }
    void setBuildings(int count) const { find<QSpinBox>(QStringLiteral("SpinKtiriaN"))->setValue(count); }
    // Ticks uses on the active page through the uses panel and closes it with OK.
    void chooseUses(int page, std::initializer_list<int> uses) const {
        clickPage(page, QStringLiteral("ΧΡΗΣΕΙΣ"));
        tick("ListKtiria", uses);
        click(QStringLiteral("OKXriseisBtn"));
    }
    void chooseStudies(int page, std::initializer_list<int> studies) const {
        clickPage(page, QStringLiteral("ΜΕΛΕΤΕΣ"));
        tick("ListMeletes", studies);
        click(QStringLiteral("OKMeletesBtn"));
    }
    void typeInto(QAnyStringView editName, QAnyStringView text) const {
        auto* edit = find<QLineEdit>(editName);
        edit->selectAll();
        QTest::keyClicks(edit, text.toString());
    }
};

// A menu item's caption as it reads: without the "&" that marks its Alt letter.
inline QString Caption(const QAction* action) {
    return ui_common::WithoutAltMark(action->text());
}

inline QString Utf8(const std::string& cp1253) {
    return ui_common::FromCp(cp1253);
}

}  // namespace test
