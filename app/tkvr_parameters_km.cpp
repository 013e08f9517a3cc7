#include "app/tkvr_parameters_km.h"

#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <filesystem>

#include "app/help_system.h"
#include "common/message_sink.h"

namespace app {
namespace {

// The designed size of the window and the places of the grids, in pixels.
constexpr int kDesignWidth = 757;
constexpr int kDesignHeight = 335;
constexpr int kGridSize = 200;
constexpr QPoint kGridPlaces[] = {{12, 24}, {252, 24}, {496, 22}};

const char* const kGridNames[] = {"GrArx", "GrStat", "GrEgk"};
const char* const kLabelNames[] = {"Label1", "Label2", "Label3"};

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
    : TFormCloseHelp(owner), m_editor(KmEditor(tables)), m_tables(tables), m_sink(sink) {
    setObjectName(QStringLiteral("kvrParametersKM"));
    resize(kDesignWidth, kDesignHeight);
    layoutPanels();
    for (int g = 0; g < fees::kKmGroupCount; ++g) {
        m_labels[g] = new QLabel(Panel1());
        m_labels[g]->setObjectName(QString::fromLatin1(kLabelNames[g]));
        m_grids[g] = std::make_unique<ParameterGridView>(m_editor.sheet(g), Panel1());
        m_grids[g]->setObjectName(QString::fromLatin1(kGridNames[g]));
        m_grids[g]->setGeometry(QRect(kGridPlaces[g], QSize(kGridSize, kGridSize)));
        m_grids[g]->SetStatusNames(GroupName(g), {QStringLiteral("κ"), QStringLiteral("μ")});
        m_labels[g]->setBuddy(m_grids[g].get());
    }
    m_statusLine = new QLabel(Panel1());
    m_statusLine->setObjectName(QStringLiteral("StatusLine"));
    m_statusLine->setAccessibleName(QStringLiteral("Τι διαβάστηκε"));
    m_statusLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_statusLine->setGeometry(12, kGridPlaces[0].y() + kGridSize + 12, kDesignWidth - 24,
                              m_statusLine->fontMetrics().height() + 8);
    for (const auto& grid : m_grids)
        connect(grid.get(), &ParameterGridView::statusChanged, m_statusLine, &QLabel::setText);

    m_resetBtn = new QPushButton(Panel2());
    m_resetBtn->setObjectName(QStringLiteral("ResetBtn"));
    m_resetBtn->setGeometry(16, 10, 175, 25);
    connect(m_resetBtn, &QPushButton::clicked, this, [this] { ResetBtnClick(); });
}

void TkvrParametersKM::CreateHook() {
    TFormCloseHelp::CreateHook();
    SwitchHelpFile(QStringLiteral("KELTA717"));
    setHelpTopic(QStringLiteral("SintelestesKM"));
    FillGrids();
}

void TkvrParametersKM::SetCaptions() {
    setWindowTitle(QStringLiteral("κ και μ αμοιβών"));
    for (int g = 0; g < fees::kKmGroupCount; ++g) {
        m_labels[g]->setText(GroupName(g));
        m_grids[g]->setAccessibleName(QStringLiteral("κ και μ: ") + GroupName(g));
    }
    m_resetBtn->setText(QStringLiteral("Επανέφερε αρχικές τιμές"));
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
    m_statusLine->clear();
}

void TkvrParametersKM::DestroyHook() {
    std::vector<GridTexts> grids;
    for (const auto& grid : m_grids) grids.push_back(grid->Texts());
    if (m_editor.Store(grids))
        m_tables.SaveKmTable(std::filesystem::path(QFile::encodeName(m_paramFileName).toStdString()), m_sink);
    TFormCloseHelp::DestroyHook();
}

void TkvrParametersKM::ResetBtnClick() {
    if (!m_question(this, ResetQuestionText())) return;
    m_editor.Reset(!m_paramFileName.isEmpty() && QFileInfo::exists(m_paramFileName));
    FillGrids();
}

}  // namespace app
