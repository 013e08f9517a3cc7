/*
 * Adds the building editor to the frame: a building count spin box limited to 1 to 10, a tab
 * widget with one BuildingPage per building, and three floating check panels for uses, studies and
 * use studies. The state lives in a BuildingEditor over the Project. Each handler forwards the
 * user's action to the editor and then calls syncView. syncView creates missing pages and pushes
 * options, use rows, tab visibility, the active page and the uses panel into the widgets, skipping
 * any part whose editor revision counter has not moved since the last push. It also connects the
 * parameter and Euro symbol menus.
 */
#include "app/tkorvane_oik01.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/building_page.h"
#include "app/floating_check_panel.h"
#include "app/number_fields.h"
#include "app/parameter_commands.h"

namespace app {

TkorvaneOIK01::TkorvaneOIK01(const common::ProgramFolder& folder, WindowServices& services)
    : Tkorvane0000(folder, services) {
    // These widgets are created in the constructor, because the base frame's panels already exist
    // and this layer's FormCreate and SetCaptions use them.
    m_Label1 = new QLabel;
    m_Label1->setObjectName(QStringLiteral("Label1"));
    m_SpinKtiriaN = new QSpinBox;
    m_SpinKtiriaN->setObjectName(QStringLiteral("SpinKtiriaN"));
    auto* number = new QHBoxLayout(m_PnlKtiriaNumber);
    number->setContentsMargins(4, 0, 4, 0);
    number->addWidget(m_Label1);
    number->addWidget(m_SpinKtiriaN);
    // Tab follows the top bar from left to right: the number of buildings stands
    // between the computation and the project's name.
    QWidget::setTabOrder(m_ComputeBtn, m_SpinKtiriaN);

    m_KtirioTab = new QTabWidget;
    m_KtirioTab->setObjectName(QStringLiteral("KtirioTab"));
    auto* editor = new QVBoxLayout(m_Panel1);
    editor->setContentsMargins(0, 0, 0, 0);
    editor->addWidget(m_KtirioTab);

    // The rows are indexed by the EditorPanel value, so their order must stay Uses, Studies,
    // UseStudies, matching the enum.
    const FloatingCheckPanel::Names names[] = {
        {"PnlKtiria", "LbXrisisTop", "ListKtiria", "PnlKtiriaBot", "OKXriseisBtn", "CloseXriseisBtn"},
        {"PnlMeletes", "LbMeletesTop", "ListMeletes", "PnlMeletesBot", "OKMeletesBtn", "CloseMeletesBtn"},
        {"PnlMeletesXrisis", "LbMeletesXrTop", "ListMeletesXrisis", "PnlMeletesXrisisBot", "OKMeletesXrisisBtn",
         "CloseMeletesXrisisBtn"},
    };
    for (const EditorPanel which : {EditorPanel::Uses, EditorPanel::Studies, EditorPanel::UseStudies}) {
        auto* p = new FloatingCheckPanel(names[static_cast<int>(which)], m_Panel1);
        m_panels[static_cast<int>(which)] = p;
        connect(p, &FloatingCheckPanel::itemChecked, this,
                [this, which](int row, bool checked) { m_editor->setPanelItemChecked(which, row, checked); });
        // A drag arrives as a step, and the panel is moved by that offset within the frame's drag
        // bounds.
        connect(p, &FloatingCheckPanel::dragStep, this, [this, p](int dx, int dy) { MoveControlBy(p, dx, dy); });
    }
}

TkorvaneOIK01::~TkorvaneOIK01() = default;

void TkorvaneOIK01::FormCreate() {
    Tkorvane0000::FormCreate();
    m_SpinKtiriaN->setRange(1, 10);

    // The project and editor are made after the base part of FormCreate has run, which runs first.
    m_Project = std::make_unique<Project>(m_tables);
    m_Project->Clear();
    m_editor = std::make_unique<BuildingEditor>(*m_Project);
    {
        const QSignalBlocker block(m_SpinKtiriaN);
        m_SpinKtiriaN->setValue(1);
    }
    // Events are switched on before the explicit SpinKtiriaNChange call; otherwise it returns at
    // once and no first page is built.
    m_EventsOn = true;
    SpinKtiriaNChange();

    for (FloatingCheckPanel* p : m_panels) p->hide();
    placePanels();
    // Title bars are twice LayoutH115 high.
    for (FloatingCheckPanel* p : m_panels) p->title()->setFixedHeight(2 * m_layout.LayoutH115);

    connect(m_SpinKtiriaN, &QSpinBox::valueChanged, this, [this] { SpinKtiriaNChange(); });
    // The index is checked because currentChanged can report -1 when no tab is left.
    connect(m_KtirioTab, &QTabWidget::currentChanged, this, [this](int index) {
        if (index >= 0 && index < m_editor->pageCount()) m_editor->setActivePage(index);
    });
    // Resizes of the tab widget reach eventFilter, which lays the rows out again.
    m_KtirioTab->installEventFilter(this);
    // The OK and X buttons of the uses panel both run the same close.
    connect(panel(EditorPanel::Uses).closeButton(), &QPushButton::clicked, this, [this] { CloseXriseisBtnClick(); });
    connect(panel(EditorPanel::Uses).okButton(), &QPushButton::clicked, this, [this] { CloseXriseisBtnClick(); });

    connect(m_ParametersArxmenu, &QAction::triggered, this,
            [this] { EditArchitecturalParameters(this, m_services, m_tables, m_sink, m_SetFileName, *m_Project); });
    connect(m_ParametersEgkmenu, &QAction::triggered, this,
            [this] { EditInstallationParameters(this, m_services, m_tables, m_sink, m_SetFileName, *m_Project); });
    connect(m_Parameterskm, &QAction::triggered, this,
            [this] { EditKmParameters(this, m_services, m_tables, m_sink, m_KmdFileName); });
    connect(m_EuroSymbolmenu, &QAction::triggered, this, [this] {
        m_EuroIndex = ChooseEuroIndex(this, m_services, m_EuroIndex);
        // Kept at once, not only when the program ends.
        m_ini.WriteIniInteger("", "EURO", "INDEX", m_EuroIndex);
    });
}

void TkorvaneOIK01::placePanels() {
    // The window is not shown yet: settle the layouts so that the editor area has its size.
    if (layout()) layout()->activate();
    if (centralWidget() && centralWidget()->layout()) centralWidget()->layout()->activate();
    if (m_Panel1->layout()) m_Panel1->layout()->activate();
    EditorArea area;
    // The three panel rectangles are computed from the editor area's size, the top bar and the
    // height of the uses panel's bottom bar.
    area.width = m_Panel1->width();
    area.clientHeight = m_Panel1->contentsRect().height();
    area.left = 0;
    area.tabTop = m_KtirioTab->y();
    area.tabWidth = m_KtirioTab->width();
    area.topBarHeight = m_PnlTop->height();
    area.usesBottomBarHeight = panel(EditorPanel::Uses).bottomBar()->sizeHint().height();
    const FloatingPanelGeometry g = PlaceFloatingPanels(m_layout, area);
    panel(EditorPanel::Uses).setGeometry(g.uses);
    panel(EditorPanel::Studies).setGeometry(g.studies);
    panel(EditorPanel::UseStudies).setGeometry(g.useStudies);
}

void TkorvaneOIK01::FormDestroy() {
    // A project already saved by closeEvent is not saved again.
    if (!m_projectSavedAtClose) SaveProject();
    // With events off, no handler reacts to widgets changing during the base teardown, which runs
    // last.
    m_EventsOn = false;
    Tkorvane0000::FormDestroy();
}

void TkorvaneOIK01::SetCaptions() {
    Tkorvane0000::SetCaptions();
    m_Label1->setText(QStringLiteral("Αριθμ. Συγκροτημάτων Κτιρίων"));
    m_Parametersmenu->setTitle(QStringLiteral("&Παράμετροι"));
    m_ParametersArxmenu->setText(QStringLiteral("&Αρχιτεκτονικές-Στατικές μελέτες"));
    m_ParametersEgkmenu->setText(QStringLiteral("&Μελέτες εγκαταστάσεων"));
    m_Parameterskm->setText(QStringLiteral("&Συντελεστές κ μ μελετών"));
    m_EuroSymbolmenu->setText(QStringLiteral("Σύμβολο &Ευρώ"));
    panel(EditorPanel::Uses).title()->setText(QStringLiteral("     ΧΡΗΣΕΙΣ"));
    panel(EditorPanel::Studies).title()->setText(QStringLiteral("     ΜΕΛΕΤΕΣ"));
    panel(EditorPanel::UseStudies).title()->setText(QStringLiteral("     ΜΕΛΕΤΕΣ"));
    for (FloatingCheckPanel* p : m_panels) {
        p->okButton()->setText(QStringLiteral("OK"));
        p->closeButton()->setText(QStringLiteral("X"));
    }
}

int TkorvaneOIK01::rightPanelWidth() const {
    // The right column takes 45% of the tab width beyond LayoutW625. With a tab 1000 wide and
    // LayoutW625 at 600, it is 180. A tab narrower than LayoutW625 gives a negative width, which
    // columnRoom raises to 0.
    return RoundHalfEven((m_KtirioTab->width() - m_layout.LayoutW625) * 0.45);
}

void TkorvaneOIK01::FormResize() {
    for (PageView& v : m_pages) v.page->setRightColumnWidth(rightPanelWidth());
    // The right column width is set before the rows are placed, because the row room depends on
    // it.
    for (int p = 0; p < static_cast<int>(m_pages.size()); ++p) placeRows(p);
}

bool TkorvaneOIK01::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_KtirioTab && event->type() == QEvent::Resize) {
        // Skipped while events are off, before FormCreate completes and during teardown.
        if (m_EventsOn) FormResize();
        // False lets the tab widget handle its own resize as well.
        return false;
    }
    return Tkorvane0000::eventFilter(watched, event);
}

void TkorvaneOIK01::buildPage(int p) {
    BuildingPage::Metrics metrics;
    metrics.layout = m_layout;
    // Page metrics are taken from the top-bar controls' size hints, so the pages match them.
    metrics.firstButtonTop = m_PnlKtiriaNumber->sizeHint().height() / 2;
    metrics.spinWidth = m_SpinKtiriaN->sizeHint().width();
    metrics.spinHeight = m_SpinKtiriaN->sizeHint().height();
    metrics.labelHeight = m_Label1->sizeHint().height();
    auto* page = new BuildingPage(p, metrics, rightPanelWidth());
    // A page built after setReportHandler starts with the buttons already enabled or disabled to
    // match.
    page->setReportButtonsEnabled(m_computeAvailable, m_teyxosAvailable);

    connect(page, &BuildingPage::usesClicked, this, [this] { OnXriseisClick(); });
    connect(page, &BuildingPage::studiesClicked, this, [this] { OnMeletesClick(); });
    // Option changes are read into the editor before the kind or stage handler runs, so those
    // handlers see the new choice.
    connect(page, &BuildingPage::kindChanged, this, [this, p] {
        readOptions(p);
        OnMelKindClick();
    });
    connect(page, &BuildingPage::stageChanged, this, [this, p] {
        readOptions(p);
        OnMelStadioClick();
    });
    connect(page, &BuildingPage::optionsEdited, this, [this, p] { readOptions(p); });
    connect(page, &BuildingPage::computeClicked, this, [this] { ComputeBtnClick(); });
    connect(page, &BuildingPage::teyxosClicked, this, [this] { TeyxosBtnClick(); });
    connect(page, &BuildingPage::areaEdited, this, [this, p](int use, const QString& text) {
        m_editor->setAreaText(p, use, text);
        // Each keystroke stores the text in the editor and shows its problem, if any, in the
        // status bar.
        showFieldProblem(CheckArea(text).problem);
    });
    connect(page, &BuildingPage::useStudiesClicked, this, [this](int use) { OnXriseisMeletesClick(use); });

    m_pages.push_back({page});
    // Signals are blocked so that adding the tab does not fire currentChanged and make the new
    // page active.
    const QSignalBlocker block(m_KtirioTab);
    m_KtirioTab->addTab(page, BuildingPage::captionOf(p));
}

void TkorvaneOIK01::readOptions(int p) {
    m_editor->setOptions(p, m_pages[p].page->options());
}

void TkorvaneOIK01::syncOptions(int p) {
    PageView& v = m_pages[p];
    const EditorPage& page = m_editor->page(p);
    // The widgets are refreshed only when the editor's options revision has changed since the last
    // push.
    if (v.optionsRevision == page.optionsRevision) return;
    v.optionsRevision = page.optionsRevision;
    v.page->showOptions(page.options);
}

void TkorvaneOIK01::syncUseRows(int p) {
    PageView& v = m_pages[p];
    const EditorPage& page = m_editor->page(p);
    if (v.useRowsRevision == page.useRowsRevision) return;
    v.useRowsRevision = page.useRowsRevision;
    v.page->setUseRows(page.useRows);
    // The rows are placed again after they are replaced, because new rows have no position yet.
    placeRows(p);
}

int TkorvaneOIK01::columnRoom(bool uses) const {
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int right = std::max(rightPanelWidth(), 0);
    // The uses column gets the width left of the right column; the studies column gets the right
    // column itself. With a tab 1000 wide, LayoutW625 at 600, a right column of 180 and a 16-pixel
    // scroll bar, the uses room is 1000 − 600 − 180 − 16 − 8 = 196.
    const int width = uses ? m_KtirioTab->width() - m_layout.LayoutW625 - right : right;
    return width - scrollBar - 8;
}

void TkorvaneOIK01::placeRows(int p) {
    m_pages[p].page->placeUseRows(columnRoom(true));
}

void TkorvaneOIK01::syncPanel(EditorPanel which) {
    FloatingCheckPanel& p = panel(which);
    const EditorPanelState& state = m_editor->panel(which);
    int& revision = m_panelRevisions[static_cast<int>(which)];
    if (revision != state.revision) {
        revision = state.revision;
        // Items are replaced only on a new revision, so unchanged ticks are not rebuilt.
        p.setItems(state.items);
    }
    // isVisibleTo compares against the window itself, so this also works while the window is not
    // yet shown.
    if (p.isVisibleTo(this) != state.open) p.setVisible(state.open);
    if (state.open) p.raise();
}

void TkorvaneOIK01::syncView() {
    while (static_cast<int>(m_pages.size()) < m_editor->pageCount()) buildPage(static_cast<int>(m_pages.size()));
    for (int p = 0; p < m_editor->pageCount(); ++p) {
        syncOptions(p);
        syncUseRows(p);
    }
    {
        const QSignalBlocker block(m_KtirioTab);
        for (int p = 0; p < static_cast<int>(m_pages.size()); ++p)
            m_KtirioTab->setTabVisible(p, p < m_editor->shownCount());
        if (m_editor->activePage() >= 0) m_KtirioTab->setCurrentIndex(m_editor->activePage());
    }
    // Only the uses panel is synchronised here.
    syncPanel(EditorPanel::Uses);
}

void TkorvaneOIK01::setReportCommandsEnabled(bool compute, bool teyxos) {
    m_computeAvailable = compute;
    m_teyxosAvailable = teyxos;
    // The flags are also kept for pages buildPage creates later.
    for (PageView& v : m_pages) v.page->setReportButtonsEnabled(compute, teyxos);
}

void TkorvaneOIK01::SetBuildingCount(int count, bool addBuildings) {
    m_editor->setBuildingCount(count, addBuildings);
    // The number shown is always the number of pages shown, also after a failed load.
    if (count >= m_SpinKtiriaN->minimum() && count <= m_SpinKtiriaN->maximum()) {
        const QSignalBlocker block(m_SpinKtiriaN);
        m_SpinKtiriaN->setValue(count);
    }
    syncView();
}

void TkorvaneOIK01::SpinKtiriaNChange() {
    if (!m_EventsOn) return;
    // The page in front stays there, so that the next click edits the building the
    // user sees; only when it goes does the last one left come forward.
    const int current = m_KtirioTab->currentIndex();
    const int count = m_SpinKtiriaN->value();
    SetBuildingCount(count, true);
    // With the fourth tab in front (index 3) and the count lowered to 2, the active page becomes
    // 1; with the second tab in front, it stays at 1.
    m_editor->setActivePage(current >= 0 && current < count ? current : count - 1);
    syncView();
}

void TkorvaneOIK01::OnXriseisClick() {
    m_editor->toggleUses();
    syncView();
}

void TkorvaneOIK01::CloseXriseisBtnClick() {
    m_editor->closeUses();
    syncView();
}

void TkorvaneOIK01::ClearUseRows(int page) {
    m_editor->clearUseRows(page);
    syncView();
}

void TkorvaneOIK01::ShowBuildingUses(int building) {
    m_editor->showBuildingUses(building);
    syncView();
}

void TkorvaneOIK01::ApplyUseChoice() {
    m_editor->applyUseChoice();
    syncView();
}

void TkorvaneOIK01::StoreUseArea(int building, int use) {
    // Only the editor's data changes here, so no syncView follows.
    m_editor->storeUseArea(building, use);
}

void TkorvaneOIK01::StoreAllUseAreas(int building) {
    m_editor->storeAllUseAreas(building);
}

}  // namespace app
