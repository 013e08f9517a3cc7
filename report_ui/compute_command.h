#pragma once
// The main window's Compute commands ("Υπολογισμός αμοιβών, τεύχος" and the
// page's "Υπολογισμός Αμοιβών" button; "Τεύχος αμοιβών"; "Εκτύπωση Τεύχους") use
// the calculation report window.
#include "report_ui/report_window.h"

namespace app {
class TkorvaneOIK;
}

namespace report_ui {

// What the page preview of modes 1 and 2 uses instead of the desktop's own (tests).
struct PreviewHooks {
    PreviewServices* services = nullptr;
    PreviewRunner run;
};

// Makes the report window the three Compute commands of the main window: mode 0
// shows it, mode 1 previews the printed report and mode 2 prints it, neither of
// them showing the window. The services must live as long as the main window.
// run: what is done with the filled window of mode 0 (modal when empty).
void InstallReportWindow(app::TkorvaneOIK& mainWindow, ReportWindowServices& services, ReportWindowRunner run = {},
                         PreviewHooks preview = {});

}  // namespace report_ui
