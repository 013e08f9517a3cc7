#pragma once
// The main window's "Διαμόρφωση τεύχους": the report setup dialog run for the
// print utilities, then the settings reloaded from their file; the printer's font
// (which the report window shows its text in) becomes the report's font.
#include "report/graphic_values.h"
#include "report_ui/setup_environment.h"
#include "ui_common/report_request.h"

namespace report {
class TPrintUtilities;
}

namespace report_ui {

// The dialog on the utilities' settings file; afterwards the settings in force are
// again those of the file. Gives the font the printer takes: the report's font.
report::FontRecord ReportSetup(report::TPrintUtilities& utilities, const SetupEnvironment& environment);

// ReportSetup as the handler of the main window's command. The services and the
// sample output must live as long as the handler. run: how the dialogs are run
// (modally when empty).
ui_common::ReportSetupHandler ReportSetupHandler(SetupServices& services, SampleOutput* output, DialogRunner run = {});

}  // namespace report_ui
