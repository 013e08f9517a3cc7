#pragma once
// The main window's Compute command ("Υπολογισμός αμοιβών, τεύχος" and the
// page's "Υπολογισμός Αμοιβών" button) opens the calculation report window.
#include "report_ui/report_window.h"

namespace app {
class TkorvaneOIK;
}

namespace report_ui {

// Makes the report window the Compute command of the main window. The services
// must live as long as the main window. run: what is done with the filled
// window (modal when empty).
void InstallReportWindow(app::TkorvaneOIK& mainWindow, ReportWindowServices& services, ReportWindowRunner run = {});

}  // namespace report_ui
