/*
 * Creates the report window over the main window, fills it from the request under a busy cursor,
 * then runs it through the given runner, or modally when none is given. When the environment has
 * no services, a local QtReportWindowServices is used instead. It lives for the whole call, and so
 * outlasts the window.
 */
#include "report_ui/report_window.h"

#include <QApplication>

#include "report_ui/report_window_services.h"

namespace report_ui {
namespace {

// A busy cursor while the report is composed and rendered.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    // Restoring in the destructor brings the normal cursor back on every exit from the scope,
    // including the early false return.
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace

bool ShowReportWindow(const ui_common::ReportRequest& request, const ReportWindowEnvironment& environment,
                      const ReportWindowRunner& run) {
    QtReportWindowServices desktop;
    // The copy lets the services be filled in without changing the caller's environment.
    ReportWindowEnvironment env = environment;
    if (!env.services) env.services = &desktop;
    ui_common::FormPtr<TFem2DOutputForm02> window =
        ui_common::TSaveIniForm::CreateAt<TFem2DOutputForm02>(request.mainWindow, 0, 0, env);
    {
        BusyCursor busy;
        if (!window->fill(request)) return false;
    }
    if (run)
        run(*window);
    else
        window->exec();
    return true;
}

}  // namespace report_ui
