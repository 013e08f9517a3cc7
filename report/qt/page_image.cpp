/*
 * Renders pages and single picture items into QImages through PagePainter, giving each image a
 * resolution from which the painter takes its millimetre scale.
 */
#include "report/qt/page_image.h"

#include <QBuffer>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "report/qt/page_painter.h"

namespace report {
namespace {

constexpr double kMillimetresPerMetre = 1000;
constexpr double kPictureDpi = 300;
constexpr int kJpegQuality = 100;
// No picture of a page is larger than the paper; this bounds its image (pixels a side).
constexpr int kMaxPictureSide = 6000;

// An image whose resolution makes the painter count pixelsPerMM to the millimetre.
QImage PaperImage(int width, int height, double pixelsPerMM) {
    // Sides of at least one pixel keep an empty paper from giving a null image. The painter
    // derives its units per millimetre from the image's dots per inch, so the dots per metre come
    // from pixelsPerMM: 4 pixels per mm gives 4000.
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    const int dotsPerMetre = static_cast<int>(std::lround(pixelsPerMM * kMillimetresPerMetre));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    return image;
}

}  // namespace

QImage PageImage(PagePainter& painter, const PaperSize& paper, const Page& page, double pixelsPerMM,
                 double devicePixelRatio) {
    // The pixel count grows with the device pixel ratio, taken as at least 1: a 210 mm page at 4
    // pixels per mm and ratio 2 is 1680 pixels wide.
    const double scale = pixelsPerMM * std::max(devicePixelRatio, 1.0);
    QImage image = PaperImage(static_cast<int>(std::lround(paper.width * scale)),
                              static_cast<int>(std::lround(paper.height * scale)), scale);
    {
        // The painter is scoped so that painting ends before the ratio is set and the image is
        // returned.
        QPainter qpainter(&image);
        painter.paintPage(page, qpainter);
    }
    image.setDevicePixelRatio(std::max(devicePixelRatio, 1.0));
    return image;
}

std::optional<RtfPicture> PictureJpeg(const PageSet& pages, const PageItem& item) {
    if (item.kind != PageItemKind::Picture || item.w <= 0 || item.h <= 0) return std::nullopt;
    const double pixelsPerMM = kPictureDpi / 25.4;
    const int width = std::min(static_cast<int>(std::lround(item.w * pixelsPerMM)), kMaxPictureSide);
    const int height = std::min(static_cast<int>(std::lround(item.h * pixelsPerMM)), kMaxPictureSide);
    QImage image = PaperImage(width, height, pixelsPerMM);
    Page alone;
    // The item is moved to the origin and painted on a page of its own, with a new PagePainter
    // over the pages so that stored pictures are found by name.
    PageItem placed = item;
    placed.x = 0;
    placed.y = 0;
    alone.items.push_back(placed);
    {
        QPainter qpainter(&image);
        PagePainter(pages).paintPage(alone, qpainter);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPEG", kJpegQuality)) return std::nullopt;
    return RtfPicture{std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())), image.width(),
                      image.height()};
}

}  // namespace report
