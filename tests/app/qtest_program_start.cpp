// What an installed program does besides its windows: the project named on the
// command line, the worked example of the Help menu, the about box; and how the
// main window words its menus and its version.
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>

#include "app/about_dialog.h"
#include "app/example_project.h"
#include "app/program_arguments.h"
#include "app/version_text.h"
#include "common/message_sink.h"
#include "common/version.h"
#include "fees/project0.h"
#include "tests/ui_common/greek_wording.h"
#include "ui_common/qt_text.h"
#include "ui_common/qt_translation.h"
#include "window_fixture.h"

using test::WindowFixture;

namespace {

const QString kReadError = QStringLiteral("Λάθος, δεν μπορεί να διαβάσει αρχείο");

void WriteProject(const QString& file, int buildings, const QString& firstName) {
    fees::RegulationTables tables;
    fees::TkvrPROJECT0 project(tables);
    project.Clear();
    for (int b = 0; b < buildings; ++b) project.AddBuilding();
    project.BuildingCount = buildings;
    project.NameTexts[0].set(common::Utf8ToCp1253(firstName.toStdString()));
    common::SilentSink sink;
    QVERIFY(project.SaveToFile(ui_common::FilePath(file), sink));
}

QByteArray Bytes(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

}  // namespace

class ProgramStart : public QObject {
    Q_OBJECT

private slots:
    // What the program does at start: Qt's own texts (a tab bar's scroll buttons) in Greek.
    void initTestCase() { QVERIFY(ui_common::InstallQtGreek(*QCoreApplication::instance())); }

    void commandLineArguments() {
        struct Case {
            std::vector<std::string> args;
            bool help, version;
            const char* file;  // nullptr: none
            bool error;
        };
        const Case cases[] = {
            {{}, false, false, nullptr, false},
            {{"ΕΡΓΟ.OIKKvrData"}, false, false, "ΕΡΓΟ.OIKKvrData", false},
            {{"--help"}, true, false, nullptr, false},
            {{"-h", "--version"}, true, true, nullptr, false},
            {{"--", "-παράξενο.OIKKvrData"}, false, false, "-παράξενο.OIKKvrData", false},
            {{"--bogus"}, false, false, nullptr, true},
            {{"a.OIKKvrData", "b.OIKKvrData"}, false, false, "a.OIKKvrData", true},
        };
        for (const Case& c : cases) {
            const app::ProgramArguments parsed = app::ParseProgramArguments(c.args);
            QCOMPARE(parsed.help, c.help);
            QCOMPARE(parsed.version, c.version);
            QCOMPARE(parsed.projectFile.has_value(), c.file != nullptr);
            if (c.file) QCOMPARE(*parsed.projectFile, std::string(c.file));
            QCOMPARE(!parsed.error.empty(), c.error);
        }
    }

    void opensTheProjectGivenOnTheCommandLine() {
        WindowFixture f;
        QTemporaryDir elsewhere;
        const QString file = elsewhere.filePath(QStringLiteral("ΕΡΓΟ.OIKKvrData"));
        WriteProject(file, 3, QStringLiteral("Κατοικία"));
        f.window->openProjectFile(file);
        QCOMPARE(f.window->DataFileName(), file);
        QCOMPARE(f.window->DataDir(), elsewhere.path());
        QCOMPARE(f.find<QSpinBox>("SpinKtiriaN")->value(), 3);
        QCOMPARE(f.find<QLineEdit>("EdProject")->text(), QStringLiteral("Κατοικία"));
        QVERIFY(f.window->windowTitle().endsWith(QStringLiteral("ΕΡΓΟ]")));
        QVERIFY(f.services.messages.empty());
    }

    // A file that cannot be read is reported, left as it was, and the window is bound
    // to no file; a name that is not there creates nothing.
    void unreadableOrMissingFilesBindNothing() {
        WindowFixture f;
        const QString damaged = f.path(QStringLiteral("damaged.OIKKvrData"));
        {
            QFile out(damaged);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write("\x08V2007000\x05\x00", 11);
        }
        const QByteArray before = Bytes(damaged);
        const QString missing = f.path(QStringLiteral("typo.OIKKvrData"));
        for (const QString& file : {damaged, missing}) {
            f.services.messages.clear();
            f.window->openProjectFile(file);
            QCOMPARE(f.services.messages.size(), size_t(1));
            QVERIFY2(f.services.messages[0].contains(kReadError), qPrintable(f.services.messages[0]));
            QVERIFY(f.window->DataFileName().isEmpty());
            QCOMPARE(f.find<QSpinBox>("SpinKtiriaN")->value(), 1);
        }
        f.reopen();
        QCOMPARE(Bytes(damaged), before);
        QVERIFY(!QFileInfo::exists(missing));
    }

    void examplePlacesOfAnInstallation() {
        QTemporaryDir root;
        const std::filesystem::path base = ui_common::FilePath(root.path());
        QCOMPARE(app::FindExampleProject(base / "usr" / "bin"), std::filesystem::path());
        for (const std::filesystem::path& examples :
             {base / "portable" / "examples", base / "usr" / "share" / "korvane" / "examples"}) {
            std::filesystem::create_directories(examples);
            WriteProject(ui_common::PathText(examples / app::kExampleFileName), 2, QStringLiteral("x"));
        }
        QCOMPARE(app::FindExampleProject(base / "usr" / "bin"),
                 base / "usr" / "share" / "korvane" / "examples" / app::kExampleFileName);
        QCOMPARE(app::FindExampleProject(base / "portable"), base / "portable" / "examples" / app::kExampleFileName);
    }

    // The user works on a copy in the projects folder: the example itself is never
    // written, and a second copy never overwrites the first.
    void exampleOpensAsAFreshCopy() {
        QTemporaryDir installed;
        const QString example = installed.filePath(QString::fromLatin1(app::kExampleFileName));
        WriteProject(example, 2, QStringLiteral("Παράδειγμα δύο κτιρίων"));
        QVERIFY(QFile::setPermissions(example, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const QByteArray original = Bytes(example);

        WindowFixture f;
        f.window->setExampleProject(ui_common::FilePath(example));
        f.trigger("ExampleMenu");
        const QString first = f.meletes(QStringLiteral("Παράδειγμα.OIKKvrData"));
        QCOMPARE(f.window->DataFileName(), first);
        QCOMPARE(f.find<QSpinBox>("SpinKtiriaN")->value(), 2);
        QCOMPARE(f.find<QLineEdit>("EdProject")->text(), QStringLiteral("Παράδειγμα δύο κτιρίων"));
        QVERIFY(QFileInfo(first).isWritable());

        f.setBuildings(3);
        f.trigger("ExampleMenu");  // saves the changed first copy, then makes a second
        QCOMPARE(f.window->DataFileName(), f.meletes(QStringLiteral("Παράδειγμα 2.OIKKvrData")));
        QCOMPARE(f.find<QSpinBox>("SpinKtiriaN")->value(), 2);
        f.reopen();
        QCOMPARE(Bytes(example), original);
        QVERIFY(Bytes(first) != original);
        QVERIFY(f.services.messages.empty());

        f.window->setExampleProject({});
        f.trigger("ExampleMenu");
        QCOMPARE(f.services.messages.size(), size_t(1));
        QVERIFY(f.services.messages[0].contains(QStringLiteral("παράδειγμα")));
    }

    // Regression: "Ανοιγμα", "Εργο Ονομασίες", "Εξοδος" without their accents, "(About)",
    // a "VIDEO" item that could never be chosen, "Vers.12.12.2026" in the status bar
    // where the about box said "Έκδοση 2026.12.12.1", and a title citing a law no
    // report line cites.
    void menusTitleAndStatusBarInGreekWithOneFormOfTheVersion() {
        WindowFixture f;
        for (const QString& text : test::ShownTexts(*f.window)) {
            const QStringList faults = test::WordingFaults(text);
            QVERIFY2(faults.isEmpty(),
                     qPrintable(QStringLiteral("«") + text + QStringLiteral("» has ") + faults.join(QLatin1Char(' '))));
        }

        // The title cites the regulation the report applies.
        QVERIFY2(f.window->windowTitle().startsWith(QStringLiteral("ΑΜΟΙΒΕΣ ΜΕΛΕΤΩΝ ΚΤΙΡΙΑΚΩΝ ΕΡΓΩΝ ΦΕΚ 2519/Β/2017")),
                 qPrintable(f.window->windowTitle()));

        const QString version = app::VersionText(1);
        QCOMPARE(version, QStringLiteral("Έκδοση ") + QString::fromLatin1(common::kVersionText));
        auto* status = f.find<QLabel>("StatusPanel0");
        QVERIFY2(status->text().endsWith(version), qPrintable(status->text()));
        f.trigger("AboutMenu");
        QVERIFY(f.services.messages.back().contains(version));
    }

    void aboutNamesVersionLicenceRegulationAndTkTable() {
        WindowFixture f;
        f.trigger("AboutMenu");
        QCOMPARE(f.services.messages.size(), size_t(1));
        const QString text = f.services.messages[0];
        for (const QString& part :
             {QString::fromLatin1(common::kVersionText), QStringLiteral("Άδεια χρήσης"),
              QStringLiteral("GPL-3.0-or-later"), QStringLiteral("ΦΕΚ 2519/Β/20-7-2017"),
              QStringLiteral("ΦΕΚ 407/Β/9-4-2010"), QStringLiteral("2025 τκ=1.435"), f.folder.path()})
            QVERIFY2(text.contains(part), qPrintable(part));

        // The dialog shows the text as it stands, markup characters included.
        app::AboutDialog dialog(f.window.get(), QStringLiteral("Σχετικά"), QStringLiteral("<b>x</b>"));
        auto* body = dialog.findChild<QLabel*>(QStringLiteral("AboutText"));
        QVERIFY(body);
        QCOMPARE(body->textFormat(), Qt::PlainText);
    }
};

QTEST_MAIN(ProgramStart)
#include "qtest_program_start.moc"
