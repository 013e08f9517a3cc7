#include "report_ui/compute_command.h"

namespace report_ui {

ui_common::ReportHandler ReportWindowHandler(ReportWindowServices& services, ReportWindowRunner run) {
    return [&services, run](const ui_common::ReportRequest& request) {
        ReportWindowEnvironment environment;
        environment.services = &services;
        environment.printerFont = StartPrinterFont(request.printerFontName);
        environment.printerFont.setPointSize(request.printerFontPoints);
        environment.programFolder = request.programFolder;
        environment.printer = request.printer;
        ShowReportWindow(request, environment, run);
    };
}

}  // namespace report_ui
