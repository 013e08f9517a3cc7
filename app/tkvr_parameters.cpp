/*
 * The use-table grid dialog. The constructor builds the grid over the editor's sheet 0, adds the
 * shared controls and the note, and hands saving to RegulationTables::SaveUseTable with the given
 * sink. CreateHook fills the grid, DestroyHook stores it unless the dialog was cancelled, and done
 * holds back an accepted close while readyToClose refuses. layoutPanels splits the upper panel
 * into the grid, the status line and the note.
 */
#include "app/tkvr_parameters.h"

#include <QLabel>
#include <QPushButton>

#include "ui_common/help_system.h"

namespace app {
namespace {

// The designed size of the window, in pixels.
constexpr int kDesignWidth = 759;
constexpr int kDesignHeight = 783;

}  // namespace

TkvrParameters::TkvrParameters(QWidget* owner, fees::RegulationTables& tables, common::MessageSink& sink,
                               ParameterEditor editor)
    : ui_common::TFormCloseHelpLove(owner),
      ParameterEditing(std::move(editor),
                       [&tables, &sink](const std::filesystem::path& file) { tables.SaveUseTable(file, sink); }) {
    setObjectName(QStringLiteral("kvrParameters"));
    m_grid = std::make_unique<ParameterGridView>(m_editor.sheet(0), Panel1());
    m_grid->setObjectName(QStringLiteral("mGrid"));
    makeControls(Panel2(), Panel1());
    setChangeNote(
        QStringLiteral("Οι νέες τιμές ισχύουν για τα κτίρια που θα προστεθούν στο εξής. Τα κτίρια του ανοιχτού "
                       "έργου κρατούν τις παλιές· με το κλείσιμο θα ερωτηθείτε αν θα πάρουν κι αυτά τις νέες."));
    followStatus(m_grid.get());
    connect(ResetBtn(), &QPushButton::clicked, this, [this] { ResetBtnClick(); });
    ShowCancelButton();
    // The designed size passes through FittedDialogSize, and the explicit layoutPanels call then
    // places the grid for that size.
    resize(FittedDialogSize(QSize(kDesignWidth, kDesignHeight)));
    layoutPanels();
}

void TkvrParameters::layoutPanels() {
    ui_common::TFormCloseHelpLove::layoutPanels();
    // Until the constructor has made the grid, only the base layout runs.
    if (!m_grid) return;
    // The grid fills the upper panel above one line of status text and, once shown, the note.
    const int statusHeight = StatusLine()->fontMetrics().height() + 8;
    const QRect area = Panel1()->contentsRect();
    const bool note = NoteLine()->isVisibleTo(Panel1());
    const int noteHeight = note ? NoteLine()->heightForWidth(area.width() - 12) + 6 : 0;
    // Example: with a 16-pixel font height the status line is 24 pixels high; in a 400-pixel area
    // with the note hidden, the grid gets 376, the status line sits at 376, and the note gets zero
    // height.
    const int gridHeight = area.height() - statusHeight - noteHeight;
    m_grid->setGeometry(area.x(), area.y(), area.width(), gridHeight);
    StatusLine()->setGeometry(area.x() + 6, area.y() + gridHeight, area.width() - 12, statusHeight);
    NoteLine()->setGeometry(area.x() + 6, area.y() + gridHeight + statusHeight, area.width() - 12, noteHeight);
}

void TkvrParameters::done(int result) {
    // Only an accepted close is checked; any other result goes straight to the base.
    if (result == QDialog::Accepted && !readyToClose({m_grid.get()}, this)) return;
    ui_common::TFormCloseHelpLove::done(result);
}

void TkvrParameters::CreateHook() {
    ui_common::TFormCloseHelpLove::CreateHook();
    ui_common::SwitchHelpFile(QStringLiteral("KELTA717"));
    setResetCaption();
    FillGrid();
}

void TkvrParameters::DestroyHook() {
    // A cancelled dialog stores nothing; otherwise the grid is stored before the base hook runs.
    if (!Cancelled()) StoreGrid();
    ui_common::TFormCloseHelpLove::DestroyHook();
}

void TkvrParameters::FillGrid() {
    m_grid->Fill();
    StatusLine()->clear();
}

void TkvrParameters::StoreGrid() {
    // Commits the cell being edited first, so its text is in Texts().
    m_grid->CommitEdit();
    storeGrids({m_grid->Texts()});
}

void TkvrParameters::ResetBtnClick() {
    // A declined reset leaves the grid and its edits as they are.
    if (confirmReset(this)) FillGrid();
}

}  // namespace app
