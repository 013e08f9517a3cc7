#pragma once
// The thumbnail grid of the preview (ThumbGrid): a small picture of every page
// with its number, in a column to scroll through. A thumbnail is painted when it
// comes into sight and kept in a bounded cache, so a report of hundreds of pages
// never has all its thumbnails in memory.
#include <QAbstractListModel>
#include <QListView>
#include <QStyledItemDelegate>
#include <memory>

#include "report/page.h"
#include "report_ui/page_image_cache.h"

namespace report {
class PagePainter;
}

namespace report_ui {

class ThumbnailModel : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int kThumbWidth = 110;  // pixels
    static constexpr qint64 kCacheBytes = 24LL << 20;

    explicit ThumbnailModel(QObject* parent = nullptr);
    ~ThumbnailModel() override;

    // The pages; null for none. They must outlive the model or the next call.
    void setPages(const report::PageSet* pages);
    void setDevicePixelRatio(double ratio) { m_ratio = ratio; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // The size of a thumbnail's page, pixels.
    QSize thumbSize() const;
    const PageImageCache& cache() const { return m_cache; }

private:
    const report::PageSet* m_pages = nullptr;
    std::unique_ptr<report::PagePainter> m_painter;
    mutable PageImageCache m_cache{kCacheBytes};
    double m_ratio = 1;
};

// Draws a thumbnail with its page number under it; every item has the same size,
// so the grid never asks for pages it does not show.
class ThumbnailDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class ThumbnailGrid : public QListView {
    Q_OBJECT
public:
    explicit ThumbnailGrid(QWidget* parent = nullptr);

    ThumbnailModel& thumbnails() { return *m_model; }
    void setPages(const report::PageSet* pages);
    // Marks the page shown in the view, without telling anyone.
    void showCurrent(int page);

signals:
    void pageChosen(int page);

protected:
    // Page Up and Page Down go one page, as they do in the page view, not a screenful.
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;

private:
    ThumbnailModel* m_model = nullptr;
    bool m_quiet = false;
};

}  // namespace report_ui
