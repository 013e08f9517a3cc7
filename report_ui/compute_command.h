#pragma once
// The main window's Compute commands ("Υπολογισμός αμοιβών, τεύχος" and the
// page's "Υπολογισμός Αμοιβών" button; "Τεύχος αμοιβών"; "Εκτύπωση Τεύχους") use
// the calculation report window.
#include "report_ui/report_window.h"
#include "ui_common/report_request.h"

namespace report_ui {

// What the page preview of modes 1 and 2 uses instead of the desktop's own (tests).
struct PreviewHooks {
    PreviewServices* services = nullptr;
    PreviewRunner run;
};

// The report window as the handler of the main window's Compute commands: mode 0
// shows it, mode 1 previews the printed report and mode 2 prints it, neither of
// them showing the window. The services must live as long as the handler.
// run: what is done with the filled window of mode 0 (modal when empty).
ui_common::ReportHandler ReportWindowHandler(ReportWindowServices& services, ReportWindowRunner run = {},
                                             PreviewHooks preview = {});

}  // namespace report_ui
