/*
 * Shows one page of a page set in a scroll area. The zoom mode and the viewport size give a
 * pixels-per-millimetre scale, and that scale sizes the page, sets the scroll bar ranges and
 * places the page image and the search marks when painting. The page image comes from the cache,
 * keyed by page index and width, and the cache is handed a function that paints the page. setPages
 * and showPage reset the scroll position, repaint and emit pageChanged. stepUp and stepDown scroll
 * within the page and then move on to the neighbouring page, and the wheel feeds them whole
 * notches. Page keys are ignored so that they reach the parent window.
 */
#include "report_ui/preview_page_view.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "report/qt/page_image.h"
#include "report/qt/page_painter.h"

namespace report_ui {
namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr int kWheelNotch = 120;       // angle delta of one turn of the wheel
constexpr int kStepsPerViewport = 10;  // a scroll step is a tenth of the visible height
constexpr int kMinStep = 20;           // pixels
constexpr int kSmallestZoom = 5;       // percent
// Largest zoom in percent; setZoom clamps into 5..800, so 1000 becomes 800.
constexpr int kLargestZoom = 800;

const QColor kDesk(0x80, 0x80, 0x80);
const QColor kMarkFill(255, 230, 0, 110);
const QColor kMarkEdge(230, 120, 0);

}  // namespace

PreviewPageView::PreviewPageView(QWidget* parent) : QAbstractScrollArea(parent) {
    setObjectName(QStringLiteral("QRPreview"));
    setAccessibleName(QStringLiteral("σελίδα του τεύχους"));
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Opaque painting lets Qt skip erasing the viewport, because paintEvent fills all of it with
    // the desk colour first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

PreviewPageView::~PreviewPageView() = default;

// A new page set replaces the painter built over the old one and empties the cache, whose images
// belong to the old pages. The view returns to the first page and emits pageChanged even if it was
// already on page 0. With null, the painter is null and pageCount is 0.
void PreviewPageView::setPages(const report::PageSet* pages) {
    m_pages = pages;
    m_painter = pages ? std::make_unique<report::PagePainter>(*pages) : nullptr;
    m_cache.clear();
    clearMarks();
    m_page = 0;
    updateScrollBars();
    verticalScrollBar()->setValue(0);
    viewport()->update();
    emit pageChanged(m_page);
}

int PreviewPageView::pageCount() const {
    return m_pages ? static_cast<int>(m_pages->pages.size()) : 0;
}

// Out-of-range indices are clamped: with 5 pages, showPage(9) shows page 4. The scroll bars are
// updated before the value is set, so Bottom lands at the new page's maximum. pageChanged fires
// only when the index actually moved.
void PreviewPageView::showPage(int index, Edge edge) {
    if (pageCount() == 0) return;
    index = std::clamp(index, 0, pageCount() - 1);
    const bool changed = index != m_page;
    m_page = index;
    updateScrollBars();
    verticalScrollBar()->setValue(edge == Edge::Top ? 0 : verticalScrollBar()->maximum());
    viewport()->update();
    if (changed) emit pageChanged(m_page);
}

// percent is stored in every mode but used only for Percent; it is clamped to 5..800, so 2 becomes
// 5.
void PreviewPageView::setZoom(Zoom zoom, int percent) {
    m_zoom = zoom;
    m_percent = std::clamp(percent, kSmallestZoom, kLargestZoom);
    updateScrollBars();
    viewport()->update();
}

// Without pages, or with a zero paper size, it returns 1 so that nothing divides by zero. The room
// is the viewport less the margin on both sides, at least 1 pixel. At 100% and 96 dpi it gives
// 96/25.4 ≈ 3.78 px/mm; a 210 mm page at PageWidth in an 860 px viewport gives (860−20)/210 = 4.
double PreviewPageView::pixelsPerMM() const {
    if (!m_pages || m_pages->paper.width <= 0 || m_pages->paper.height <= 0) return 1;
    const double roomWidth = std::max(viewport()->width() - 2 * kDeskMargin, 1);
    const double roomHeight = std::max(viewport()->height() - 2 * kDeskMargin, 1);
    switch (m_zoom) {
        case Zoom::WholePage:
            return std::min(roomWidth / m_pages->paper.width, roomHeight / m_pages->paper.height);
        case Zoom::PageWidth:
            return roomWidth / m_pages->paper.width;
        case Zoom::Percent:
            break;
    }
    return m_percent / 100.0 * logicalDpiX() / kMillimetresPerInch;
}

// Converts the effective scale back to percent, so the fit modes report their computed zoom: 4
// px/mm at 96 dpi gives 4×25.4/96×100 ≈ 106.
int PreviewPageView::zoomPercent() const {
    return static_cast<int>(std::lround(pixelsPerMM() * kMillimetresPerInch / logicalDpiX() * 100));
}

// Without pages the size is empty, and paintEvent then stops after drawing the desk.
QSize PreviewPageView::pageSize() const {
    if (!m_pages) return {};
    const double scale = pixelsPerMM();
    return {static_cast<int>(std::lround(m_pages->paper.width * scale)),
            static_cast<int>(std::lround(m_pages->paper.height * scale))};
}

// Each range is the page plus both margins less the viewport, and never negative: an 840×1188 page
// in an 860×600 view gives 0 horizontally and 1188+20−600 = 608 vertically. A single step is a
// tenth of the view but at least 20 px, so a 600 px view steps 60 px.
void PreviewPageView::updateScrollBars() {
    const QSize page = pageSize();
    const QSize room = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, page.width() + 2 * kDeskMargin - room.width()));
    verticalScrollBar()->setRange(0, std::max(0, page.height() + 2 * kDeskMargin - room.height()));
    horizontalScrollBar()->setPageStep(room.width());
    verticalScrollBar()->setPageStep(room.height());
    verticalScrollBar()->setSingleStep(std::max(kMinStep, room.height() / kStepsPerViewport));
    horizontalScrollBar()->setSingleStep(std::max(kMinStep, room.width() / kStepsPerViewport));
}

// In the fit modes the scale depends on the viewport, so a resize changes the page size and the
// ranges.
void PreviewPageView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

// paintEvent places the page from the scroll bar values, so scrolling only needs a repaint.
void PreviewPageView::scrollContentsBy(int, int) {
    viewport()->update();
}

// The desk is filled before the early returns, so an empty view still shows grey. The cache gets
// the device pixel ratio along with the scale, so the image can match high-density screens.
void PreviewPageView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), kDesk);
    if (!m_pages || pageCount() == 0 || !m_painter) return;
    const QSize size = pageSize();
    if (size.isEmpty()) return;
    const double scale = pixelsPerMM();
    const double ratio = devicePixelRatioF();
    const report::Page& page = m_pages->pages[static_cast<std::size_t>(m_page)];
    const QImage image = m_cache.image(
        m_page, size.width(), [&] { return report::PageImage(*m_painter, m_pages->paper, page, scale, ratio); });
    // A page narrower than the view is centred horizontally; otherwise it sits at the margin less
    // the scroll offset. Vertically it always starts at the margin.
    const int left = std::max(kDeskMargin, (viewport()->width() - size.width()) / 2) - horizontalScrollBar()->value();
    const int top = kDeskMargin - verticalScrollBar()->value();
    // A darker rectangle shifted 3 px down and right, drawn before the page, shows as its shadow.
    painter.fillRect(QRect(left + 3, top + 3, size.width(), size.height()), QColor(0x50, 0x50, 0x50));
    painter.drawImage(QPoint(left, top), image);
    // Marks are millimetres from the page's corner and are drawn only on the marked page, each
    // grown by one pixel on every side.
    if (m_markPage == m_page) {
        painter.setPen(QPen(kMarkEdge, 1.5));
        painter.setBrush(kMarkFill);
        for (const QRectF& mark : m_marks)
            painter.drawRect(
                QRectF(left + mark.x() * scale, top + mark.y() * scale, mark.width() * scale, mark.height() * scale)
                    .adjusted(-1, -1, 1, 1));
    }
}

// Moves to the previous page only from the very top, and opens it at its bottom so that reading
// continues upward; on the first page at the top nothing happens.
void PreviewPageView::stepUp() {
    QScrollBar* bar = verticalScrollBar();
    if (bar->value() > bar->minimum()) {
        bar->setValue(bar->value() - bar->singleStep());
    } else if (m_page > 0) {
        showPage(m_page - 1, Edge::Bottom);
    }
}

// Mirrors stepUp: from the very bottom it opens the next page at its top, and on the last page
// nothing happens.
void PreviewPageView::stepDown() {
    QScrollBar* bar = verticalScrollBar();
    if (bar->value() < bar->maximum()) {
        bar->setValue(bar->value() + bar->singleStep());
    } else if (m_page + 1 < pageCount()) {
        showPage(m_page + 1, Edge::Top);
    }
}

// Marks may name a page that is not shown; they appear once it is shown, but only this call
// scrolls to them.
void PreviewPageView::setMarks(int page, const QList<QRectF>& marks) {
    m_markPage = page;
    m_marks = marks;
    if (page == m_page) scrollToMarks();
    viewport()->update();
}

void PreviewPageView::clearMarks() {
    // -1 matches no page index, so paintEvent draws no marks.
    m_markPage = -1;
    m_marks.clear();
    viewport()->update();
}

// Only the first mark is brought into view, and only when it is not fully visible; it then sits a
// third of the way down. A mark top at 200 mm and 4 px/mm gives 810 px, so a 600 px view scrolls
// to 610.
void PreviewPageView::scrollToMarks() {
    if (m_marks.isEmpty()) return;
    const double scale = pixelsPerMM();
    const QRectF first = m_marks.front();
    const int top = static_cast<int>(first.top() * scale) + kDeskMargin;
    const int bottom = static_cast<int>(first.bottom() * scale) + kDeskMargin;
    QScrollBar* bar = verticalScrollBar();
    if (top < bar->value() || bottom > bar->value() + viewport()->height())
        bar->setValue(top - viewport()->height() / 3);
}

void PreviewPageView::wheelEvent(QWheelEvent* event) {
    // A turn away from the user is the up arrow, towards the user the down arrow.
    m_wheelPending += event->angleDelta().y();
    while (m_wheelPending >= kWheelNotch) {
        stepUp();
        m_wheelPending -= kWheelNotch;
    }
    while (m_wheelPending <= -kWheelNotch) {
        stepDown();
        m_wheelPending += kWheelNotch;
    }
    event->accept();
}

void PreviewPageView::keyPressEvent(QKeyEvent* event) {
    // The preview window owns the page keys; the view leaves them to it.
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Escape:
            // An ignored key event goes on to the parent widget.
            event->ignore();
            return;
        default:
            QAbstractScrollArea::keyPressEvent(event);
    }
}

void PreviewPageView::contextMenuEvent(QContextMenuEvent* event) {
    // Without a menu the right click does nothing, and the event is not handed to the base class.
    if (m_contextMenu) m_contextMenu->popup(event->globalPos());
}

}  // namespace report_ui
