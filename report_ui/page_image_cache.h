#pragma once
// Painted pages kept for the preview, up to a number of bytes: the pages the user
// looks at again come back at once, and a long report never sits in memory as
// images. The least recently used image goes first.
#include <QCache>
#include <QImage>
#include <QPair>
#include <functional>

namespace report_ui {

class PageImageCache {
public:
    explicit PageImageCache(qint64 maxBytes);

    // The page's image at this width in pixels: the kept one, or painted by `paint`
    // (and kept while there is room).
    QImage image(int page, int widthPixels, const std::function<QImage()>& paint);
    bool contains(int page, int widthPixels) const;
    void clear();

    // How many images were painted since the cache was made.
    int paintCount() const { return m_paints; }
    qint64 bytes() const { return static_cast<qint64>(m_cache.totalCost()) * kCostUnit; }

private:
    static constexpr qint64 kCostUnit = 1024;  // the cache counts kilobytes

    QCache<QPair<int, int>, QImage> m_cache;
    int m_paints = 0;
};

}  // namespace report_ui
