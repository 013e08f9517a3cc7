// korvane: the desktop program.
#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QMessageBox>
#include <QThread>
#include <clocale>

#include "app/pop_splash.h"
#include "app/tkorvane_oik.h"
#include "app/window_services.h"
#include "common/program_folder.h"

int main(int argc, char** argv) {
    bool missingDataDir = false;
    const auto dataDir = common::TakeDataDirArgument(argc, argv, &missingDataDir);

    QApplication application(argc, argv);
    // The number format of the whole run, whatever the system's regional settings:
    // decimal point ".", no digit grouping in the controls.
    std::setlocale(LC_NUMERIC, "C");
    QLocale numbers = QLocale::c();
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(numbers);
    QApplication::setApplicationName(QStringLiteral("korvane"));
    QApplication::setApplicationDisplayName(QStringLiteral("KORVANE N7705"));

    if (missingDataDir) {
        QMessageBox::critical(nullptr, QString(), QStringLiteral("Λείπει ο φάκελος μετά το --data-dir."));
        return 2;
    }
    const common::ProgramFolder folder = common::ProgramFolder::Resolve({}, dataDir);

    QElapsedTimer shown;
    auto splash = std::make_unique<app::TPopSplash>();
    splash->show();
    shown.start();
    QApplication::processEvents();
    while (shown.elapsed() < 1500) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }

    app::QtWindowServices services;
    std::unique_ptr<app::TkorvaneOIK> window = app::TkorvaneOIK::Create(folder, services);
    window->show();
    splash.reset();
    return application.exec();
}
