// korvane: the desktop program.
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QThread>
#include <clocale>

#include "app/number_format.h"
#include "app/pop_splash.h"
#include "app/tkorvane_oik.h"
#include "app/window_services.h"
#include "common/program_folder.h"
#include "report_ui/compute_command.h"
#include "report_ui/report_setup_command.h"
#include "report_ui/report_window_services.h"
#include "report_ui/sample_output.h"
#include "report_ui/setup_services.h"
#include "ui_common/help_system.h"

int main(int argc, char** argv) {
    bool missingDataDir = false;
    const auto dataDir = common::TakeDataDirArgument(argc, argv, &missingDataDir);

    QApplication application(argc, argv);
    // The number format of the whole run, whatever the system's regional settings.
    std::setlocale(LC_NUMERIC, "C");
    app::SetNumberFormat(0);
    QApplication::setApplicationName(QStringLiteral("korvane"));
    QApplication::setApplicationDisplayName(QStringLiteral("KORVANE N7705"));

    if (missingDataDir) {
        QMessageBox::critical(nullptr, QString(), QStringLiteral("Λείπει ο φάκελος μετά το --data-dir."));
        return 2;
    }
    const common::ProgramFolder folder = common::ProgramFolder::Resolve({}, dataDir);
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
    // Compute opens the report window; the page preview and printing of the report
    // (the other report commands) stay disabled until they have a window.
    window->setReportHandler(0, report_ui::ReportWindowHandler(reportServices));
    report_ui::QtSetupServices setupServices;
    report_ui::QtSampleOutput sampleOutput;
    window->setReportSetupHandler(report_ui::ReportSetupHandler(setupServices, &sampleOutput));
    window->show();
    splash.reset();
    const int result = application.exec();
    window.reset();  // saves the project and the settings while the help system still stands
    return result;
}
