#pragma once
// The main window of the program: the title and file type of building projects,
// reading and writing the project, the state of the window copied into the project
// and back, and the fee report commands.
#include <array>
#include <memory>
#include <string>

#include "app/tkorvane_oik03.h"
#include "ui_common/report_request.h"

class QCloseEvent;

namespace app {

class TkorvaneOIK : public TkorvaneOIK03 {
    Q_OBJECT

public:
    // Creates and sets up the window (not shown yet).
    static std::unique_ptr<TkorvaneOIK> Create(const common::ProgramFolder& folder, WindowServices& services);
    ~TkorvaneOIK() override;

    // The report window comes from its own part of the program: until a handler is
    // set for a mode, the commands of that mode stay disabled.
    void setReportHandler(int mode, ui_common::ReportHandler handler);

    void WindowToProject();
    void ProjectToWindow();
    void ComputeReport(int mode) override;

    std::array<std::string, 9> GetProjectNames() override;
    void SetProjectNames(const std::array<std::string, 9>& names) override;

    // Saves the project (asking when that fails) and writes the settings; runs once.
    void finish();

protected:
    using TkorvaneOIK03::TkorvaneOIK03;

    void FormCreate() override;
    void NewProject() override;
    void OpenProject() override;
    bool SaveProject() override;
    void EdProjectChange() override;
    bool leaveProject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void updateReportCommands();
    // The project as it stands now, to tell later whether anything was typed since.
    void rememberProject();
    // Whether the project holds something that was never saved: it has no file and
    // differs from what it was when it was last opened, started or saved.
    bool holdsUnsavedWork();
    // For a project without a file that holds something: Ναι saves it under a name
    // the user chooses, Όχι lets it go; false for Άκυρο (or a save that did not happen).
    bool offerToSave();
    // Before a save: for each number field whose typed text is no value it takes,
    // names the building, the use and the field and asks whether to go back to it
    // (false, the field in focus) or to save it empty (the area field is cleared;
    // τκ keeps the value it had). An empty area field is saved empty unasked.
    bool fieldsReadyToSave();
    // Before Compute: false, with a message and the first wrong field in focus, while
    // a number field holds no usable number.
    bool numberFieldsUsable();

    std::array<ui_common::ReportHandler, 3> m_reportHandlers;
    bool m_finished = false;
    std::string m_savedImage;
};

}  // namespace app
