#pragma once
// The building editor's first layer: the number of buildings, one tab page per
// building with its options and its use rows, the three floating check-list panels,
// and the parameter menus. The rules are the editor model's (BuildingEditor); this
// layer assembles the pages and panels from it and hands every click and edit back
// to it.
#include <array>
#include <memory>
#include <vector>

#include "app/building_editor.h"
#include "app/project_type.h"
#include "app/tkorvane0000.h"

class QSpinBox;
class QTabWidget;

namespace app {

class BuildingPage;
class FloatingCheckPanel;

class TkorvaneOIK01 : public Tkorvane0000 {
    Q_OBJECT

public:
    ~TkorvaneOIK01() override;

    Project& project() { return *m_Project; }
    BuildingEditor& editor() { return *m_editor; }

protected:
    TkorvaneOIK01(const common::ProgramFolder& folder, WindowServices& services);

    void FormCreate() override;
    void FormDestroy() override;
    void SetCaptions() override;
    void FormResize() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The editor's virtual operations; the first six answer the form's events.
    virtual void OnMeletesClick() = 0;
    virtual void OnXriseisMeletesClick(int use) = 0;
    virtual void OnMelKindClick() = 0;
    virtual void OnMelStadioClick() = 0;
    virtual void CloseMeletesBtnClick() = 0;
    virtual void CloseMeletesXrisisBtnClick() = 0;
    virtual void RefreshCategories(int /*building*/) {}

    void SetBuildingCount(int count, bool addBuildings);
    void SpinKtiriaNChange();
    void OnXriseisClick();
    void CloseXriseisBtnClick();
    void ClearUseRows(int page);
    void ShowBuildingUses(int building);
    void ApplyUseChoice();
    void StoreUseArea(int building, int use);
    void StoreAllUseAreas(int building);
    void ComputeBtnClick() { ComputeReport(0); }
    void TeyxosBtnClick() { ComputeReport(1); }

    // Brings the pages and panels in line with the editor model.
    virtual void syncView();

    // A building page and the model revisions it shows.
    struct PageView {
        BuildingPage* page = nullptr;
        int optionsRevision = -1;
        int useRowsRevision = -1;
        int studyRowsRevision = -1;
    };

    FloatingCheckPanel& panel(EditorPanel which) { return *m_panels[static_cast<int>(which)]; }
    int rightPanelWidth() const;
    void setReportCommandsEnabled(bool compute, bool teyxos);
    // A new building page, its signals connected to this layer's handlers.
    virtual void buildPage(int page);
    // Puts the rows of a page in their places for the present width of the window.
    virtual void placeRows(int page);
    // The width a row of the uses (or studies) column can take without scrolling.
    int columnRoom(bool uses) const;
    // The panel shown or hidden as the model says, its items filled again when they changed.
    void syncPanel(EditorPanel which);

    std::unique_ptr<Project> m_Project;
    std::unique_ptr<BuildingEditor> m_editor;
    std::vector<PageView> m_pages;
    std::array<FloatingCheckPanel*, 3> m_panels{};
    std::array<int, 3> m_panelRevisions{-1, -1, -1};
    QLabel* m_Label1 = nullptr;
    QSpinBox* m_SpinKtiriaN = nullptr;
    QTabWidget* m_KtirioTab = nullptr;
    bool m_computeAvailable = false;
    // Set when closing the window has already saved the project.
    bool m_projectSavedAtClose = false;
    bool m_teyxosAvailable = false;

private:
    void syncOptions(int page);
    void syncUseRows(int page);
    void readOptions(int page);
    void placePanels();
};

}  // namespace app
