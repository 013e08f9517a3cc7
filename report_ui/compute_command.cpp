/*
 * Turns the report window into the Compute command handler: each request gets a fresh window
 * environment built from the request's printer font, folder and printer and from the preview
 * hooks. The filled window is then handed to the caller's runner, or, for the two page modes,
 * straight to ReportOutput.
 */
#include "report_ui/compute_command.h"

namespace report_ui {

ui_common::ReportHandler ReportWindowHandler(ReportWindowServices& services, ReportWindowRunner run,
                                             PreviewHooks preview) {
    // The services are captured by reference; run and preview are copied into the handler.
    return [&services, run, preview](const ui_common::ReportRequest& request) {
        ReportWindowEnvironment environment;
        environment.services = &services;
        environment.printerFont = StartPrinterFont(request.printerFontName);
        environment.printerFont.setPointSize(request.printerFontPoints);
        environment.programFolder = request.programFolder;
        environment.printer = request.printer;
        environment.previewServices = preview.services;
        environment.runPreview = preview.run;
        // Modes 1 and 2 go straight to the pages: the window is filled, never shown.
        ReportWindowRunner output = run;
        // Mode 1 becomes kind 0 and mode 2 kind 1; any other mode keeps run.
        if (request.mode == 1 || request.mode == 2)
            output = [kind = request.mode - 1](TFem2DOutputForm02& window) { window.ReportOutput(kind); };
        ShowReportWindow(request, environment, output);
    };
}

}  // namespace report_ui
