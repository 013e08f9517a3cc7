/*
 * Study events reach the model here: each handler calls the matching BuildingEditor operation and
 * then syncView. syncView lets the first layer sync its pages and panels, then refreshes each
 * page's study rows and the two study panels. A page's study rows are rebuilt only when the
 * model's study-row revision differs from the one the page last showed. The two store methods
 * change the model without syncing the view.
 */
#include "app/tkorvane_oik02.h"

#include <QPushButton>

#include "app/building_page.h"
#include "app/floating_check_panel.h"

namespace app {

void TkorvaneOIK02::FormCreate() {
    TkorvaneOIK01::FormCreate();
    // Both buttons of each study panel end in the same close handler, so either way the model
    // closes the panel before the view is synced.
    connect(panel(EditorPanel::Studies).closeButton(), &QPushButton::clicked, this, [this] { CloseMeletesBtnClick(); });
    connect(panel(EditorPanel::Studies).okButton(), &QPushButton::clicked, this, [this] { CloseMeletesBtnClick(); });
    connect(panel(EditorPanel::UseStudies).closeButton(), &QPushButton::clicked, this,
            [this] { CloseMeletesXrisisBtnClick(); });
    connect(panel(EditorPanel::UseStudies).okButton(), &QPushButton::clicked, this,
            [this] { CloseMeletesXrisisBtnClick(); });
}

void TkorvaneOIK02::OnMeletesClick() {
    m_editor->toggleStudies();
    syncView();
}

void TkorvaneOIK02::OnXriseisMeletesClick(int use) {
    m_editor->toggleUseStudies(use);
    syncView();
}

void TkorvaneOIK02::CloseMeletesBtnClick() {
    m_editor->closeStudies();
    syncView();
}

void TkorvaneOIK02::CloseMeletesXrisisBtnClick() {
    m_editor->closeUseStudies();
    syncView();
}

void TkorvaneOIK02::RefreshCategories(int building) {
    m_editor->refreshCategories(building);
    syncView();
}

void TkorvaneOIK02::ClearStudyRows(int page) {
    m_editor->clearStudyRows(page);
    syncView();
}

void TkorvaneOIK02::ShowBuildingStudies(int building) {
    m_editor->showBuildingStudies(building);
    syncView();
}

void TkorvaneOIK02::ApplyStudyChoice() {
    m_editor->applyStudyChoice();
    syncView();
}

void TkorvaneOIK02::ApplyUseStudyChoice() {
    m_editor->applyUseStudyChoice();
    syncView();
}

void TkorvaneOIK02::StoreStudyCategory(int building, int study) {
    m_editor->storeStudyCategory(building, study);
}

void TkorvaneOIK02::StoreAllStudyCategories(int building) {
    m_editor->storeAllStudyCategories(building);
}

void TkorvaneOIK02::buildPage(int p) {
    TkorvaneOIK01::buildPage(p);
    // m_pages[p].page is read right after the base call, so the base must have set it; p is
    // captured by value, so each page reports its own index with its category changes.
    connect(m_pages[p].page, &BuildingPage::categoryChanged, this,
            [this, p](int study, int category) { m_editor->setCategory(p, study, category); });
}

void TkorvaneOIK02::syncView() {
    TkorvaneOIK01::syncView();
    for (int p = 0; p < m_editor->pageCount(); ++p) syncStudyRows(p);
    syncPanel(EditorPanel::Studies);
    syncPanel(EditorPanel::UseStudies);
}

void TkorvaneOIK02::syncStudyRows(int p) {
    PageView& v = m_pages[p];
    const EditorPage& page = m_editor->page(p);
    // PageView starts at -1, so on its first sync a page is filled whenever the model's revision
    // differs; equal revisions leave the rows as they are.
    if (v.studyRowsRevision == page.studyRowsRevision) return;
    v.studyRowsRevision = page.studyRowsRevision;
    v.page->setStudyRows(page.studyRows);
    placeRows(p);
}

void TkorvaneOIK02::placeRows(int p) {
    TkorvaneOIK01::placeRows(p);
    // Study rows are placed after the use rows, with columnRoom(false), the room of the studies
    // column.
    m_pages[p].page->placeStudyRows(columnRoom(false));
}

}  // namespace app
