#pragma once
// The page view of the preview (QRPreview): one page at a time on a grey desk,
// at a zoom that fits the whole page, the page's width or a percentage of its real
// size. The page is painted by the report's page painter when it is shown and kept
// in a bounded cache. The arrows and the mouse wheel scroll through the page and on
// into the page before or after it.
#include <QAbstractScrollArea>
#include <QList>
#include <QRectF>
#include <memory>

#include "report/page.h"
#include "report_ui/page_image_cache.h"

class QMenu;

namespace report {
class PagePainter;
}

namespace report_ui {

class PreviewPageView : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum class Zoom { WholePage, PageWidth, Percent };
    // Where a page shows when it is opened.
    enum class Edge { Top, Bottom };

    static constexpr int kDeskMargin = 10;  // pixels of grey around the page
    static constexpr qint64 kCacheBytes = 96LL << 20;

    explicit PreviewPageView(QWidget* parent = nullptr);
    ~PreviewPageView() override;

    // The pages shown; null shows none. They must outlive the view or the next call.
    void setPages(const report::PageSet* pages);
    int pageCount() const;
    int currentPage() const { return m_page; }  // 0-based
    void showPage(int index, Edge edge = Edge::Top);

    void setZoom(Zoom zoom, int percent = 100);
    Zoom zoom() const { return m_zoom; }
    // The zoom in effect, in percent of the page's real size.
    int zoomPercent() const;

    // One scroll step up or down; past the top or bottom of the page, the page before
    // (shown at its bottom) or after (at its top).
    void stepUp();
    void stepDown();

    // Marks on a page, in millimetres (a search hit); shown while that page is.
    void setMarks(int page, const QList<QRectF>& marks);
    void clearMarks();

    // The menu a right click opens.
    void setContextMenu(QMenu* menu) { m_contextMenu = menu; }

    const PageImageCache& cache() const { return m_cache; }

signals:
    void pageChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    double pixelsPerMM() const;
    QSize pageSize() const;  // of the current page at the zoom, pixels
    void updateScrollBars();
    void scrollToMarks();

    const report::PageSet* m_pages = nullptr;
    std::unique_ptr<report::PagePainter> m_painter;
    PageImageCache m_cache{kCacheBytes};
    int m_page = 0;
    Zoom m_zoom = Zoom::PageWidth;
    int m_percent = 100;
    int m_markPage = -1;
    QList<QRectF> m_marks;
    QMenu* m_contextMenu = nullptr;
    int m_wheelPending = 0;  // angle delta of a wheel turn not yet a whole notch
};

}  // namespace report_ui
