#pragma once
// The main window of the program: the title and file type of building projects,
// reading and writing the project, the state of the window copied into the project
// and back, and the fee report commands.
#include <array>
#include <memory>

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
    void closeEvent(QCloseEvent* event) override;

private:
    void updateReportCommands();

    std::array<ui_common::ReportHandler, 3> m_reportHandlers;
    bool m_finished = false;
};

}  // namespace app
