/*
 * Keeps one page per building in step with a fees project held by reference. Each page holds
 * options, use rows and study rows copied from the project, and edits stay in the pages until
 * windowToProject or a store call writes them back. The three check-list panels are filled from
 * the project when they open and applied to the active page's building when they close. Applying a
 * uses or studies choice rebuilds that page's rows and recomputes its categories. Each rebuild
 * raises a revision counter, so a view can tell what to draw again.
 */
#include "app/building_editor.h"

#include <algorithm>
#include <map>

#include "app/number_fields.h"
#include "common/cp1253.h"
#include "common/typed_number.h"
#include "fees/input_rules.h"
#include "ui_common/qt_text.h"

namespace app {
namespace {

using ui_common::FromCp;
using ui_common::ToCp;

// The architectural study allows categories 1 to 5 and every other study 1 to 4. Study rows and
// setCategory clamp to this range.
int MaxCategory(int study) {
    return study == fees::kArchitecturalStudy ? 5 : 4;
}

// The values a page's controls can show: kind and stage within their lists (entry 0
// otherwise), applications within the spin edit's range.
fees::BuildingOptions Shown(fees::BuildingOptions o) {
    // For example a kind of -1 or of kKindCount becomes entry 0.
    if (o.Kind < 0 || o.Kind >= fees::kKindCount) o.Kind = 0;
    if (o.Stage < 0 || o.Stage >= fees::kStageCount) o.Stage = 0;
    // With a maximum of kMaxApplications, a value of 0 becomes 1 and a value above the maximum
    // becomes the maximum.
    o.Applications = std::clamp(o.Applications, 1, BuildingEditor::kMaxApplications);
    return o;
}

}  // namespace

// Anti-seismic, safety plan and tender documents start ticked, and every other field keeps
// BuildingOptions' defaults.
fees::BuildingOptions NewPageOptions() {
    fees::BuildingOptions o;
    o.Antiseismic = true;
    o.SafetyPlan = true;
    o.TenderDocs = true;
    return o;
}

void BuildingEditor::setBuildingCount(int count, bool addBuildings) {
    // A negative count is treated as 0, which shows no page.
    count = std::max(count, 0);
    // Records beyond the count are kept (lowering the count removes nothing), so only
    // the records that are missing are added.
    const int recordsBefore = m_project.buildingRecordCount();
    // Buildings are added only when asked. For example, with 2 records and a count of 4,
    // AddBuilding runs twice.
    if (addBuildings && m_project.BuildingCount < count) {
        while (m_project.buildingRecordCount() < count) m_project.AddBuilding();
    }
    while (pageCount() < count) {
        m_pages.emplace_back();
        // New pages start from NewPageOptions. takeOptions below replaces those options with the
        // project's.
        m_pages.back().options = NewPageOptions();
    }
    // A page that stood for a building of an earlier project (or of one that could not
    // be read) still holds that building's rows; a building just added is empty, and
    // its page must not hand the old areas and categories to it.
    for (int p = std::max(recordsBefore, 0); p < std::min(m_project.buildingRecordCount(), pageCount()); ++p) {
        // Only records created in this call, from recordsBefore on, get their rows rebuilt. Pages
        // of existing buildings keep their rows.
        showBuildingUses(p);
        showBuildingStudies(p);
    }
    m_project.BuildingCount = count;
    m_shown = count;
    // Every shown page takes its options from the project again, so option edits not yet stored
    // are replaced.
    for (int p = 0; p < count; ++p) takeOptions(p);
    // With a count of 0, no page is active (-1).
    m_active = count - 1;
}

// The page must exist, because the index is not checked here. Shown keeps the options within what
// the controls can display, and the revision tells the view to reload them.
void BuildingEditor::takeOptions(int page) {
    fees::BuildingOptions options;
    m_project.GetBuildingOptions(page, options);
    m_pages[page].options = Shown(options);
    ++m_pages[page].optionsRevision;
}

void BuildingEditor::setOptions(int page, const fees::BuildingOptions& options) {
    // Edits to a page that does not exist are ignored, as in the other setters.
    if (hasPage(page)) m_pages[page].options = Shown(options);
}

void BuildingEditor::setAreaText(int page, int use, const QString& text) {
    if (!hasPage(page)) return;
    for (UseRow& row : m_pages[page].useRows)
        if (row.use == use) row.areaText = text;
}

void BuildingEditor::setCategory(int page, int study, int category) {
    if (!hasPage(page)) return;
    // For example, a category of 7 for a non-architectural study is kept as 4, and 0 as 1. Only
    // the page changes; storeStudyCategory carries it to the project.
    for (StudyRow& row : m_pages[page].studyRows)
        if (row.study == study) row.category = std::clamp(category, 1, row.maxCategory);
}

void BuildingEditor::setPanelItemChecked(EditorPanel panel, int index, bool checked) {
    auto& items = panelState(panel).items;
    // Out-of-range indexes and disabled items are ignored, so a disabled item keeps the mark it
    // was filled with.
    if (index >= 0 && index < static_cast<int>(items.size()) && items[index].Enabled) items[index].Checked = checked;
}

void BuildingEditor::toggleUses() {
    // The other panels are closed first, which applies their choices to the active building before
    // the uses list is filled from it.
    if (panel(EditorPanel::Studies).open) closeStudies();
    if (panel(EditorPanel::UseStudies).open) closeUseStudies();
    EditorPanelState& uses = panelState(EditorPanel::Uses);
    uses.open = !uses.open;
    if (uses.open) {
        // The list is refilled from the project on every opening, so marks from an earlier opening
        // are dropped.
        uses.items.clear();
        m_project.FillUseList(uses.items, m_active);
        ++uses.revision;
    }
    // This runs in both directions but returns at once while the panel is open, so it applies only
    // when the toggle closed the panel.
    applyUseChoice();
}

void BuildingEditor::closeUses() {
    panelState(EditorPanel::Uses).open = false;
    applyUseChoice();
}

void BuildingEditor::toggleStudies() {
    if (panel(EditorPanel::Uses).open) closeUses();
    EditorPanelState& studies = panelState(EditorPanel::Studies);
    studies.open = !studies.open;
    // This panel is applied only when it closes, and an open use-studies panel is left untouched.
    if (!studies.open) {
        applyStudyChoice();
    } else {
        studies.items.clear();
        m_project.FillStudyList(studies.items, m_active);
        ++studies.revision;
    }
}

void BuildingEditor::closeStudies() {
    panelState(EditorPanel::Studies).open = false;
    applyStudyChoice();
}

void BuildingEditor::toggleUseStudies(int use) {
    if (panel(EditorPanel::Uses).open) closeUses();
    if (panel(EditorPanel::Studies).open) closeStudies();
    EditorPanelState& useStudies = panelState(EditorPanel::UseStudies);
    useStudies.open = !useStudies.open;
    if (useStudies.open) {
        // The use is remembered so that applyUseStudyChoice, run when the panel closes, writes the
        // marks to the same use.
        m_currentUse = use;
        useStudies.items.clear();
        m_project.FillUseStudyList(useStudies.items, m_active, use);
        ++useStudies.revision;
    } else {
        applyUseStudyChoice();
    }
}

void BuildingEditor::closeUseStudies() {
    panelState(EditorPanel::UseStudies).open = false;
    applyUseStudyChoice();
}

bool BuildingEditor::usesChosenAnew(int building) const {
    const auto& items = panel(EditorPanel::Uses).items;
    for (int u = 0; u < static_cast<int>(items.size()) && u < fees::kUseCount; ++u) {
        float area = 0;
        std::string name;
        // Only indexes below both the item count and kUseCount are compared. A use counts as
        // present when GetUse returns true.
        if (items[u].Checked != m_project.GetUse(building, u, area, name)) return true;
    }
    return false;
}

bool BuildingEditor::studiesChosenAnew(int building) const {
    const auto& items = panel(EditorPanel::Studies).items;
    for (int s = 0; s < static_cast<int>(items.size()) && s < fees::kStudyCount; ++s) {
        int category = 0;
        std::string name;
        if (items[s].Checked != m_project.GetStudy(building, s, category, name)) return true;
    }
    return false;
}

void BuildingEditor::applyUseChoice() {
    const EditorPanelState& uses = panel(EditorPanel::Uses);
    if (uses.open || !hasPage(m_active)) return;
    const int b = m_active;
    // A panel closed without a change leaves the rows, the areas typed and the
    // categories set by hand as they are.
    if (!usesChosenAnew(b)) return;
    // The rows that stay keep the areas typed in them.
    std::map<int, QString> typed;
    // The typed texts are saved before clearUseRows drops the rows.
    for (const UseRow& row : m_pages[b].useRows) typed[row.use] = row.areaText;
    clearUseRows(b);
    for (int u = 0; u < static_cast<int>(uses.items.size()) && u < fees::kUseCount; ++u) {
        if (uses.items[u].Checked) {
            UseRow row = makeUseRow(b, u);
            // For example, with rows for uses 2 and 5 and the panel ticking uses 5 and 7, use 5
            // keeps its typed text while use 7 starts from the project's stored area.
            if (const auto kept = typed.find(u); kept != typed.end()) row.areaText = kept->second;
            // A ticked use is stored right away with its text converted to the code page; an
            // unticked use is stored as off with an empty text.
            m_project.SetUse(b, u, true, ToCp(row.areaText));
            m_pages[b].useRows.push_back(std::move(row));
        } else {
            m_project.SetUse(b, u, false, "");
        }
    }
    // Categories depend on the uses, so they are recomputed after every change of uses.
    refreshCategories(b);
}

void BuildingEditor::applyStudyChoice() {
    const EditorPanelState& studies = panel(EditorPanel::Studies);
    if (studies.open || !hasPage(m_active)) return;
    const int b = m_active;
    if (!studiesChosenAnew(b)) return;
    clearStudyRows(b);
    for (int s = 0; s < static_cast<int>(studies.items.size()) && s < fees::kStudyCount; ++s) {
        const bool ticked = studies.items[s].Checked;
        if (ticked) m_pages[b].studyRows.push_back(makeStudyRow(b, s));
        // The category is stored as 0 here. refreshCategories then recomputes it and reads it back
        // into the rows.
        m_project.SetStudy(b, s, ticked, 0);
    }
    refreshCategories(b);
}

void BuildingEditor::applyUseStudyChoice() {
    const EditorPanelState& useStudies = panel(EditorPanel::UseStudies);
    // With no remembered use (m_currentUse is -1), nothing is written.
    if (useStudies.open || !hasPage(m_active) || m_currentUse < 0) return;
    for (int s = 0; s < static_cast<int>(useStudies.items.size()) && s < fees::kStudyCount; ++s)
        m_project.SetUseStudy(m_active, m_currentUse, useStudies.items[s].Checked, s);
}

void BuildingEditor::refreshCategories(int building) {
    // ResetCategories runs for any existing building record, even one without a page; only the
    // rows need a page.
    if (building < 0 || building >= m_project.buildingRecordCount()) return;
    m_project.ResetCategories(building);
    if (!hasPage(building)) return;
    for (StudyRow& row : m_pages[building].studyRows)
        row.category = std::clamp(m_project.GetCategory(building, row.study), 1, row.maxCategory);
    ++m_pages[building].studyRowsRevision;
}

UseRow BuildingEditor::makeUseRow(int building, int use) const {
    float area = 0;
    std::string name;
    m_project.GetUse(building, use, area, name);
    const fees::BuildingRecord* record = m_project.buildingRecord(building);
    // The use has no fee when its SBn factor is 0. A missing record never counts as no-fee.
    const bool noFee = record && record->Uses[use].Use.SBn == 0;
    return UseRow{use, FromCp(name), QString::fromStdString(common::ShownTypedValue(area)), noFee};
}

StudyRow BuildingEditor::makeStudyRow(int building, int study) const {
    int category = 0;
    std::string name;
    m_project.GetStudy(building, study, category, name);
    const int maxCategory = MaxCategory(study);
    // The maximum comes from MaxCategory rather than the project, and the project's category is
    // clamped into it.
    return StudyRow{study, FromCp(name), std::clamp(category, 1, maxCategory), maxCategory};
}

void BuildingEditor::showBuildingUses(int building) {
    if (!hasPage(building)) return;
    clearUseRows(building);
    for (int u = 0; u < fees::kUseCount; ++u) {
        float area = 0;
        std::string name;
        // Rows follow use index order, not the order in which the uses were chosen.
        if (m_project.GetUse(building, u, area, name)) m_pages[building].useRows.push_back(makeUseRow(building, u));
    }
}

void BuildingEditor::showBuildingStudies(int building) {
    if (!hasPage(building)) return;
    clearStudyRows(building);
    for (int s = 0; s < fees::kStudyCount; ++s) {
        int category = 0;
        std::string name;
        if (m_project.GetStudy(building, s, category, name))
            m_pages[building].studyRows.push_back(makeStudyRow(building, s));
    }
}

void BuildingEditor::clearUseRows(int page) {
    if (!hasPage(page)) return;
    m_pages[page].useRows.clear();
    ++m_pages[page].useRowsRevision;
}

void BuildingEditor::clearStudyRows(int page) {
    if (!hasPage(page)) return;
    m_pages[page].studyRows.clear();
    ++m_pages[page].studyRowsRevision;
}

void BuildingEditor::storeUseArea(int building, int use) {
    if (!hasPage(building)) return;
    for (const UseRow& row : m_pages[building].useRows)
        if (row.use == use) m_project.SetUse(building, use, true, ToCp(row.areaText));
}

void BuildingEditor::storeAllUseAreas(int building) {
    // Every use index is tried, and storeUseArea skips those without a row.
    for (int u = 0; u < fees::kUseCount; ++u) storeUseArea(building, u);
}

void BuildingEditor::storeStudyCategory(int building, int study) {
    if (!hasPage(building)) return;
    for (const StudyRow& row : m_pages[building].studyRows)
        if (row.study == study) m_project.SetStudy(building, study, true, row.category);
}

void BuildingEditor::storeAllStudyCategories(int building) {
    for (int s = 0; s < fees::kStudyCount; ++s) storeStudyCategory(building, s);
}

void BuildingEditor::windowToProject(const QString& tkText, const QString& title, int euroIndex) {
    fees::TakeTypedTk(tkText.toStdString(), m_project.Tk);
    m_project.Title.set(ToCp(title));
    m_project.EuroIndex = euroIndex;
    // The steps run in order: τκ, title, currency, then each building up to the smaller of
    // BuildingCount and the page count.
    for (int b = 0; b < m_project.BuildingCount && b < pageCount(); ++b) {
        m_project.SetBuildingOptions(b, Shown(m_pages[b].options));
        storeAllUseAreas(b);
        storeAllStudyCategories(b);
    }
}

std::vector<AreaProblem> BuildingEditor::areaProblems() const {
    std::vector<AreaProblem> problems;
    // Only shown pages are checked; pages kept beyond m_shown are skipped.
    for (int p = 0; p < m_shown && p < pageCount(); ++p) {
        for (const UseRow& row : m_pages[p].useRows) {
            const NumberCheck check = CheckArea(row.areaText);
            if (!check.valid) problems.push_back({p, row.use, row.name, check.problem});
        }
    }
    return problems;
}

void BuildingEditor::projectToWindow() {
    const int count = m_project.BuildingCount;
    // No buildings are added here, so setBuildingCount rebuilds no rows. The loop below rebuilds
    // every building's rows from the loaded project.
    setBuildingCount(count, false);
    for (int b = 0; b < count; ++b) {
        takeOptions(b);
        showBuildingUses(b);
        showBuildingStudies(b);
    }
    m_active = count - 1;
}

}  // namespace app
