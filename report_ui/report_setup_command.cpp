#include "report_ui/report_setup_command.h"

#include "report/print_utilities.h"
#include "report/report.h"
#include "report_ui/tprint_setup.h"
#include "ui_common/qt_text.h"

namespace report_ui {

report::FontRecord ReportSetup(report::TPrintUtilities& utilities, const SetupEnvironment& environment) {
    {
        auto dialog =
            ui_common::TSaveIniForm::CreateAt<TPrintSetUp>(nullptr, 0, 0, environment, utilities.report().ini());
        dialog->UseSettingsFile(utilities.settingsFileName());
        dialog->SetSettingsFolder(utilities.settingsFileName().parent_path());
        dialog->LoadSetup();
        dialog->ShowSetup();
        // However the dialog was closed, what it shows is written.
        if (dialog) dialog->SaveSetup();
    }
    utilities.ReloadSettings();
    // The margins the dialog showed.
    report::ApplyStartMargins(utilities.report());
    // The printer takes the report's font again (a printer test may have left another).
    return utilities.report().Font;
}

ui_common::ReportSetupHandler ReportSetupHandler(SetupServices& services, SampleOutput* output, DialogRunner run) {
    return [&services, output, run](ui_common::ReportSetupRequest& request) {
        if (!request.printUtilities) return;
        SetupEnvironment environment;
        environment.services = &services;
        environment.printer = request.printer;
        environment.output = output;
        environment.programFolder = request.programFolder;
        environment.run = run;
        const report::FontRecord font = ReportSetup(*request.printUtilities, environment);
        request.printerFontName = ui_common::FromCp(font.name);
        if (font.size() > 0) request.printerFontPoints = font.size();
    };
}

}  // namespace report_ui
