#include "report_ui/compute_command.h"

#include "app/report_request.h"
#include "app/tkorvane_oik.h"

namespace report_ui {

void InstallReportWindow(app::TkorvaneOIK& mainWindow, ReportWindowServices& services, ReportWindowRunner run) {
    mainWindow.setReportHandler(0, [&mainWindow, &services, run](const app::ReportRequest& r) {
        ReportWindowRequest request;
        request.mainWindow = r.mainWindow;
        request.printUtilities = r.printUtilities;
        request.project = r.project;
        request.projectFileName = r.projectFileName;
        request.projectTitle = r.projectTitle;
        request.mainTitle = r.mainTitle;
        request.renderBaseSize = r.renderBaseSize;
        request.renderSizeStep = r.renderSizeStep;
        ReportWindowEnvironment environment;
        environment.services = &services;
        environment.printerFont = StartPrinterFont(mainWindow.PrinterFontName());
        environment.printerFont.setPointSize(mainWindow.PrinterFontPoints());
        environment.programFolder = mainWindow.Folder().dir();
        environment.printer = r.printer;
        ShowReportWindow(request, environment, run);
    });
}

}  // namespace report_ui
