#pragma once
// The Compute command's use of the calculation report window: created over the
// main window, filled, shown modally, destroyed.
#include <functional>

#include "report_ui/tfem2d_output_form02.h"

namespace report_ui {

// What is done with the filled window; the program shows it modally.
using ReportWindowRunner = std::function<void(TFem2DOutputForm02&)>;

// Shows the project's fee report in the window (run: modally when empty; without
// services in the environment, the desktop's own serve). The
// window is destroyed before this returns. False when the report could not be
// made; the user was told why and no window was shown.
bool ShowReportWindow(const ui_common::ReportRequest& request, const ReportWindowEnvironment& environment,
                      const ReportWindowRunner& run = {});

}  // namespace report_ui
