#include "report_ui/compute_command.h"

#include "app/report_request.h"
#include "app/tkorvane_oik.h"

namespace report_ui {

void InstallReportWindow(app::TkorvaneOIK& mainWindow, ReportWindowServices& services, ReportWindowRunner run,
                         PreviewHooks preview) {
    const auto handler = [&mainWindow, &services, run, preview](const app::ReportRequest& r) {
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
        environment.programFolder = mainWindow.Folder().dir();
        environment.printer = r.printer;
        environment.previewServices = preview.services;
        environment.runPreview = preview.run;
        // Modes 1 and 2 go straight to the pages: the window is filled, never shown.
        ReportWindowRunner output = run;
        if (r.mode == 1 || r.mode == 2) output = [kind = r.mode - 1](TFem2DOutputForm02& w) { w.ReportOutput(kind); };
        ShowReportWindow(request, environment, output);
    };
    for (const int mode : {0, 1, 2}) mainWindow.setReportHandler(mode, handler);
}

}  // namespace report_ui
