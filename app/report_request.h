#pragma once
// What the main window hands to the report window when the user asks for the fee
// report: the project with the window's state already copied into it, and the
// texts the report window shows.
#include <QString>
#include <functional>

#include "app/project_type.h"
#include "report/print_utilities.h"

class QPrinter;
class QWidget;

namespace app {

struct ReportRequest {
    QWidget* mainWindow = nullptr;
    // 0: the report window; 1: the page preview of the printed report; 2: printing.
    int mode = 0;
    Project* project = nullptr;
    report::TPrintUtilities* printUtilities = nullptr;
    QPrinter* printer = nullptr;  // the program's printer (Εκτυπωτής ...)
    QString projectFileName;      // the current project file; empty when none
    QString projectTitle;         // at most 100 characters
    QString mainTitle;            // the caption of the report window
    int renderBaseSize = 8;       // size index of the report renderer
    int renderSizeStep = 2;       // its extra indent
};

// Shows the report for a request. The main window has closed the editor's panels and
// copied its state into the project; the report window takes it from there: its
// size, the print utilities, composing the report, its header and its caption.
using ReportHandler = std::function<void(const ReportRequest&)>;

}  // namespace app
