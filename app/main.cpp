// korvane: the desktop program.
#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QMessageBox>
#include <QThread>
#include <clocale>
#include <iostream>

#include "app/number_format.h"
#include "app/pop_splash.h"
#include "app/program_arguments.h"
#include "app/tkorvane_oik.h"
#include "app/window_services.h"
#include "common/platform.h"
#include "common/program_folder.h"
#include "common/version.h"
#include "report_ui/compute_command.h"
#include "report_ui/report_setup_command.h"
#include "report_ui/report_window_services.h"
#include "report_ui/sample_output.h"
#include "report_ui/setup_services.h"
#include "ui_common/help_system.h"
#include "ui_common/qt_text.h"
#include "ui_common/qt_translation.h"

namespace {

std::vector<std::string> ArgumentList(int argc, char** argv) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

// The command line as UTF-8 in argv's form, for Qt and for the program's own options:
// on Windows taken from the wide command line, so that a Greek path with spaces that
// a double-click passes arrives whole whatever the system's code page.
class Utf8CommandLine {
public:
    Utf8CommandLine(int argc, char** argv) : m_texts(common::platform::CommandLineArguments(argc, argv)) {
        m_texts.insert(m_texts.begin(), argc > 0 ? argv[0] : "korvane");
        for (std::string& text : m_texts) m_pointers.push_back(text.data());
        m_pointers.push_back(nullptr);
        m_count = static_cast<int>(m_texts.size());
    }
    int& argc() { return m_count; }
    char** argv() { return m_pointers.data(); }

private:
    std::vector<std::string> m_texts;
    std::vector<char*> m_pointers;
    int m_count = 0;
};

}  // namespace

int main(int systemArgc, char** systemArgv) {
    Utf8CommandLine commandLine(systemArgc, systemArgv);  // lives as long as the application
    int& argc = commandLine.argc();
    char** argv = commandLine.argv();
    bool missingDataDir = false;
    const auto dataDir = common::TakeDataDirArgument(argc, argv, &missingDataDir);

    // --help and --version answer without a display, in the console that started the program.
    const app::ProgramArguments early = app::ParseProgramArguments(ArgumentList(argc, argv));
    if (early.help || early.version) common::platform::UseStartingConsole();
    if (early.help) {
        std::cout << app::ProgramHelpText(
            ui_common::PathText(common::ProgramFolder::locate({}, dataDir).dir()).toStdString());
        return 0;
    }
    if (early.version) {
        std::cout << "korvane " << common::kVersionText << "\n" << common::kLicenseNotice;
        return 0;
    }

    const std::string platform = common::platform::PreferredQtPlatform(false);
    if (!platform.empty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", platform.c_str());
    QApplication application(argc, argv);
    // The file, print and message dialogs of Qt in Greek, like the rest of the program.
    ui_common::InstallQtGreek(application);
    // The number format of the whole run, whatever the system's regional settings.
    std::setlocale(LC_NUMERIC, "C");
    app::SetNumberFormat(0);
    QApplication::setApplicationName(QStringLiteral("korvane"));
    QApplication::setApplicationDisplayName(QStringLiteral("KORVANE"));
    QApplication::setApplicationVersion(QString::fromLatin1(common::kVersionText));
    // The menu entry's name, so that the desktop shows the window with its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.korvane.Korvane"));
    QIcon icon = QIcon::fromTheme(QStringLiteral("org.korvane.Korvane"));
    if (icon.isNull()) {
        for (const int size : {32, 64, 128}) icon.addFile(QStringLiteral(":/icons/korvane-%1.png").arg(size));
    }
    QApplication::setWindowIcon(icon);

    if (missingDataDir) {
        QMessageBox::critical(nullptr, QString(), QStringLiteral("Λείπει ο φάκελος μετά το --data-dir."));
        return 2;
    }
    if (dataDir) {
        if (const std::string problem = common::DataDirProblem(*dataDir); !problem.empty()) {
            common::platform::UseStartingConsole();
            std::cerr << "korvane: " << problem << "\n";
            QMessageBox::critical(nullptr, QString(), QString::fromStdString(problem));
            return 2;
        }
    }
    // What is left once Qt took its own options.
    const app::ProgramArguments arguments = app::ParseProgramArguments(ArgumentList(argc, argv));
    if (!arguments.error.empty()) {
        common::platform::UseStartingConsole();
        std::cerr << "korvane: " << arguments.error << "\nΧρήση: korvane [--data-dir ΦΑΚΕΛΟΣ] [ΕΡΓΟ.OIKKvrData]\n";
        return 2;
    }
    const common::ProgramFolder folder = common::ProgramFolder::resolve({}, dataDir);
    ui_common::HelpSystem help(folder.dir());

    auto splash = std::make_unique<app::TPopSplash>();
    splash->show();
    QElapsedTimer shown;
    shown.start();
    while (shown.elapsed() < 1500) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }

    app::QtWindowServices services;
    report_ui::QtReportWindowServices reportServices;
    std::unique_ptr<app::TkorvaneOIK> window = app::TkorvaneOIK::Create(folder, services);
    // Compute opens the report window; "Τεύχος αμοιβών" previews and "Εκτύπωση
    // Τεύχους" prints the printed report through it.
    const ui_common::ReportHandler reportHandler = report_ui::ReportWindowHandler(reportServices);
    for (const int mode : {0, 1, 2}) window->setReportHandler(mode, reportHandler);
    report_ui::QtSetupServices setupServices;
    report_ui::QtSampleOutput sampleOutput;
    window->setReportSetupHandler(report_ui::ReportSetupHandler(setupServices, &sampleOutput));
    window->show();
    splash.reset();
    // A project named on the command line (a double-click in the file manager).
    if (arguments.projectFile) window->openProjectFile(QString::fromStdString(*arguments.projectFile));
    const int result = application.exec();
    window.reset();  // saves the project and the settings while the help system still stands
    return result;
}
