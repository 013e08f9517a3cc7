#pragma once
// What the report window needs from the program around it for its whole life:
// the services that stand for the desktop, the printer's current font and the
// program's folder (where the hand-off file to the word processor goes).
#include <QFont>
#include <filesystem>

#include "report_ui/preview_presenter.h"

class QPrinter;

namespace report_ui {

class PreviewServices;
class ReportWindowServices;

struct ReportWindowEnvironment {
    ReportWindowServices* services = nullptr;  // not owned; must outlive the window
    QFont printerFont;                         // name and point size
    std::filesystem::path programFolder;
    // The program's printer: the rough print offers its printer and page first.
    // Null: the system's default printer.
    const QPrinter* printer = nullptr;
    // The page preview's desktop (not owned); null: Qt's, on the program's printer.
    PreviewServices* previewServices = nullptr;
    // What is done with a preview window; empty: it is shown modally.
    PreviewRunner runPreview = {};
};

// The printer's font before any report setup changed it: the report font name of
// the settings at 10 points.
QFont StartPrinterFont(const QString& name);

}  // namespace report_ui
