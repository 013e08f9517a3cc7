/*
 * Shows every page as a thumbnail in a single scrolling column. ThumbnailModel has one row per
 * page; its decoration role paints the page at thumbnail width on demand through a PageImageCache
 * keyed by row and width. ThumbnailDelegate sizes each cell from the model's thumbSize and draws
 * the image, a frame and the page number. ThumbnailGrid puts model and delegate together and emits
 * pageChosen when the current row changes. showCurrent moves that row without emitting.
 */
#include "report_ui/page_thumbnails.h"

#include <QPainter>
#include <cmath>

#include "report/qt/page_image.h"
#include "report/qt/page_painter.h"

namespace report_ui {
namespace {

constexpr int kPad = 6;            // pixels around a thumbnail
constexpr int kNumberHeight = 16;  // pixels for the page number under it

}  // namespace

ThumbnailModel::ThumbnailModel(QObject* parent) : QAbstractListModel(parent) {}

ThumbnailModel::~ThumbnailModel() = default;

// The cache is cleared because its keys are row numbers, which would otherwise return images of
// the previous page set. Null pages leave an empty model and no painter.
void ThumbnailModel::setPages(const report::PageSet* pages) {
    beginResetModel();
    m_pages = pages;
    m_painter = pages ? std::make_unique<report::PagePainter>(*pages) : nullptr;
    m_cache.clear();
    endResetModel();
}

int ThumbnailModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !m_pages) return 0;
    return static_cast<int>(m_pages->pages.size());
}

// The height follows the paper's aspect ratio: A4 at 210×297 gives 110·297/210 = 155.6, rounded to
// 156. A non-positive paper width falls back to a square.
QSize ThumbnailModel::thumbSize() const {
    if (!m_pages || m_pages->paper.width <= 0) return {kThumbWidth, kThumbWidth};
    return {kThumbWidth, static_cast<int>(std::lround(kThumbWidth * m_pages->paper.height / m_pages->paper.width))};
}

QVariant ThumbnailModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !m_pages || index.row() >= rowCount()) return {};
    const int row = index.row();
    switch (role) {
        case Qt::DisplayRole:
            // The display text is the page's own number field, while the accessible text counts
            // rows from 1.
            return QString::number(m_pages->pages[static_cast<std::size_t>(row)].number);
        case Qt::AccessibleTextRole:
            return QStringLiteral("σελίδα %1").arg(row + 1);
        case Qt::DecorationRole: {
            // Pixels per unit of paper width. The lambda paints only on a cache miss, and m_cache
            // is mutable so that const data() can fill it.
            const double scale = kThumbWidth / m_pages->paper.width;
            return QVariant::fromValue(m_cache.image(row, kThumbWidth, [&] {
                return report::PageImage(*m_painter, m_pages->paper, m_pages->pages[static_cast<std::size_t>(row)],
                                         scale, m_ratio);
            }));
        }
        default:
            return {};
    }
}

void ThumbnailDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const auto* model = qobject_cast<const ThumbnailModel*>(index.model());
    if (!model) return;
    const QSize thumb = model->thumbSize();
    const QRect cell = option.rect;
    // The page is centred horizontally in the cell, kPad below its top.
    const QRect page(cell.x() + (cell.width() - thumb.width()) / 2, cell.y() + kPad, thumb.width(), thumb.height());
    painter->save();
    if (option.state & QStyle::State_Selected) painter->fillRect(cell, option.palette.highlight());
    const QImage image = index.data(Qt::DecorationRole).value<QImage>();
    painter->drawImage(page, image);
    painter->setPen(QColor(0x60, 0x60, 0x60));
    // Shrinking by one keeps the 1-pixel frame inside the page rectangle.
    painter->drawRect(page.adjusted(0, 0, -1, -1));
    painter->setPen(option.state & QStyle::State_Selected ? option.palette.highlightedText().color()
                                                          : option.palette.text().color());
    painter->drawText(QRect(cell.x(), page.bottom() + 1, cell.width(), kNumberHeight), Qt::AlignCenter,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
}

QSize ThumbnailDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
    const auto* model = qobject_cast<const ThumbnailModel*>(index.model());
    const QSize thumb = model ? model->thumbSize() : QSize(ThumbnailModel::kThumbWidth, ThumbnailModel::kThumbWidth);
    // With A4 paper this gives 110 + 12 by 156 + 12 + 16, that is 122×184.
    return {thumb.width() + 2 * kPad, thumb.height() + 2 * kPad + kNumberHeight};
}

ThumbnailGrid::ThumbnailGrid(QWidget* parent) : QListView(parent) {
    setObjectName(QStringLiteral("ThumbGrid"));
    setAccessibleName(QStringLiteral("μικρογραφίες σελίδων"));
    m_model = new ThumbnailModel(this);
    setModel(m_model);
    setItemDelegate(new ThumbnailDelegate(this));
    setUniformItemSizes(true);
    setViewMode(QListView::ListMode);
    setFlow(QListView::TopToBottom);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFixedWidth(ThumbnailModel::kThumbWidth + 2 * kPad + 24);
    // The pixel ratio is read once, when the grid is built.
    m_model->setDevicePixelRatio(devicePixelRatioF());
    // currentChanged also fires for programmatic changes, so m_quiet tells them apart from the
    // user's.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (!m_quiet && current.isValid()) emit pageChosen(current.row());
    });
}

QModelIndex ThumbnailGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    // Page keys become single steps before the base class moves the cursor.
    if (cursorAction == MovePageDown) cursorAction = MoveDown;
    if (cursorAction == MovePageUp) cursorAction = MoveUp;
    return QListView::moveCursor(cursorAction, modifiers);
}

void ThumbnailGrid::setPages(const report::PageSet* pages) {
    m_model->setPages(pages);
}

void ThumbnailGrid::showCurrent(int page) {
    // The flag stays set across setCurrentIndex, which fires currentChanged synchronously, so the
    // lambda sees it and stays silent.
    m_quiet = true;
    const QModelIndex index = m_model->index(page);
    setCurrentIndex(index);
    scrollTo(index);
    m_quiet = false;
}

}  // namespace report_ui
