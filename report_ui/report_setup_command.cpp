#include "report_ui/report_setup_command.h"

#include "app/tkorvane_oik.h"
#include "report/print_utilities.h"
#include "report/qt/cp1253_text.h"
#include "report/report.h"
#include "report_ui/tprint_setup.h"

namespace report_ui {

void ReportSetup(report::TPrintUtilities& utilities, const SetupEnvironment& environment) {
    {
        auto dialog = app::TSaveIniForm::CreateAt<TPrintSetUp>(nullptr, 0, 0, environment, utilities.report().ini());
        dialog->UseSettingsFile(utilities.settingsFileName());
        dialog->SetSettingsFolder(utilities.settingsFileName().parent_path());
        dialog->LoadSetup();
        dialog->ShowSetup();
        // However the dialog was closed, what it shows is written.
        if (dialog) dialog->SaveSetup();
    }
    utilities.ReloadSettings();
}

void InstallReportSetup(app::TkorvaneOIK& mainWindow, SetupServices& services, SampleOutput* output, DialogRunner run) {
    mainWindow.setReportSetupHandler([&mainWindow, &services, output, run] {
        SetupEnvironment environment;
        environment.services = &services;
        environment.printer = &mainWindow.Printer();
        environment.output = output;
        environment.programFolder = mainWindow.Folder().dir();
        environment.run = run;
        report::TPrintUtilities& utilities = mainWindow.PrintUtilities();
        ReportSetup(utilities, environment);
        // The printer takes the report's font again (a printer test may have left another).
        const report::FontRecord& font = utilities.report().Font;
        mainWindow.SetPrinterFont(report::FromCp(font.name), font.size() > 0 ? font.size() : 10);
    });
}

}  // namespace report_ui
