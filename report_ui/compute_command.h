#pragma once
// The main window's Compute command ("Υπολογισμός αμοιβών, τεύχος" and the
// page's "Υπολογισμός Αμοιβών" button) opens the calculation report window.
#include "report_ui/report_window.h"
#include "ui_common/report_request.h"

namespace report_ui {

// The report window as the handler of the main window's Compute command. The
// services must live as long as the handler. run: what is done with the filled
// window (modal when empty).
ui_common::ReportHandler ReportWindowHandler(ReportWindowServices& services, ReportWindowRunner run = {});

}  // namespace report_ui
