// korvane: the desktop program.
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QThread>
#include <clocale>

#include "app/help_system.h"
#include "app/number_format.h"
#include "app/pop_splash.h"
#include "app/tkorvane_oik.h"
#include "app/window_services.h"
#include "common/program_folder.h"
#include "report_ui/compute_command.h"
#include "report_ui/report_window_services.h"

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
    app::HelpSystem help(folder.dir());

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
    report_ui::InstallReportWindow(*window, reportServices);
    window->show();
    splash.reset();
    const int result = application.exec();
    window.reset();  // saves the project and the settings while the help system still stands
    return result;
}
