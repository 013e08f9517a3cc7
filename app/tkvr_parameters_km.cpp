/*
 * The κ and μ dialog: one ParameterGridView per study group, each over the editor's sheet of the
 * same index and with a label above it, at fixed places in a window of fixed designed size. Saving
 * goes through RegulationTables::SaveKmTable with the given sink. CreateHook fills the grids, and
 * DestroyHook commits and stores them together unless the dialog was cancelled. done holds back an
 * accepted close while readyToClose refuses the three grids.
 */
#include "app/tkvr_parameters_km.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <filesystem>

#include "ui_common/help_system.h"

namespace app {
namespace {

// The designed size of the window and the places of the grids, in pixels.
constexpr int kDesignWidth = 757;
constexpr int kDesignHeight = 335;
constexpr int kGridSize = 200;
// The top-left corners of GrArx, GrStat and GrEgk; each grid is kGridSize square, so they stand 40
// and 44 pixels apart.
constexpr QPoint kGridPlaces[] = {{12, 24}, {252, 24}, {496, 22}};

const char* const kGridNames[] = {"GrArx", "GrStat", "GrEgk"};
const char* const kLabelNames[] = {"Label1", "Label2", "Label3"};

// Groups 0 and 1 have their own names; any other index, 2 included, gets the installations name.
QString GroupName(int group) {
    switch (group) {
        case 0:
            return QStringLiteral("Αρχιτεκτονικά");
        case 1:
            return QStringLiteral("Στατικά");
        default:
            return QStringLiteral("Εγκαταστάσεις");
    }
}

}  // namespace

TkvrParametersKM::TkvrParametersKM(QWidget* owner, fees::RegulationTables& tables, common::MessageSink& sink)
    : ui_common::TFormCloseHelp(owner),
      ParameterEditing(KmEditor(tables),
                       [&tables, &sink](const std::filesystem::path& file) { tables.SaveKmTable(file, sink); }) {
    setObjectName(QStringLiteral("kvrParametersKM"));
    // Unlike the use-table dialog, the designed size is used as is, and the grids are then placed
    // at absolute coordinates in Panel1.
    resize(kDesignWidth, kDesignHeight);
    layoutPanels();
    makeControls(Panel2(), Panel1());
    // The status line goes 12 pixels under the first grid, at 24 + 200 + 12 = 236, and spans the
    // window less 12 pixels at each side.
    StatusLine()->setGeometry(12, kGridPlaces[0].y() + kGridSize + 12, kDesignWidth - 24,
                              StatusLine()->fontMetrics().height() + 8);
    for (int g = 0; g < fees::kKmGroupCount; ++g) {
        m_labels[g] = new QLabel(Panel1());
        m_labels[g]->setObjectName(QString::fromLatin1(kLabelNames[g]));
        m_grids[g] = std::make_unique<ParameterGridView>(m_editor.sheet(g), Panel1());
        m_grids[g]->setObjectName(QString::fromLatin1(kGridNames[g]));
        m_grids[g]->setGeometry(QRect(kGridPlaces[g], QSize(kGridSize, kGridSize)));
        m_grids[g]->SetStatusNames(GroupName(g), {QStringLiteral("κ"), QStringLiteral("μ")});
        // As the grid's buddy, the label's shortcut moves focus to that grid.
        m_labels[g]->setBuddy(m_grids[g].get());
        followStatus(m_grids[g].get());
    }
    connect(ResetBtn(), &QPushButton::clicked, this, [this] { ResetBtnClick(); });
    ShowCancelButton();
}

void TkvrParametersKM::CreateHook() {
    ui_common::TFormCloseHelp::CreateHook();
    ui_common::SwitchHelpFile(QStringLiteral("KELTA717"));
    setHelpTopic(QStringLiteral("SintelestesKM"));
    FillGrids();
}

void TkvrParametersKM::SetCaptions() {
    setWindowTitle(QStringLiteral("κ και μ αμοιβών"));
    for (int g = 0; g < fees::kKmGroupCount; ++g) {
        m_labels[g]->setText(GroupName(g));
        m_grids[g]->setAccessibleName(QStringLiteral("κ και μ: ") + GroupName(g));
    }
    setResetCaption();
}

void TkvrParametersKM::FillGrids() {
    for (int g = 0; g < fees::kKmGroupCount; ++g) {
        ParameterGridView& grid = *m_grids[g];
        grid.Fill();
        // The three columns share the grid's width.
        const int column = (grid.width() - 2 * grid.frameWidth()) / 3;
        grid.SetNameColumnWidth(column);
        grid.SetNumberColumnWidth(1, column);
        grid.SetNumberColumnWidth(2, grid.width() - 2 * grid.frameWidth() - 2 * column);
        // The labels stand right above their grids.
        const QSize label = m_labels[g]->sizeHint();
        m_labels[g]->setGeometry(grid.x(), grid.y() - label.height() - 2, kGridSize, label.height());
    }
    StatusLine()->clear();
}

void TkvrParametersKM::DestroyHook() {
    if (!Cancelled()) {
        // Every grid is committed and read before the single storeGrids call, so all the sheets
        // are stored together.
        std::vector<GridTexts> grids;
        for (const auto& grid : m_grids) {
            grid->CommitEdit();
            grids.push_back(grid->Texts());
        }
        storeGrids(grids);
    }
    ui_common::TFormCloseHelp::DestroyHook();
}

void TkvrParametersKM::done(int result) {
    // The three grids are checked together, and only an accepted close can be held back.
    if (result == QDialog::Accepted && !readyToClose({GrArx(), GrStat(), GrEgk()}, this)) return;
    ui_common::TFormCloseHelp::done(result);
}

void TkvrParametersKM::ResetBtnClick() {
    if (confirmReset(this)) FillGrids();
}

}  // namespace app
