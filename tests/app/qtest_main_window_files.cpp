// The file commands of the main window, its caption, the recent files and the
// settings it keeps between runs, driven through its menus.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>

#include "common/ini_store.h"
#include "common/message_sink.h"
#include "fees/project0.h"
#include "tests/ui_common/shared_state.h"
#include "ui_common/dialog_shared.h"
#include "window_fixture.h"

using test::WindowFixture;

// This declares app::Answer to Qt's meta-type system, which QTest::addColumn and QFETCH need in
// order to hold it in a data column.
Q_DECLARE_METATYPE(app::Answer)

namespace {

// This is the caption of a window with no file. It ends in a blank, which the bound caption keeps
// before " [".
const QString kMainTitle = QStringLiteral("ΑΜΟΙΒΕΣ ΜΕΛΕΤΩΝ ΚΤΙΡΙΑΚΩΝ ΕΡΓΩΝ ΦΕΚ 2519/Β/2017 ");

// A project file written by the project model itself, with `buildings` buildings.
void WriteProject(const QString& file, int buildings, const QString& firstName = QString(), float tk = 1.435f) {
    fees::RegulationTables tables;
    fees::TkvrPROJECT0 project(tables);
    // Clear empties the project first. One AddBuilding is then called per building, and
    // BuildingCount is set to match. The saved size follows 1014 + buildings × 195512 bytes, as
    // the size checks in this file expect.
    project.Clear();
    for (int b = 0; b < buildings; ++b) project.AddBuilding();
    project.BuildingCount = buildings;
    project.Tk = tk;
    // Only the first name line is filled, converted from UTF-8 by Utf8ToCp1253. An empty firstName
    // leaves the project unnamed.
    project.NameTexts[0].set(common::Utf8ToCp1253(firstName.toStdString()));
    common::SilentSink sink;
    QVERIFY(project.SaveToFile(file.toStdString(), sink));
}

// This reads a whole file, and a file that cannot be opened gives an empty array.
QByteArray Bytes(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

QString Ini(const WindowFixture& f, const char* section, const char* key) {
    // The key is read from the settings file in the fixture's folder. A missing key returns "?",
    // so the tests can tell a missing key from an empty value.
    const common::IniStore ini(common::ProgramFolder(f.folder.path().toStdString()));
    return test::Utf8(ini.ReadIniString("", section, key, "?"));
}

// The window writes its own list when it closes: the stored list is set between two runs.
void RestartWithRecent(WindowFixture& f, const QStringList& entries) {
    // The window is closed and destroyed first, so its own list is written before the entries
    // below replace it.
    f.window->close();
    f.window.reset();
    const common::IniStore ini(common::ProgramFolder(f.folder.path().toStdString()));
    // The entries go to keys "1", "2" and so on, in order. f.open then starts a window that reads
    // them.
    for (int i = 0; i < entries.size(); ++i)
        ini.WriteIniString("", "DATAFILENAME", std::to_string(i + 1), common::Utf8ToCp1253(entries[i].toStdString()));
    f.open();
}

// The recent entries as the menu names them, without their numbers ("1 ", "2 ", "3 "),
// in Qt's form of a path, as the tests make their names.
QStringList RecentTexts(const WindowFixture& f) {
    QStringList texts;
    // mid(2) drops the number prefix such as "1 ", and an empty entry gives an empty string.
    for (const char* name : {"FileOld01Menu", "FileOld02Menu", "FileOld03Menu"})
        texts << QDir::fromNativeSeparators(test::Caption(f.action(name)).mid(2));
    return texts;
}

}  // namespace

// Each test builds its own WindowFixture and drives the window through its actions and through the
// fixture's services. The files queue answers file dialogs, with an empty string meaning a cancel.
// The answers and threeWayAnswers queues answer questions. fileRequests, questions, messages and
// urls record what the window asked for.
class MainWindowFiles : public QObject {
    Q_OBJECT

private:
    // Every window sets the dialog font, the settings file and the help file of
    // the process; one test here gives it a font of its own.
    ui_common_test::SharedStateSnapshot m_saved;

private slots:
    // A snapshot is taken before each test and restored after it, so the state a window sets for
    // the whole process does not carry over into the next test.
    void init() { m_saved = ui_common_test::SharedStateSnapshot(); }
    void cleanup() { m_saved.restore(); }

    // A new window has no file but makes sure the meletes folder exists. It starts with one
    // building and the 1.435 Tk entry, and it hides the three recent-file actions while their
    // entries are empty.
    void startsWithoutFileInTheMeletesFolder() {
        WindowFixture f;
        QCOMPARE(f.window->windowTitle(), kMainTitle);
        QVERIFY(f.window->DataFileName().isEmpty());
        QVERIFY(QFileInfo(f.meletes(QString())).isDir());
        QCOMPARE(f.find<QSpinBox>("SpinKtiriaN")->value(), 1);
        QCOMPARE(f.window->project().BuildingCount, 1);
        QCOMPARE(f.find<QComboBox>("TkCombo")->currentText(), QStringLiteral("2025 τκ=1.435"));
        QCOMPARE(f.find<QLineEdit>("EdTk")->text(), QStringLiteral("1.435"));
        // Regression: empty recent entries showed as blank clickable rows.
        for (const char* name : {"FileOld01Menu", "FileOld02Menu", "FileOld03Menu"})
            QVERIFY2(!f.action(name)->isVisible(), name);
    }

    void cancelledCreateChangesNoTk() {
        WindowFixture f;
        // Index 3 of the combo shows "άλλη τιμή", the entry used for a typed Tk such as 1.300.
        f.find<QComboBox>("TkCombo")->setCurrentIndex(3);
        f.typeInto(QStringLiteral("EdTk"), QStringLiteral("1.300"));
        // An empty file name cancels the Δημιουργία dialog, so the Tk choice and the window's file
        // stay as they were.
        f.services.files.push_back(QString());
        f.trigger("NewMenu");
        QCOMPARE(f.find<QComboBox>("TkCombo")->currentText(), QStringLiteral("άλλη τιμή"));
        QCOMPARE(f.find<QLineEdit>("EdTk")->text(), QStringLiteral("1.300"));
        QVERIFY(f.window->DataFileName().isEmpty());
        QCOMPARE(f.window->windowTitle(), kMainTitle);
    }

    // Regression: after the example was opened, Δημιουργία gave the new project the
    // example's second project line, and the names dialog shown on the example made
    // its office the user's own defaults.
    void aNewProjectStartsWithItsOwnLinesEmpty() {
        WindowFixture f;
        const QString example = f.meletes(QStringLiteral("example.OIKKvrData"));
        {
            fees::RegulationTables tables;
            fees::TkvrPROJECT0 project(tables);
            project.Clear();
            project.AddBuilding();
            project.BuildingCount = 1;
            // Every name line of the example is filled with "γραμμή n", counting from 1.
            for (std::size_t i = 0; i < project.NameTexts.size(); ++i)
                project.NameTexts[i].set(common::Utf8ToCp1253("γραμμή " + std::to_string(i + 1)));
            common::SilentSink sink;
            QVERIFY(project.SaveToFile(example.toStdString(), sink));
        }
        f.openFile(example);
        f.trigger("ProjeckDataMenu");  // shown and closed as it is
        // The names dialog, closed without changes, must not write the example's lines to the
        // ENGDATA keys 11 and 21 of the settings file.
        QCOMPARE(Ini(f, "ENGDATA", "11"), QStringLiteral("?"));
        QCOMPARE(Ini(f, "ENGDATA", "21"), QStringLiteral("?"));

        f.create(f.meletes(QStringLiteral("new.OIKKvrData")));
        const auto& names = f.window->project().NameTexts;
        // After Δημιουργία the first line holds the new file's base name and lines two and three
        // are empty. Lines from the fourth onwards still hold the example's text, for example
        // "γραμμή 4".
        QCOMPARE(test::Utf8(names[0].text()), QStringLiteral("new"));
        QCOMPARE(test::Utf8(names[1].text()), QString());
        QCOMPARE(test::Utf8(names[2].text()), QString());
        for (std::size_t i = 3; i < names.size(); ++i)
            QCOMPARE(test::Utf8(names[i].text()), QStringLiteral("γραμμή %1").arg(i + 1));
    }

    void createWritesTheFileAndNamesTheCaption() {
        WindowFixture f;
        const QString file = f.meletes(QStringLiteral("ΣΠΙΤΙ.OIKKvrData"));
        f.create(file);
        // The dialog opens in the meletes folder. meletes(QString()) ends in a separator, which
        // chopped(1) removes.
        QCOMPARE(f.services.fileRequests.back().title, QStringLiteral("Δημιουργία ..."));
        QCOMPARE(f.services.fileRequests.back().filter,
                 QStringLiteral("Αρχεία OIK Korvane (*.OIKKvrData)|*.OIKKvrData"));
        QCOMPARE(f.services.fileRequests.back().folder, f.meletes(QString()).chopped(1));
        // The new file holds the cleared project; the building the window shows is
        // added after it was read back.
        QCOMPARE(QFileInfo(file).size(), qint64(1014));
        QCOMPARE(f.window->DataFileName(), file);
        // The title ends in a blank, so two blanks stand before "[".
        // The path as the system writes it (backslashes on Windows).
        QCOMPARE(f.window->windowTitle(),
                 kMainTitle + QStringLiteral(" [") + QDir::toNativeSeparators(f.meletes(QStringLiteral("ΣΠΙΤΙ]"))));
        // The project field shows the new file's base name without its extension.
        QCOMPARE(f.find<QLineEdit>("EdProject")->text(), QStringLiteral("ΣΠΙΤΙ"));
        QVERIFY(f.services.messages.empty());
    }

    void createOverAnExistingFileLoadsIt() {
        WindowFixture f;
        const QString file = f.meletes(QStringLiteral("old.OIKKvrData"));
        WriteProject(file, 2);
        // Δημιουργία on an existing file loads that file instead of replacing it. Two buildings
        // show, and the file keeps its two-building size of 1014 + 2 × 195512 bytes.
        f.create(file);
        QCOMPARE(f.find<QSpinBox>("SpinKtiriaN")->value(), 2);
        QCOMPARE(f.find<QTabWidget>("KtirioTab")->currentIndex(), 1);
        QCOMPARE(f.find<QLineEdit>("EdProject")->text(), QStringLiteral("old"));
        QCOMPARE(QFileInfo(file).size(), qint64(1014 + 2 * 195512));
    }

    // When no project was created in this run, an unnamed file shows an empty name. After
    // Δημιουργία of first.OIKKvrData it shows "first", both in the field and in the first name
    // line.
    void openingAnUnnamedProjectShowsTheLastCreatedName_data() {
        QTest::addColumn<bool>("createFirst");
        QTest::addColumn<QString>("shown");
        QTest::newRow("nothing created in this run") << false << QString();
        QTest::newRow("after Δημιουργία") << true << QStringLiteral("first");
    }
    void openingAnUnnamedProjectShowsTheLastCreatedName() {
        QFETCH(bool, createFirst);
        QFETCH(QString, shown);
        WindowFixture f;
        const QString unnamed = f.meletes(QStringLiteral("unnamed.OIKKvrData"));
        WriteProject(unnamed, 1);
        if (createFirst) f.create(f.meletes(QStringLiteral("first.OIKKvrData")));
        f.openFile(unnamed);
        QCOMPARE(f.find<QLineEdit>("EdProject")->text(), shown);
        QCOMPARE(test::Utf8(f.window->project().NameTexts[0].text()), shown);
    }

    void openingANamedProjectShowsItsName() {
        WindowFixture f;
        const QString file = f.meletes(QStringLiteral("named.OIKKvrData"));
        // The stored first name line becomes both the project field and Title.
        WriteProject(file, 3, QStringLiteral("ΝΕΟ ΔΗΜΑΡΧΕΙΟ"));
        f.openFile(file);
        QCOMPARE(f.find<QLineEdit>("EdProject")->text(), QStringLiteral("ΝΕΟ ΔΗΜΑΡΧΕΙΟ"));
        QCOMPARE(test::Utf8(f.window->project().Title.text()), QStringLiteral("ΝΕΟ ΔΗΜΑΡΧΕΙΟ"));
        QCOMPARE(f.find<QSpinBox>("SpinKtiriaN")->value(), 3);
    }

    // Regression: Αποθήκευση of a project without a file did nothing and said nothing.
    void saveWithoutAFileAsksForAName_data() {
        QTest::addColumn<bool>("named");
        QTest::newRow("a name given") << true;
        QTest::newRow("dialog cancelled") << false;
    }
    // With no file, Αποθήκευση opens the Αποθήκευση Ως dialog exactly once and shows no message. A
    // given name writes the two-building project there and binds the window to it; a cancel writes
    // nothing into the meletes folder.
    void saveWithoutAFileAsksForAName() {
        QFETCH(bool, named);
        WindowFixture f;
        f.setBuildings(2);
        const QString file = f.meletes(QStringLiteral("named.OIKKvrData"));
        f.services.files.push_back(named ? file : QString());
        f.trigger("SaveMenu");
        QCOMPARE(f.services.fileRequests.size(), std::size_t(1));
        QCOMPARE(f.services.fileRequests[0].title, QStringLiteral("Αποθήκευση Ως ..."));
        QVERIFY(f.services.messages.empty());
        if (named) {
            QCOMPARE(QFileInfo(file).size(), qint64(1014 + 2 * 195512));
            QCOMPARE(f.window->DataFileName(), file);
        } else {
            QVERIFY(QDir(f.meletes(QString())).entryList(QDir::Files).isEmpty());
            QVERIFY(f.window->DataFileName().isEmpty());
        }
    }

    // Regression: Εξοδος (or opening another project) dropped a never-saved project
    // without a question.
    void leavingAProjectWithoutAFileAsks_data() {
        QTest::addColumn<bool>("exit");  // else Ανοιγμα of another project
        QTest::addColumn<app::Answer>("answer");
        QTest::addColumn<bool>("named");  // the Αποθήκευση Ως dialog is answered with a name
        QTest::addColumn<bool>("left");   // the window let the project go
        QTest::newRow("Εξοδος, Ναι") << true << app::Answer::Yes << true << true;
        QTest::newRow("Εξοδος, Ναι, no name") << true << app::Answer::Yes << false << false;
        QTest::newRow("Εξοδος, Όχι") << true << app::Answer::No << false << true;
        QTest::newRow("Εξοδος, Άκυρο") << true << app::Answer::Cancel << false << false;
        QTest::newRow("Ανοιγμα, Ναι") << false << app::Answer::Yes << true << true;
        QTest::newRow("Ανοιγμα, Όχι") << false << app::Answer::No << false << true;
        QTest::newRow("Ανοιγμα, Άκυρο") << false << app::Answer::Cancel << false << false;
    }
    void leavingAProjectWithoutAFileAsks() {
        QFETCH(bool, exit);
        QFETCH(app::Answer, answer);
        QFETCH(bool, named);
        QFETCH(bool, left);
        WindowFixture f;
        const QString other = f.meletes(QStringLiteral("other.OIKKvrData"));
        const QString saved = f.meletes(QStringLiteral("saved.OIKKvrData"));
        WriteProject(other, 3);
        f.setBuildings(2);
        f.services.threeWayAnswers.push_back(answer);
        // A file name is queued only for Ναι, the only answer that goes on to the Αποθήκευση Ως
        // dialog, where an empty name cancels. Ναι with a name saves the project and lets it go.
        // Ναι with a cancel keeps it. Όχι lets it go unsaved, and Άκυρο keeps it.
        if (answer == app::Answer::Yes) f.services.files.push_back(named ? saved : QString());
        if (exit) {
            // close() returns false when the window keeps its project.
            QCOMPARE(f.window->close(), left);
        } else {
            f.openFile(other);
            // Letting the project go loads the three-building file; keeping it leaves two
            // buildings on screen.
            QCOMPARE(f.find<QSpinBox>("SpinKtiriaN")->value(), left ? 3 : 2);
        }
        // Every row asks exactly one question, and that question names the project as not saved.
        QCOMPARE(f.services.questions.size(), std::size_t(1));
        QVERIFY(f.services.questions[0].contains(QStringLiteral("δεν έχει αποθηκευτεί")));
        QCOMPARE(QFileInfo::exists(saved), named);
        if (named) QCOMPARE(QFileInfo(saved).size(), qint64(1014 + 2 * 195512));
        // The other file is only read and never written, so it keeps its three-building size in
        // every row.
        QCOMPARE(QFileInfo(other).size(), qint64(1014 + 3 * 195512));
    }

    // Nothing typed, or a project bound to its file (saved as before): no question.
    void leavingWithoutAQuestion_data() {
        QTest::addColumn<bool>("bound");
        QTest::newRow("new, untouched") << false;
        QTest::newRow("bound to its file") << true;
    }
    void leavingWithoutAQuestion() {
        QFETCH(bool, bound);
        WindowFixture f;
        const QString file = f.meletes(QStringLiteral("bound.OIKKvrData"));
        if (bound) {
            f.create(file);
            f.setBuildings(2);
        }
        // Closing asks nothing. A bound project is written to its file on close, so its two
        // buildings reach the disk.
        QVERIFY(f.window->close());
        QVERIFY(f.services.questions.empty());
        if (bound) QCOMPARE(QFileInfo(file).size(), qint64(1014 + 2 * 195512));
    }

    void saveWritesTheEditsIntoTheOpenFile() {
        WindowFixture f;
        const QString file = f.meletes(QStringLiteral("edit.OIKKvrData"));
        f.create(file);
        f.setBuildings(2);
        f.trigger("SaveMenu");
        QCOMPARE(QFileInfo(file).size(), qint64(1014 + 2 * 195512));
        // The DATAFILENAME key 0 holds the full path of the open file.
        QCOMPARE(Ini(f, "DATAFILENAME", "0"), file);
    }

    // The extension is added to copy.txt. It is not added to copy.OIKKvrData or to
    // copy.OIKKvrData.bak, whose names already contain it.
    void saveAsAddsTheExtension_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("other extension") << QStringLiteral("copy.txt") << QStringLiteral("copy.txt.OIKKvrData");
        QTest::newRow("project extension") << QStringLiteral("copy.OIKKvrData") << QStringLiteral("copy.OIKKvrData");
        QTest::newRow("extension inside the name")
            << QStringLiteral("copy.OIKKvrData.bak") << QStringLiteral("copy.OIKKvrData.bak");
    }
    void saveAsAddsTheExtension() {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        WindowFixture f;
        const QString first = f.meletes(QStringLiteral("first.OIKKvrData"));
        f.create(first);
        f.services.files.push_back(f.path(chosen));
        f.trigger("SaveAsMenu");
        // The Αποθήκευση Ως dialog proposes the path of the open file.
        QCOMPARE(f.services.fileRequests.back().proposedName, first);
        QCOMPARE(f.services.fileRequests.back().title, QStringLiteral("Αποθήκευση Ως ..."));
        QVERIFY(QFileInfo::exists(f.path(written)));
        QCOMPARE(f.window->DataFileName(), f.path(written));
        // DataDir follows the new file, which here lies in the fixture folder above meletes.
        QCOMPARE(f.window->DataDir(), f.folder.path());
    }

    // Regression: Δημιουργία offered the open project's name and an "Άνοιγμα" button.
    void newProjectDialogAsksForANewName() {
        WindowFixture f;
        f.create(f.meletes(QStringLiteral("first.OIKKvrData")));
        f.create(f.meletes(QStringLiteral("second.OIKKvrData")));
        const app::FileDialogRequest request = f.services.fileRequests.back();
        // The request for the second Δημιουργία is in Create mode and proposes no name, even
        // though a project is open.
        QCOMPARE(request.mode, app::FileDialogRequest::Mode::Create);
        QCOMPARE(request.proposedName, QString());

        QFileDialog dialog;
        // A non-native dialog is used so that its button label and folder can be read back.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        app::SetUpFileDialog(dialog, request);
        QCOMPARE(dialog.labelText(QFileDialog::Accept), QStringLiteral("&Δημιουργία"));
        QCOMPARE(dialog.directory().absolutePath(), f.meletes(QString()).chopped(1));
        // Ανοιγμα keeps its own button and proposes the open project.
        f.openFile(f.meletes(QStringLiteral("first.OIKKvrData")));
        // Ανοιγμα proposes the open project's path without its extension.
        QCOMPARE(f.services.fileRequests.back().proposedName, f.meletes(QStringLiteral("second")));
    }

    void cancelledSaveAsKeepsTheFile() {
        WindowFixture f;
        const QString first = f.meletes(QStringLiteral("first.OIKKvrData"));
        f.create(first);
        // The caption is saved before the cancelled Αποθήκευση Ως so that it can be compared
        // afterwards.
        const QString caption = f.window->windowTitle();
        f.services.files.push_back(QString());
        f.trigger("SaveAsMenu");
        QCOMPARE(f.window->DataFileName(), first);
        QCOMPARE(f.window->windowTitle(), caption);
    }

    void recentListPutsTheOpenedFileFirst() {
        WindowFixture f;
        QStringList names;
        for (const char* n : {"A", "B", "C"}) {
            WriteProject(f.meletes(QString::fromLatin1(n) + QStringLiteral(".OIKKvrData")), 1);
            names << f.meletes(QString::fromLatin1(n));
        }
        // After the restart, the recent actions show A, B and C in their stored order.
        RestartWithRecent(f, names);
        QCOMPARE(RecentTexts(f), names);
        f.openFile(f.meletes(QStringLiteral("B.OIKKvrData")));
        QCOMPARE(RecentTexts(f), names);  // the push comes with the next command
        // The cancelled Ανοιγμα counts as the next command, so it moves B to the top: B, A, C.
        f.services.files.push_back(QString());
        f.trigger("OpenMenu");
        QCOMPARE(RecentTexts(f), (QStringList{names[1], names[0], names[2]}));
        // f.reopen starts a new window on the same folder, and the order written on close comes
        // back unchanged.
        f.reopen();
        QCOMPARE(RecentTexts(f), (QStringList{names[1], names[0], names[2]}));
    }

    // Regression: a name with a character the settings file's Greek code page lacks
    // came back from it with '?' and could not be opened again.
    void recentEntryOutsideTheCodePageReopens() {
        WindowFixture f;
        // The name mixes Latin, Cyrillic and an emoji, inside the meletes folder.
        const QString name = f.meletes(QStringLiteral("Müller Проект 🏠"));
        WriteProject(name + QStringLiteral(".OIKKvrData"), 1, QStringLiteral("Μ"));
        WriteProject(f.meletes(QStringLiteral("other.OIKKvrData")), 1, QStringLiteral("Ο"));
        f.openFile(name + QStringLiteral(".OIKKvrData"));
        // Opening a second file and then reopening makes the first file's entry come back from the
        // settings file.
        f.openFile(f.meletes(QStringLiteral("other.OIKKvrData")));
        f.reopen();
        // The entry's position is looked up rather than assumed, and its action name,
        // FileOld01Menu to FileOld03Menu, is built from it.
        const qsizetype entry = RecentTexts(f).indexOf(name);
        QVERIFY2(entry >= 0, qPrintable(RecentTexts(f).join(QLatin1Char('|'))));
        f.trigger(QStringLiteral("FileOld0%1Menu").arg(entry + 1).toLatin1().constData());
        QCOMPARE(f.window->DataFileName(), name + QStringLiteral(".OIKKvrData"));
        // The file opens with no message.
        QVERIFY(f.services.messages.empty());
    }

    void recentEntryOpensItsFile() {
        WindowFixture f;
        QStringList names;
        for (const char* n : {"A", "B", "C"}) {
            WriteProject(f.meletes(QString::fromLatin1(n) + QStringLiteral(".OIKKvrData")), 1, QString::fromLatin1(n));
            names << f.meletes(QString::fromLatin1(n));
        }
        RestartWithRecent(f, names);
        // The third entry, C, opens. C moves to the top and the other two keep their order: C, A,
        // B.
        f.trigger("FileOld03Menu");
        QCOMPARE(f.window->DataFileName(), f.meletes(QStringLiteral("C.OIKKvrData")));
        QCOMPARE(f.find<QLineEdit>("EdProject")->text(), QStringLiteral("C"));
        QCOMPARE(RecentTexts(f), (QStringList{names[2], names[0], names[1]}));
        // An action's caption is the entry number, a blank and the path in the system's form.
        QCOMPARE(test::Caption(f.action("FileOld01Menu")), QStringLiteral("1 ") + QDir::toNativeSeparators(names[2]));
        // Regression: the entries stood after Έξοδος; they come before it, which ends the menu.
        const QList<QAction*> menu = f.find<QMenu>("FilesMenu")->actions();
        QCOMPARE(menu.last(), f.action("ExitMenu"));
        QVERIFY(menu.indexOf(f.action("FileOld03Menu")) < menu.indexOf(f.action("ExitMenu")));

        // An entry whose file is gone says so and leaves the list; the project stays.
        QVERIFY(QFile::remove(f.meletes(QStringLiteral("A.OIKKvrData"))));
        // With the list at C, A, B, the second entry is A, whose file was removed.
        f.trigger("FileOld02Menu");
        QCOMPARE(f.window->DataFileName(), f.meletes(QStringLiteral("C.OIKKvrData")));
        // A leaves the list, the rest move up and the third action is hidden. The settings file
        // follows at once, with key 2 holding B and key 3 empty.
        QCOMPARE(RecentTexts(f), (QStringList{names[2], names[1], QString()}));
        QVERIFY(!f.action("FileOld03Menu")->isVisible());
        QCOMPARE(f.services.messages.size(), std::size_t(1));
        QVERIFY(f.services.messages.back().contains(f.meletes(QStringLiteral("A.OIKKvrData"))));
        QCOMPARE(Ini(f, "DATAFILENAME", "2"), names[1]);
        QCOMPARE(Ini(f, "DATAFILENAME", "3"), QString());
    }

    void deleteRefusesTheOpenFileAndAsksForAnother() {
        WindowFixture f;
        const QString open = f.meletes(QStringLiteral("open.OIKKvrData"));
        const QString other = f.meletes(QStringLiteral("other.OIKKvrData"));
        WriteProject(other, 1);
        f.create(open);

        // Choosing the open file is refused with a message and no question.
        f.services.files.push_back(open);
        f.trigger("DeleteFilemenu");
        // The open file is still there.
        QVERIFY(QFileInfo::exists(open));
        QCOMPARE(f.services.messages.back(),
                 QStringLiteral("Τα αρχεία χρησιμοποιούνται αυτή τη στιγμή\nΔεν μπορούν να διαγραφούν"));
        QVERIFY(f.services.questions.empty());

        // A false answer declines the question, so the chosen file stays.
        f.services.files.push_back(other);
        f.services.answers.push_back(false);
        f.trigger("DeleteFilemenu");
        QVERIFY(QFileInfo::exists(other));
        // The question names the file it deletes, in the system's form, and ends with
        // the Greek question mark; the dialog's button and the answer's say what they do.
        QCOMPARE(f.services.questions.back(),
                 QStringLiteral("Το αρχείο της μελέτης\n%1\nνα διαγραφεί;").arg(QDir::toNativeSeparators(other)));
        QCOMPARE(f.services.fileRequests.back().acceptLabel, QStringLiteral("&Διαγραφή"));
        QCOMPARE(f.services.confirmActions.back(), QStringLiteral("&Διαγραφή"));

        // A true answer confirms the deletion, and only the chosen file is removed.
        f.services.files.push_back(other);
        f.services.answers.push_back(true);
        f.trigger("DeleteFilemenu");
        QVERIFY(!QFileInfo::exists(other));
        QVERIFY(QFileInfo::exists(open));
    }

    // A file that cannot be read must not be overwritten by the empty project that
    // takes its place on the screen.
    void unreadableFileIsLeftAsItIs_data() {
        QTest::addColumn<QByteArray>("content");
        // cut holds the file bytes of a one-building project minus the last byte.
        QByteArray cut;
        {
            fees::RegulationTables tables;
            fees::TkvrPROJECT0 project(tables);
            project.AddBuilding();
            project.BuildingCount = 1;
            cut = QByteArray::fromStdString(project.fileBytes());
            cut.chop(1);
        }
        // The three rows cover a file cut short, plain text and an empty file.
        QTest::newRow("one byte short") << cut;
        QTest::newRow("text") << QByteArray("not a project file");
        QTest::newRow("empty") << QByteArray();
    }
    void unreadableFileIsLeftAsItIs() {
        QFETCH(QByteArray, content);
        WindowFixture f;
        const QString good = f.meletes(QStringLiteral("good.OIKKvrData"));
        const QString bad = f.meletes(QStringLiteral("bad.OIKKvrData"));
        WriteProject(good, 2, QStringLiteral("ΝΕΟ ΔΗΜΑΡΧΕΙΟ"), 1.3f);
        {
            QFile file(bad);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        // The good file is opened first so the checks below can show that none of it stays on
        // screen after the failed read.
        f.openFile(good);
        f.openFile(bad);
        QCOMPARE(f.services.messages.size(), std::size_t(1));
        // The message starts with the read error and the path, and it says the file was left as it
        // was.
        QVERIFY(f.services.messages[0].startsWith(QStringLiteral("Λάθος, δεν μπορεί να διαβάσει αρχείο: ") + bad));
        QVERIFY(f.services.messages[0].contains(QStringLiteral("Το αρχείο έμεινε όπως ήταν")));
        QVERIFY(f.window->DataFileName().isEmpty());
        QCOMPARE(f.window->windowTitle(), kMainTitle);
        QCOMPARE(f.find<QSpinBox>("SpinKtiriaN")->value(), 1);
        // Regression: ΕΡΓΟ kept the title of the project shown before.
        QCOMPARE(f.find<QLineEdit>("EdProject")->text(), QString());
        // Tk returns to 1.435, not the 1.3 of the good file.
        QCOMPARE(f.find<QLineEdit>("EdTk")->text().trimmed(), QStringLiteral("1.435"));

        // Αποθήκευση and then closing must write neither file. The bad file keeps its bytes, and
        // the good file keeps its two-building size.
        f.trigger("SaveMenu");
        f.window->close();
        f.window.reset();
        QCOMPARE(Bytes(bad), content);
        QCOMPARE(QFileInfo(good).size(), qint64(1014 + 2 * 195512));
    }
    // Regression: /dev/zero or a file of gigabytes was read whole into memory.
    void tooLargeOrNoFileIsRefusedWithItsReason_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        // An endless device, where the system has one by that name (Windows' device
        // names are refused by the file layer's own tests).
        if (QFileInfo::exists(QStringLiteral("/dev/zero")))
            QTest::newRow("device") << QStringLiteral("/dev/zero") << QStringLiteral("δεν είναι κανονικό αρχείο");
        QTest::newRow("64 MB and one byte")
            << QStringLiteral("huge.OIKKvrData") << QStringLiteral("είναι μεγαλύτερο από 64 MB");
    }
    void tooLargeOrNoFileIsRefusedWithItsReason() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        WindowFixture f;
        // The size row writes a file one byte over kMaxProjectFileBytes. The device row uses its
        // path as given.
        if (name.endsWith(QLatin1String(".OIKKvrData"))) {
            name = f.meletes(name);
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(qint64(fees::kMaxProjectFileBytes) + 1));  // sparse: takes no room
        }
        f.openFile(name);
        QCOMPARE(f.services.messages.size(), std::size_t(1));
        // Only the first line of the message is compared: the read error, the path and the reason
        // in parentheses.
        QCOMPARE(f.services.messages[0].section(QLatin1Char('\n'), 0, 0),
                 QStringLiteral("Λάθος, δεν μπορεί να διαβάσει αρχείο: %1 (%2)").arg(name, reason));
        QVERIFY(f.window->DataFileName().isEmpty());
    }

    void closingWithAFailedSaveAsksFirst() {
        WindowFixture f;
        // The project is created in a subfolder that is then removed, so writing it on close
        // fails.
        QVERIFY(QDir(f.folder.path()).mkdir(QStringLiteral("stick")));
        const QString file = f.path(QStringLiteral("stick/p.OIKKvrData"));
        f.create(file);
        QVERIFY(QDir(f.path(QStringLiteral("stick"))).removeRecursively());  // the stick was pulled out

        // A false answer to the question on close keeps the window open after the write error.
        f.services.answers.push_back(false);
        QVERIFY(!f.window->close());
        QVERIFY(f.window->isVisible());
        QCOMPARE(f.services.questions.size(), std::size_t(1));
        QVERIFY(f.services.messages.back().startsWith(QStringLiteral("Λάθος, δεν μπορεί να γράψει αρχείο: ")));

        // Saved elsewhere, the program closes without a question.
        f.services.files.push_back(f.path(QStringLiteral("rescued.OIKKvrData")));
        f.trigger("SaveAsMenu");
        QVERIFY(f.window->close());
        // The count of questions is still one, so closing after saving elsewhere asked nothing
        // more.
        QCOMPARE(f.services.questions.size(), std::size_t(1));
        QVERIFY(QFileInfo::exists(f.path(QStringLiteral("rescued.OIKKvrData"))));
    }

    void settingsAreWrittenAtTheEnd() {
        WindowFixture f;
        const QString file = f.meletes(QStringLiteral("last.OIKKvrData"));
        f.create(file);
        f.window->close();
        // Closing writes the settings: the EURO index, the FONT name, the open file under key 0,
        // and the same file without its extension as the first recent entry. It also writes a
        // positive report width and a non-empty .PRN file in the program folder.
        QCOMPARE(Ini(f, "EURO", "INDEX"), QStringLiteral("0"));
        QCOMPARE(Ini(f, "FONT", "NAME"), QStringLiteral("Courier new"));
        QCOMPARE(Ini(f, "DATAFILENAME", "0"), file);
        QCOMPARE(Ini(f, "DATAFILENAME", "1"), f.meletes(QStringLiteral("last")));
        QVERIFY(Ini(f, "REPORT", "WIDTH").toInt() > 0);
        QVERIFY(QFileInfo(f.path(QStringLiteral("korvane.PRN"))).size() > 0);
        f.reopen();
        // The project is never opened automatically.
        QVERIFY(f.window->DataFileName().isEmpty());
        QCOMPARE(RecentTexts(f).front(), f.meletes(QStringLiteral("last")));
    }

    // The default-settings file beside the program chooses the font of every dialog.
    void dialogsTakeTheFontOfTheDefaultSettings_data() {
        QTest::addColumn<QByteArray>("defaults");
        QTest::addColumn<QString>("font");
        QTest::newRow("7") << QByteArray("[MAIN]\r\nFONT=7\r\n") << QStringLiteral("Arial");
        QTest::newRow("9") << QByteArray("[MAIN]\r\nFONT=9\r\n") << QStringLiteral("Segoe UI");
    }
    void dialogsTakeTheFontOfTheDefaultSettings() {
        QFETCH(QByteArray, defaults);
        WindowFixture f;
        // The first window is closed and destroyed so that the default-settings file is in place
        // before f.open starts the window that reads it.
        f.window->close();
        f.window.reset();
        {
            QFile file(f.path(QStringLiteral("korvane.DefaultINI")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(defaults);
        }
        f.open();
        // FONT 7 gives Arial and FONT 9 gives Segoe UI, and the settings file is the .INI file
        // beside the defaults.
        QTEST(ui_common::DialogFontName(), "font");
        QCOMPARE(ui_common::SettingsIniName(), f.path(QStringLiteral("korvane.INI")));
    }

    void updateSavesAndPointsToThePackageManager() {
        WindowFixture f;
        const QString file = f.meletes(QStringLiteral("u.OIKKvrData"));
        f.create(file);
        f.setBuildings(3);
        // Update saves the open project first, so its three buildings reach the file. It then
        // shows a message that mentions πακέτων.
        f.trigger("UpdateProgramMenu");
        QCOMPARE(QFileInfo(file).size(), qint64(1014 + 3 * 195512));
        QVERIFY(f.services.messages.back().contains(QStringLiteral("πακέτων")));
    }

    void helpMenuOpensThePublishedTextAndTheMakersSite() {
        {
            WindowFixture f;
            QCOMPARE(test::Caption(f.action("FEKmenu")), QStringLiteral("ΦΕΚ 2519/Β/20-7-2017"));
            // Triggering ΦΕΚ asks the services to open exactly one https address. The site action
            // stays hidden while no address is stored.
            f.trigger("FEKmenu");
            QCOMPARE(f.services.urls.size(), std::size_t(1));
            QCOMPARE(f.services.urls[0].scheme(), QStringLiteral("https"));
            QVERIFY(!f.action("wwwkeltamenu")->isVisible());
        }
        WindowFixture f;
        f.window->close();
        f.window.reset();
        const common::IniStore ini(common::ProgramFolder(f.folder.path().toStdString()));
        // Once an address is written under WWW/ADDRESS between runs, the site action shows and
        // opens exactly that address.
        ini.WriteIniString("", "WWW", "ADDRESS", "https://korvane.example.org/");
        f.open();
        QVERIFY(f.action("wwwkeltamenu")->isVisible());
        f.trigger("wwwkeltamenu");
        QCOMPARE(f.services.urls.back(), QUrl(QStringLiteral("https://korvane.example.org/")));
    }

    void laterWindowsAreDisabledUntilTheyExist() {
        WindowFixture f;
        // At start, report setup, computation, the τεύχος and its printing are disabled. The
        // Υπολογισμός page button is disabled too, and the Meletes menu is hidden.
        for (const char* name : {"ReportSetupMenu", "ComputeKvrMenu", "Teuxosmenu", "PrintTeyxosMenu"})
            QVERIFY2(!f.action(name)->isEnabled(), name);
        QVERIFY(!f.pageButton(0, QStringLiteral("Υπολογισμός"))->isEnabled());
        QVERIFY(!f.find<QMenu>("MeletesMenu")->menuAction()->isVisible());
    }

    void printerMenuOpensTheSystemsPrinterDialog() {
        WindowFixture f;
        // The printer action asks the services for the system's printer setup exactly once.
        f.trigger("PriterMenu");
        QCOMPARE(f.services.printerSetups, 1);
    }
};

// QTEST_MAIN supplies main(), which creates the application and runs every private slot of
// MainWindowFiles.
QTEST_MAIN(MainWindowFiles)
#include "qtest_main_window_files.moc"
