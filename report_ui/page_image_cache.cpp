/*
 * Wraps a QCache keyed by page and pixel width, with costs counted in kilobytes. It also counts
 * how many times the paint callback has run.
 */
#include "report_ui/page_image_cache.h"

namespace report_ui {

PageImageCache::PageImageCache(qint64 maxBytes) : m_cache(static_cast<qsizetype>(maxBytes / kCostUnit)) {}

QImage PageImageCache::image(int page, int widthPixels, const std::function<QImage()>& paint) {
    const QPair<int, int> key(page, widthPixels);
    if (const QImage* kept = m_cache.object(key)) return *kept;
    QImage painted = paint();
    ++m_paints;
    // The +1 gives every image a cost of at least one unit; a 1.5 KB image costs 2. The QCache
    // takes ownership of the copy it is given.
    const qint64 cost = painted.sizeInBytes() / kCostUnit + 1;
    // An image larger than the whole cache is shown but not kept.
    if (cost <= m_cache.maxCost()) m_cache.insert(key, new QImage(painted), static_cast<qsizetype>(cost));
    return painted;
}

bool PageImageCache::contains(int page, int widthPixels) const {
    return m_cache.contains(QPair<int, int>(page, widthPixels));
}

void PageImageCache::clear() {
    m_cache.clear();
}

}  // namespace report_ui
