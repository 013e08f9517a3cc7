#include "app/tkvr_parameters_e.h"

#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <algorithm>

#include "ui_common/help_system.h"
#include "ui_common/qt_text.h"

namespace app {
namespace {

// The designed size of the window, in pixels.
constexpr int kDesignWidth = 1225;
constexpr int kDesignHeight = 735;
// Between the longest name beside the information panel and the panel, in pixels.
constexpr int kPanelGap = 8;

// Cells with only their vertical lines: the information grid reads as a list.
class VerticalLinesDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        painter->save();
        painter->setPen(option.palette.color(QPalette::Mid));
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
        painter->restore();
    }
};

QStringList InstallationColumnNames() {
    QStringList names;
    for (int k = 1; k <= fees::kInstallationCount; ++k) names << QStringLiteral("ΣΗΜ %1").arg(k);
    return names;
}

}  // namespace

TkvrParametersE::TkvrParametersE(QWidget* owner, fees::RegulationTables& tables, common::MessageSink& sink)
    : TkvrParameters(owner, tables, sink, UseEditorE(tables)) {
    setObjectName(QStringLiteral("kvrParametersE"));
    mGrid()->SetStatusNames(QString(), InstallationColumnNames());

    m_panelInfogr = new QFrame(Panel1());
    m_panelInfogr->setObjectName(QStringLiteral("PanelInfogr"));
    m_panelInfogr->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_panelInfogr->setAutoFillBackground(true);
    m_infoGr = new QTableWidget(fees::kInstallationCount, 2, m_panelInfogr);
    m_infoGr->setObjectName(QStringLiteral("infoGr"));
    m_infoGr->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_infoGr->setSelectionMode(QAbstractItemView::NoSelection);
    m_infoGr->setFocusPolicy(Qt::NoFocus);
    m_infoGr->horizontalHeader()->hide();
    m_infoGr->verticalHeader()->hide();
    m_infoGr->setShowGrid(false);
    m_infoGr->setItemDelegate(new VerticalLinesDelegate(m_infoGr));
    m_infoGr->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_infoGr->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_infoGr->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_infoGr->verticalHeader()->setMinimumSectionSize(1);
    connect(mGrid()->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { PlaceInfoPanel(); });

    resize(FittedDialogSize(QSize(kDesignWidth, kDesignHeight)));
    layoutPanels();
}

void TkvrParametersE::CreateHook() {
    TkvrParameters::CreateHook();
    setHelpTopic(QStringLiteral("Parameters"));
    setLegislationTopic(QStringLiteral("P135"));
    mGrid()->setAccessibleName(QStringLiteral("ΣΗΜ % των χρήσεων ανά μελέτη εγκατάστασης"));
    m_infoGr->setAccessibleName(QStringLiteral("Μελέτες εγκαταστάσεων και οι στήλες τους"));
}

void TkvrParametersE::SetCaptions() {
    setWindowTitle(QStringLiteral("ΜΕΛΕΤΗ ΕΓΚΑΤΑΣΤΑΣΕΩΝ, ΣΥΝΤΕΛΕΣΤΕΣ ΣΗΜ %"));
}

void TkvrParametersE::FillGrid() {
    TkvrParameters::FillGrid();
    FillInfoGrid();
    // Twenty number columns as wide as five digits; the names take the rest, never
    // less than the longest name needs, nor so little that the information panel
    // at the end of the names column would cover the names beside it.
    const int w = mGrid()->TextColumnWidth(QStringLiteral("00000"));
    const GridTexts info = InstallationColumnsInfo();
    for (int c = 1; c <= fees::kInstallationCount; ++c) {
        mGrid()->SetNumberColumnWidth(c, w);
        mGrid()->horizontalHeaderItem(c - 1)->setToolTip(ui_common::FromCp(info[c - 1][0]));
    }
    const int names = std::max({mGrid()->ClientWidth() - fees::kInstallationCount * w - 21, mGrid()->NameWidth(),
                                WidestNameBesidePanel() + kPanelGap + m_panelInfogr->width()});
    mGrid()->SetNameColumnWidth(names);
    PlaceInfoPanel();
}

QRect TkvrParametersE::InfoPanelPlace() const {
    // Over the right end of the names column, two heading heights below the grid's top.
    const ParameterGridView* grid = mGrid();
    return {grid->x() + grid->frameWidth() + grid->NameColumnWidth() - m_panelInfogr->width(),
            grid->y() + 2 * grid->HeadingHeight(), m_panelInfogr->width(), m_panelInfogr->height()};
}

int TkvrParametersE::WidestNameBesidePanel() const {
    const ParameterGridView* grid = mGrid();
    const QRect panel = InfoPanelPlace();
    const int viewportTop = grid->y() + grid->frameWidth() + grid->HeadingHeight();
    int widest = 0;
    for (int r = 0; r < grid->rowCount(); ++r) {
        const int top = viewportTop + grid->rowViewportPosition(r);
        if (top + grid->rowHeight(r) <= panel.top() || top > panel.bottom()) continue;
        widest = std::max(widest, grid->NameWidth(r + 1, r + 1));
    }
    return widest;
}

void TkvrParametersE::PlaceInfoPanel() {
    const QRect panel = InfoPanelPlace();
    m_panelInfogr->move(panel.topLeft());
    m_panelInfogr->raise();
    // Scrolled down, longer names come beside the panel: it steps aside while it would cover one.
    m_panelInfogr->setVisible(WidestNameBesidePanel() + kPanelGap <= mGrid()->NameColumnWidth() - panel.width());
}

void TkvrParametersE::FillInfoGrid() {
    const QFontMetrics metrics = m_infoGr->fontMetrics();
    const int v = metrics.horizontalAdvance(QStringLiteral("000"));
    const int rowHeight = metrics.boundingRect(QStringLiteral("|")).height();
    const int margin = 2 * (m_infoGr->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_infoGr) + 1);
    const GridTexts info = InstallationColumnsInfo();
    int widestName = 0;
    for (int r = 0; r < fees::kInstallationCount; ++r) {
        for (int c = 0; c < 2; ++c) {
            auto* item = new QTableWidgetItem(ui_common::FromCp(info[r][c]));
            item->setFlags(Qt::ItemIsEnabled);
            m_infoGr->setItem(r, c, item);
        }
        // A few pixels to spare: a name one pixel short of its room is drawn cut.
        widestName = std::max(widestName, metrics.horizontalAdvance(m_infoGr->item(r, 0)->text()) + margin + 6);
        m_infoGr->setRowHeight(r, rowHeight);
    }
    // The study names whole, where ten widths of "000" are too few for them.
    const int nameColumn = std::max(10 * v - 2, widestName);
    const int numberColumn = std::max(v, metrics.horizontalAdvance(QStringLiteral("20")) + margin);
    m_infoGr->setColumnWidth(0, nameColumn);
    m_infoGr->setColumnWidth(1, numberColumn);
    const int border = 2 * m_panelInfogr->frameWidth() + 4;
    m_panelInfogr->resize(std::max(12 * v, nameColumn + numberColumn + border), 21 * rowHeight + 24);
    m_infoGr->setGeometry(m_panelInfogr->contentsRect().adjusted(2, 2, -2, -2));
}

}  // namespace app
