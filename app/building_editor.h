#pragma once
// What the building editor of the main window shows and how the user's choices reach
// the fee project: one page per building with its options, its use rows (area texts
// as typed) and its study rows (categories), and the three floating check lists of
// uses, studies, and studies of one use. The window layers build widgets from this
// state and hand every edit back to it; the rules live here, so that they can be
// driven without a window.
#include <QString>
#include <vector>

#include "app/project_type.h"

namespace app {

struct UseRow {
    int use = 0;
    QString name;
    QString areaText;    // as shown or typed; common::ShownTypedValue of the stored area when built
    bool noFee = false;  // the regulation gives no fee by the formula for this use (ΣΒν 0)
};

struct StudyRow {
    int study = 0;
    QString name;
    int category = 1;
    int maxCategory = 4;  // 5 for the architectural study
};

struct EditorPage {
    fees::BuildingOptions options;
    std::vector<UseRow> useRows;
    std::vector<StudyRow> studyRows;
    // Raised whenever the rows are rebuilt or the options are set from the project,
    // so that a view knows what to build again.
    int useRowsRevision = 0;
    int studyRowsRevision = 0;
    int optionsRevision = 0;
};

// An area field whose text is no usable number.
struct AreaProblem {
    int page = 0;
    int use = 0;
    QString useName;
    QString problem;
};

enum class EditorPanel { Uses, Studies, UseStudies };

struct EditorPanelState {
    bool open = false;
    std::vector<fees::CheckListItem> items;
    int revision = 0;  // raised whenever the items are filled again
};

class BuildingEditor {
public:
    static constexpr int kMaxApplications = fees::kMaxApplications;

    explicit BuildingEditor(Project& project) : m_project(project) {}

    Project& project() { return m_project; }
    const Project& project() const { return m_project; }

    // Pages are created on demand and never removed; the first shownCount() are shown.
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    int shownCount() const { return m_shown; }
    const EditorPage& page(int page) const { return m_pages[page]; }
    int activePage() const { return m_active; }
    void setActivePage(int page) { m_active = page; }

    // Shows pages 0..count-1 (creating missing ones) with the project's options;
    // addBuildings adds project buildings up to count. The last shown page becomes active.
    void setBuildingCount(int count, bool addBuildings);

    // Edits made in the page's controls.
    void setOptions(int page, const fees::BuildingOptions& options);
    void setAreaText(int page, int use, const QString& text);
    void setCategory(int page, int study, int category);
    void setPanelItemChecked(EditorPanel panel, int index, bool checked);

    const EditorPanelState& panel(EditorPanel panel) const { return m_panels[static_cast<int>(panel)]; }
    int currentUse() const { return m_currentUse; }

    // The page's "ΧΡΗΣΕΙΣ" button: closes the study panels (applying them) and opens
    // or closes the uses panel.
    void toggleUses();
    // OK or X of the uses panel.
    void closeUses();
    // The page's "ΜΕΛΕΤΕΣ" button.
    void toggleStudies();
    void closeStudies();
    // A use row's "Μελέτες" button.
    void toggleUseStudies(int use);
    void closeUseStudies();

    // Each applies its panel's check marks to the active page's building; nothing
    // while the panel is open.
    void applyUseChoice();
    void applyStudyChoice();
    void applyUseStudyChoice();

    // The study categories recomputed from the uses and shown again.
    void refreshCategories(int building);

    void showBuildingUses(int building);
    void showBuildingStudies(int building);
    void clearUseRows(int page);
    void clearStudyRows(int page);

    void storeUseArea(int building, int use);
    void storeAllUseAreas(int building);
    void storeStudyCategory(int building, int study);
    void storeAllStudyCategories(int building);

    // The window's state into the project: τκ from its text (the previous τκ when
    // the field holds no τκ), the title, the currency, and every
    // shown building's options, areas and categories.
    void windowToProject(const QString& tkText, const QString& title, int euroIndex);
    // A loaded project into the pages (τκ and the number of buildings are the
    // window's part).
    void projectToWindow();

    // The area fields of the shown pages whose texts are no usable number, in page
    // and row order.
    std::vector<AreaProblem> areaProblems() const;

private:
    EditorPanelState& panelState(EditorPanel panel) { return m_panels[static_cast<int>(panel)]; }
    UseRow makeUseRow(int building, int use) const;
    StudyRow makeStudyRow(int building, int study) const;
    void takeOptions(int page);
    // Whether the panel's check marks differ from what the building has now.
    bool usesChosenAnew(int building) const;
    bool studiesChosenAnew(int building) const;
    bool hasPage(int page) const { return page >= 0 && page < pageCount(); }

    Project& m_project;
    std::vector<EditorPage> m_pages;
    int m_shown = 0;
    int m_active = -1;
    EditorPanelState m_panels[3];
    int m_currentUse = -1;
};

// The starting values of a page before the project's options reach it.
fees::BuildingOptions NewPageOptions();

}  // namespace app
