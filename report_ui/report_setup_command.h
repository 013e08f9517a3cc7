#pragma once
// The main window's "Διαμόρφωση τεύχους": the report setup dialog run for the
// print utilities, then the settings reloaded from their file and the printer's
// font (which the report window shows its text in) made the report's font.
#include "report_ui/setup_environment.h"

namespace app {
class TkorvaneOIK;
}

namespace report {
class TPrintUtilities;
}

namespace report_ui {

// The dialog on the utilities' settings file; afterwards the settings in force are
// again those of the file.
void ReportSetup(report::TPrintUtilities& utilities, const SetupEnvironment& environment);

// Makes ReportSetup the main window's command. The services (and the sample output,
// when given) must live as long as the main window. run: how the dialogs are run
// (modally when empty).
void InstallReportSetup(app::TkorvaneOIK& mainWindow, SetupServices& services, SampleOutput* output = nullptr,
                        DialogRunner run = {});

}  // namespace report_ui
