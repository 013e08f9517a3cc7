#pragma once
// What the report setup dialogs need from the program around them: the desktop's
// services, the program's printer and folder, and how a modal dialog is run (the
// program runs it with exec; tests fill it in and close it themselves).
#include <QDialog>
#include <filesystem>
#include <functional>

class QPrinter;

namespace report_ui {

class SetupServices;
class SampleOutput;

// Runs a dialog modally and gives its result (QDialog::Accepted or Rejected).
using DialogRunner = std::function<int(QDialog&)>;

struct SetupEnvironment {
    SetupServices* services = nullptr;  // not owned; must outlive the dialogs
    QPrinter* printer = nullptr;        // the program's printer; null: the system's default
    SampleOutput* output = nullptr;     // previews and prints the sample pages; not owned
    std::filesystem::path programFolder;
    DialogRunner run;  // empty: exec()
};

inline int RunModal(const SetupEnvironment& environment, QDialog& dialog) {
    return environment.run ? environment.run(dialog) : dialog.exec();
}

}  // namespace report_ui
