#pragma once
// The building editor's first layer: the number of buildings, one tab page per
// building with its options and its use rows, the three floating check-list panels,
// and the parameter menus. The rules are the editor model's (BuildingEditor); this
// layer builds the widgets from it and hands every click and edit back to it.
#include <QPoint>
#include <memory>
#include <vector>

#include "app/building_editor.h"
#include "app/project_type.h"
#include "app/tkorvane0000.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QListWidget;
class QScrollArea;
class QSpinBox;
class QTabWidget;

namespace app {

class TkorvaneOIK01 : public Tkorvane0000 {
    Q_OBJECT

public:
    ~TkorvaneOIK01() override;

    Project& GetProject() { return *m_Project; }
    BuildingEditor& Editor() { return *m_editor; }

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

    // Brings the widgets in line with the editor model: pages, options, rows, panels.
    virtual void SyncView();

    // The controls of one building page.
    struct PageView {
        QWidget* page = nullptr;
        QWidget* leftPanel = nullptr;
        QWidget* middlePanel = nullptr;
        QWidget* rightPanel = nullptr;
        QScrollArea* leftBox = nullptr;
        QScrollArea* useBox = nullptr;
        QScrollArea* studyBox = nullptr;
        QWidget* useContent = nullptr;
        QWidget* studyContent = nullptr;
        QPushButton* usesButton = nullptr;
        QPushButton* studiesButton = nullptr;
        QPushButton* computeButton = nullptr;
        QPushButton* teyxosButton = nullptr;
        QComboBox* kindCombo = nullptr;
        QComboBox* stageCombo = nullptr;
        QSpinBox* multipleSpin = nullptr;
        QCheckBox* antiseismicBox = nullptr;
        QCheckBox* storeyBox = nullptr;
        QCheckBox* safetyPlanBox = nullptr;
        QCheckBox* tenderBox = nullptr;
        std::vector<QWidget*> useRowWidgets;
        std::vector<QWidget*> studyRowWidgets;
        int optionsRevision = -1;
        int useRowsRevision = -1;
        int studyRowsRevision = -1;
    };

    // One floating check-list panel.
    struct FloatingPanel {
        QFrame* panel = nullptr;
        QLabel* title = nullptr;
        QListWidget* list = nullptr;
        QWidget* bottomBar = nullptr;
        QPushButton* okButton = nullptr;
        QPushButton* closeButton = nullptr;
        bool dragging = false;
        QPoint dragStart;  // mouse position in the control that started the drag
        int itemsRevision = -1;
    };

    FloatingPanel& Panel(EditorPanel which) { return m_panels[static_cast<int>(which)]; }
    // The suffix of a page's texts: empty for the first page, the page caption otherwise.
    QString PageSuffix(int page) const;
    int RightPanelWidth() const;
    // Removes row widgets; they go at the next turn of the event loop, since one of
    // them may be the button whose click is being handled.
    static void DiscardWidgets(std::vector<QWidget*>& widgets);
    void SetControlsEnabledForReports(bool compute, bool teyxos);
    // Puts the rows of a page in their places for the present width of the window.
    virtual void PlaceRows(int page);
    // The width a row of the uses (or studies) column can take without scrolling.
    int ColumnRoom(bool uses) const;
    // The panel shown or hidden as the model says, its items filled again when they changed.
    void SyncPanel(EditorPanel which);

    std::unique_ptr<Project> m_Project;
    std::unique_ptr<BuildingEditor> m_editor;
    std::vector<PageView> m_pages;
    FloatingPanel m_panels[3];
    QLabel* m_Label1 = nullptr;
    QSpinBox* m_SpinKtiriaN = nullptr;
    QTabWidget* m_KtirioTab = nullptr;
    bool m_computeAvailable = false;
    // Set when closing the window has already saved the project.
    bool m_projectSavedAtClose = false;
    bool m_teyxosAvailable = false;

private:
    void BuildPage(int page);
    void BuildFloatingPanel(EditorPanel which, const char* panelName, const char* titleName, const char* listName,
                            const char* bottomName, const char* okName, const char* closeName);
    void SyncOptions(int page);
    void SyncUseRows(int page);
    void ReadOptions(int page);
    void PlacePanels();
};

}  // namespace app
