#pragma once
// The only code that draws report pages: on the screen, a printer or a PDF, each
// through a QPainter. Millimetres of the page become device units from the
// device's resolution, at the painter's origin (the paper's top-left corner).
#include <QHash>
#include <QImage>
#include <QPainterPath>
#include <QRawFont>
#include <QString>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "report/page.h"
#include "report/page_progress.h"
#include "report/qt/qt_text_measure.h"

class QPainter;
class QPagedPaintDevice;
class QRectF;

namespace report {

class PagePainter {
public:
    // The page set must outlive the painter (its pictures are read from it).
    explicit PagePainter(const PageSet& pages);
    ~PagePainter();

    void paintPage(const Page& page, QPainter& painter);

private:
    struct GlyphTable;

    void drawText(const PageItem& item, QPainter& painter, double unitsPerMM, double unitsPerMMy);
    bool drawGlyphs(const PageItem& item, QPainter& painter, const QPointF& baseline, double unitsPerMMy);
    GlyphTable& glyphTable(const QFont& font);
    void drawPicture(const PageItem& item, QPainter& painter, const QRectF& target);

    const PageSet& m_pages;
    QtTextMeasure m_measure;
    QHash<QString, QImage> m_images;
    QPainterPath m_cubeRoot;  // made once, in a box of 1 x 1
    // The font of the last label, so that runs of labels in one font look it up once.
    LabelFont m_lastFont;
    QFont m_lastQFont;
    GlyphTable* m_lastTable = nullptr;
    // By family, bold and italic.
    std::map<std::tuple<QString, bool, bool>, std::unique_ptr<GlyphTable>> m_glyphTables;
};

// Draws one page; for a single page. A PagePainter keeps fonts and pictures between pages.
void paintPage(const PageSet& pages, const Page& page, QPainter& painter);

// The cube-root sign in a box of 1 x 1: the radical with a small 3 in its crook.
QPainterPath CubeRootPath();

// The pages (1-based numbers; empty: all) on a printer or a PDF writer, each on a new
// sheet of the pages' paper. The printer's first and last page (when set) are
// honoured by the caller choosing the numbers. False when painting cannot start or
// the progress callback stopped it.
bool PrintPageSet(const PageSet& pages, const std::vector<int>& pageNumbers, QPagedPaintDevice& device,
                  const PageProgress& progress = {});

}  // namespace report
