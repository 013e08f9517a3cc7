#pragma once
// Pages and pictures of the report painted into images, by the page painter: the
// preview's pages and thumbnails, the picture items of the page RTF.
#include <QImage>
#include <optional>

#include "report/page.h"
#include "report/page_rtf.h"

namespace report {

class PagePainter;

// The page on white paper, pixelsPerMM pixels to the millimetre (on a screen of the
// given device pixel ratio: the image has that many more pixels and says so).
QImage PageImage(PagePainter& painter, const PaperSize& paper, const Page& page, double pixelsPerMM,
                 double devicePixelRatio = 1);

// A picture item of the pages as a JPEG image (quality 100) at 300 dots per inch.
std::optional<RtfPicture> PictureJpeg(const PageSet& pages, const PageItem& item);

}  // namespace report
