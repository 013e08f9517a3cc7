#include "app/tkvr_parameters.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <filesystem>

#include "app/help_system.h"
#include "common/message_sink.h"

namespace app {
namespace {

// The designed size of the window, in pixels.
constexpr int kDesignWidth = 759;
constexpr int kDesignHeight = 783;

}  // namespace

TkvrParameters::TkvrParameters(QWidget* owner, fees::RegulationTables& tables, common::MessageSink& sink,
                               ParameterEditor editor)
    : TFormCloseHelpLove(owner), m_editor(std::move(editor)), m_tables(tables), m_sink(sink) {
    setObjectName(QStringLiteral("kvrParameters"));
    m_grid = std::make_unique<ParameterGridView>(m_editor.sheet(0), Panel1());
    m_grid->setObjectName(QStringLiteral("mGrid"));
    m_statusLine = new QLabel(Panel1());
    m_statusLine->setObjectName(QStringLiteral("StatusLine"));
    m_statusLine->setAccessibleName(QStringLiteral("Τι διαβάστηκε"));
    m_statusLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    connect(m_grid.get(), &ParameterGridView::statusChanged, m_statusLine, &QLabel::setText);

    m_resetBtn = new QPushButton(Panel2());
    m_resetBtn->setObjectName(QStringLiteral("ResetBtn"));
    m_resetBtn->setGeometry(16, 10, 175, 25);
    connect(m_resetBtn, &QPushButton::clicked, this, [this] { ResetBtnClick(); });

    resize(FittedDialogSize(QSize(kDesignWidth, kDesignHeight)));
    layoutPanels();
}

void TkvrParameters::layoutPanels() {
    TFormCloseHelpLove::layoutPanels();
    if (!m_grid) return;
    // The grid fills the upper panel above one line of status text.
    const int statusHeight = m_statusLine->fontMetrics().height() + 8;
    const QRect area = Panel1()->contentsRect();
    m_grid->setGeometry(area.x(), area.y(), area.width(), area.height() - statusHeight);
    m_statusLine->setGeometry(area.x() + 6, area.y() + area.height() - statusHeight, area.width() - 12, statusHeight);
}

void TkvrParameters::CreateHook() {
    TFormCloseHelpLove::CreateHook();
    SwitchHelpFile(QStringLiteral("KELTA717"));
    m_resetBtn->setText(QStringLiteral("Επανέφερε αρχικές τιμές"));
    FillGrid();
}

void TkvrParameters::DestroyHook() {
    StoreGrid();
    TFormCloseHelpLove::DestroyHook();
}

void TkvrParameters::FillGrid() {
    m_grid->Fill();
    m_statusLine->clear();
}

void TkvrParameters::StoreGrid() {
    if (!m_editor.Store({m_grid->Texts()})) return;
    // A failed save says so; the table keeps the edited values for this run.
    m_tables.SaveUseTable(std::filesystem::path(QFile::encodeName(m_paramFileName).toStdString()), m_sink);
}

void TkvrParameters::ResetBtnClick() {
    if (!m_question(this, ResetQuestionText())) return;
    m_editor.Reset(!m_paramFileName.isEmpty() && QFileInfo::exists(m_paramFileName));
    FillGrid();
}

}  // namespace app
