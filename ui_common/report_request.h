#pragma once
// What the main window hands to the report window when the user asks for the fee
// report: the project with the window's state already copied into it, the texts the
// report window shows, and what it needs of the program around it.
#include <QString>
#include <filesystem>
#include <functional>

class QPrinter;
class QWidget;

namespace fees {
class TkvrPROJECT;
}

namespace report {
class TPrintUtilities;
}

namespace ui_common {

struct ReportRequest {
    QWidget* mainWindow = nullptr;  // owns the report window, whose size follows its size
    // 0: the report window; 1: the page preview of the printed report; 2: printing.
    int mode = 0;
    fees::TkvrPROJECT* project = nullptr;               // composes the report and keeps its lines
    report::TPrintUtilities* printUtilities = nullptr;  // the main window's; not owned
    QPrinter* printer = nullptr;          // the program's printer (Εκτυπωτής ...); null: the system's default
    QString projectFileName;              // the current project file; empty for a project never saved
    QString projectTitle;                 // at most 100 characters
    QString mainTitle;                    // the main window's title, the report window's caption
    int renderBaseSize = 8;               // size index of the report renderer
    int renderSizeStep = 2;               // its extra indent
    QString printerFontName;              // the report font of the settings
    int printerFontPoints = 10;           // its size (a report setup gives it the report font's)
    std::filesystem::path programFolder;  // where the hand-off file to the word processor goes
};

// Shows the report for a request. The main window has closed the editor's panels and
// copied its state into the project; the report window takes it from there: its
// size, the print utilities, composing the report, its header and its caption.
using ReportHandler = std::function<void(const ReportRequest&)>;

// What the main window hands to the report setup ("Διαμόρφωση τεύχους"), and what it
// gets back: the printer's font, which the setup makes the report's font.
struct ReportSetupRequest {
    QWidget* mainWindow = nullptr;
    report::TPrintUtilities* printUtilities = nullptr;  // the main window's; reloaded afterwards
    QPrinter* printer = nullptr;                        // the program's printer
    std::filesystem::path programFolder;                // where the cover pictures are looked for
    QString printerFontName;                            // out: the printer's font
    int printerFontPoints = 10;                         // out: its size
};

using ReportSetupHandler = std::function<void(ReportSetupRequest&)>;

}  // namespace ui_common
