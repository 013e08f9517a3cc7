#pragma once
// What the report window needs from the program around it for its whole life:
// the services that stand for the desktop, the printer's current font and the
// program's folder (where the hand-off file to the word processor goes).
#include <QFont>
#include <filesystem>

namespace report_ui {

class ReportWindowServices;

struct ReportWindowEnvironment {
    ReportWindowServices* services = nullptr;  // not owned; must outlive the window
    QFont printerFont;                         // name and point size
    std::filesystem::path programFolder;
};

// The printer's font before any report setup changed it: the report font name of
// the settings at 10 points.
QFont StartPrinterFont(const QString& name);

}  // namespace report_ui
