/*
 * Paints the pages of a PageSet onto any QPainter, turning millimetres into device units through
 * the device's logical dots per inch. Text labels go through glyph tables cached per family,
 * boldness and slant, are placed with design advances, and fall back to QPainter::drawText.
 * Pictures are either one of two shapes drawn from their names or images decoded from the set's
 * stored pictures and cached by name. PrintPageSet sets the paper on a paged device and paints the
 * chosen pages one after another, reporting progress.
 */
#include "report/qt/page_painter.h"

#include <QGlyphRun>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPrinter>
#include <algorithm>

#include "common/cp1253.h"
#include "report/qt/pdf_writer.h"

namespace report {
namespace {

constexpr double kMillimetresPerInch = 25.4;

QColor ToQColor(Color color) {
    // Colours hold red in the lowest byte, then green, then blue.
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

// The program's small picture of the footer: a blue square with a white K.
void DrawProgramImage(QPainter& painter, const QRectF& target) {
    // Pen and brush are saved and restored so that the caller's state survives. The letter is
    // outlined at 100 pixels, then scaled so that its height fills 62% of the target, and centred;
    // the corner radius is 15% of the width.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1F, 0x4E, 0x8C));
    const double radius = target.width() * 0.15;
    painter.drawRoundedRect(target, radius, radius);
    QPainterPath letter;
    QFont font(MetricFamily(MetricFont::Sans));
    font.setBold(true);
    font.setPixelSize(100);
    letter.addText(0, 0, font, QStringLiteral("K"));
    const QRectF box = letter.boundingRect();
    const double scale = target.height() * 0.62 / box.height();
    QTransform toTarget;
    toTarget.translate(target.center().x(), target.center().y());
    toTarget.scale(scale, scale);
    toTarget.translate(-box.center().x(), -box.center().y());
    painter.setBrush(Qt::white);
    painter.drawPath(toTarget.map(letter));
    painter.restore();
}

}  // namespace

QPainterPath CubeRootPath() {
    // The radical as a stroke, in a box of 100 x 100, made into an outline to fill.
    QPainterPath radical;
    radical.moveTo(2, 60);
    radical.lineTo(16, 52);
    radical.lineTo(36, 94);
    radical.lineTo(62, 6);
    radical.lineTo(100, 6);
    // A stroke 6 units wide with mitred joins and flat ends is turned into an area, so it is
    // filled rather than stroked when drawn.
    QPainterPathStroker stroker;
    stroker.setWidth(6);
    stroker.setJoinStyle(Qt::MiterJoin);
    stroker.setCapStyle(Qt::FlatCap);
    QPainterPath path = stroker.createStroke(radical);

    QPainterPath three;
    QFont font(MetricFamily(MetricFont::Serif));
    font.setPixelSize(100);
    three.addText(0, 0, font, QStringLiteral("3"));
    const QRectF box = three.boundingRect();
    const double scale = 36 / box.height();  // the 3 stands over the crook, 36 units high
    QTransform place;
    place.translate(6, 8);
    place.scale(scale, scale);
    // Moves the 3's top-left corner to (6, 8) after scaling.
    place.translate(-box.left(), -box.top());
    path.addPath(place.map(three));
    // Winding fill keeps the overlapping outlines of stroke and digit solid.
    path.setFillRule(Qt::WindingFill);

    QTransform unit;
    // Scaled to a unit square, so that drawPicture maps it onto any target by scaling with the
    // target's width and height.
    unit.scale(0.01, 0.01);
    return unit.map(path);
}

PagePainter::PagePainter(const PageSet& pages) : m_pages(pages) {}

void PagePainter::paintPage(const Page& page, QPainter& painter) {
    const QPaintDevice* device = painter.device();
    // Without a device, 96 dots per inch is assumed; x and y are kept apart because a device may
    // have different resolutions in each direction.
    const double unitsPerMM = (device ? device->logicalDpiX() : 96) / kMillimetresPerInch;
    const double unitsPerMMy = (device ? device->logicalDpiY() : 96) / kMillimetresPerInch;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (const PageItem& item : page.items) {
        const QRectF box(item.x * unitsPerMM, item.y * unitsPerMMy, item.w * unitsPerMM, item.h * unitsPerMMy);
        switch (item.kind) {
            case PageItemKind::Text:
                drawText(item, painter, unitsPerMM, unitsPerMMy);
                break;
            case PageItemKind::Line:
            case PageItemKind::Rect: {
                QPen pen(ToQColor(item.color));
                // The pen is at least 0.05 mm wide, so a zero width still draws a visible line.
                pen.setWidthF(std::max(item.pen, 0.05) * unitsPerMM);
                pen.setCapStyle(Qt::FlatCap);
                painter.setPen(pen);
                painter.setBrush(Qt::NoBrush);
                // A line runs from the box's top-left to its bottom-right, so the signs of w and h
                // choose its direction.
                if (item.kind == PageItemKind::Line)
                    painter.drawLine(box.topLeft(), box.bottomRight());
                else
                    painter.drawRect(box);
                break;
            }
            case PageItemKind::Picture:
                drawPicture(item, painter, box);
                break;
        }
    }
    painter.restore();
}

// A font's glyphs by character, with their advances from the design metrics: the
// widths the layout was measured with. Labels are drawn as glyph runs placed with
// these advances, so that they end where they were measured to end on every device,
// and without shaping each label again.
struct PagePainter::GlyphTable {
    struct Glyph {
        quint32 index = 0;   // 0: the font has no glyph for the character
        double advance = 0;  // ems
    };
    QRawFont design;  // at kGlyphDesignPixels
    QHash<char32_t, Glyph> glyphs;
    std::map<int, QRawFont> sized;  // by pixel size in hundredths

    // Lookups are cached whether or not they find a glyph. A character that maps to more than one
    // glyph, or to glyph 0, is stored with index 0. The advance is kept in ems: the design advance
    // divided by the design pixel size.
    const Glyph& glyph(char32_t cp) {
        auto found = glyphs.constFind(cp);
        if (found != glyphs.constEnd()) return *found;
        Glyph g;
        const QString text = QString::fromUcs4(&cp, 1);
        QList<quint32> indexes = design.glyphIndexesForString(text);
        if (indexes.size() == 1 && indexes[0] != 0) {
            g.index = indexes[0];
            const QList<QPointF> advances = design.advancesForGlyphIndexes(indexes, QRawFont::UseDesignMetrics);
            g.advance = advances.value(0).x() / design.pixelSize();
        }
        return *glyphs.insert(cp, g);
    }
    // Sized fonts are keyed by hundredths of a pixel, so sizes that round to the same hundredth
    // share one QRawFont.
    const QRawFont& at(double pixels) {
        const int key = qRound(pixels * 100);
        auto found = sized.find(key);
        if (found == sized.end()) {
            QRawFont font = design;
            font.setPixelSize(key / 100.0);
            found = sized.emplace(key, font).first;
        }
        return found->second;
    }
};

namespace {
constexpr int kGlyphDesignPixels = 2048;
}

PagePainter::~PagePainter() = default;

PagePainter::GlyphTable& PagePainter::glyphTable(const QFont& font) {
    // Tables are keyed by family, bold and italic only, because advances in ems hold at every
    // size.
    auto& table = m_glyphTables[{font.family(), font.bold(), font.italic()}];
    if (!table) {
        table = std::make_unique<GlyphTable>();
        QFont design = font;
        design.setPixelSize(kGlyphDesignPixels);
        table->design = QRawFont::fromFont(design);
    }
    return *table;
}

bool PagePainter::drawGlyphs(const PageItem& item, QPainter& painter, const QPointF& baseline, double unitsPerMMy) {
    if (!m_lastTable || !m_lastTable->design.isValid()) return false;
    GlyphTable& table = *m_lastTable;
    // Points to device units: 10 pt is 3.53 mm, which at 96 dots per inch is about 13.3 pixels.
    const double pixels = item.font.size * 25.4 / 72 * unitsPerMMy;
    QList<quint32> indexes;
    QList<QPointF> positions;
    indexes.reserve(static_cast<qsizetype>(item.text.size()));
    positions.reserve(static_cast<qsizetype>(item.text.size()));
    // Blanks leave no ink: they only move the pen, unless a line runs under or through them.
    const bool keepBlanks = item.font.style & (kUnderline | kStrikeOut);
    double pen = 0;
    std::size_t at = 0;
    while (at < item.text.size()) {
        char32_t cp = 0;
        // Invalid UTF-8, like a missing glyph below, returns false so that drawText uses the
        // painter's own text drawing instead.
        if (!common::NextUtf8CodePoint(item.text, at, cp)) return false;
        const GlyphTable::Glyph& glyph = table.glyph(cp);
        // A character the font does not have is left to the painter's own fallback.
        if (glyph.index == 0) return false;
        if (cp != U' ' || keepBlanks) {
            indexes.push_back(glyph.index);
            positions.push_back(QPointF(pen, 0));
        }
        // Every character advances the pen, blank or not, so later glyphs keep their measured
        // places.
        pen += glyph.advance * pixels;
    }
    // A label of blanks alone draws nothing and needs no fallback.
    if (indexes.isEmpty()) return true;
    QGlyphRun run;
    run.setRawFont(table.at(pixels));
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    run.setUnderline(item.font.style & kUnderline);
    run.setStrikeOut(item.font.style & kStrikeOut);
    painter.drawGlyphRun(baseline, run);
    return true;
}

void PagePainter::drawText(const PageItem& item, QPainter& painter, double unitsPerMM, double unitsPerMMy) {
    // The QFont and glyph table are looked up again only when the font differs from the last
    // label's.
    if (!m_lastTable || !(item.font == m_lastFont)) {
        m_lastFont = item.font;
        m_lastQFont = PrintFont(item.font);
        m_lastTable = &glyphTable(m_lastQFont);
    }
    const QColor color = ToQColor(item.color);
    // The pen is set only when its colour or style differs, sparing a state change for each label.
    if (painter.pen().color() != color || painter.pen().style() != Qt::SolidLine) painter.setPen(color);
    // The item's y is the top of the label; the baseline lies the font's ascent below it.
    const QPointF baseline(item.x * unitsPerMM, (item.y + m_measure.ascent(item.font)) * unitsPerMMy);
    if (drawGlyphs(item, painter, baseline, unitsPerMMy)) return;
    // The font's point size is turned into device units by the device itself.
    if (painter.font() != m_lastQFont) painter.setFont(m_lastQFont);
    painter.drawText(baseline, QString::fromUtf8(item.text));
}

void PagePainter::drawPicture(const PageItem& item, QPainter& painter, const QRectF& target) {
    if (target.isEmpty()) return;
    if (item.picture == "Kvr3root") {
        QTransform toTarget;
        toTarget.translate(target.left(), target.top());
        toTarget.scale(target.width(), target.height());
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        if (m_cubeRoot.isEmpty()) m_cubeRoot = CubeRootPath();
        painter.drawPath(toTarget.map(m_cubeRoot));
        painter.restore();
        return;
    }
    if (item.picture == "ProgramImage") {
        DrawProgramImage(painter, target);
        return;
    }
    const QString key = QString::fromStdString(item.picture);
    auto cached = m_images.find(key);
    // A picture that is not in the set, or that fails to decode, is cached as a null image, so it
    // is not tried again and draws nothing.
    if (cached == m_images.end()) {
        QImage image;
        const auto stored = m_pages.pictures.find(item.picture);
        if (stored != m_pages.pictures.end()) {
            const std::string bytes = stored->second.imageFileBytes();
            image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()));
        }
        cached = m_images.insert(key, image);
    }
    if (!cached->isNull()) painter.drawImage(target, *cached);
}

void paintPage(const PageSet& pages, const Page& page, QPainter& painter) {
    // A new PagePainter is made on each call, so no glyph or image cache outlives the page.
    PagePainter(pages).paintPage(page, painter);
}

bool PrintPageSet(const PageSet& pages, const std::vector<int>& pageNumbers, QPagedPaintDevice& device,
                  const PageProgress& progress) {
    // The page size is given in portrait, and the orientation says whether it is turned.
    const bool landscape = pages.paper.width > pages.paper.height;
    const QSizeF portrait(std::min(pages.paper.width, pages.paper.height),
                          std::max(pages.paper.width, pages.paper.height));
    // The pages carry their margins: the device gets none of its own.
    device.setPageLayout(QPageLayout(QPageSize(portrait, QPageSize::Millimeter),
                                     landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                                     QPageLayout::Millimeter));
    std::vector<int> numbers = pageNumbers;
    // An empty selection means every page, numbered from 1.
    if (numbers.empty())
        for (std::size_t i = 0; i < pages.pages.size(); ++i) numbers.push_back(static_cast<int>(i) + 1);

    QPainter painter;
    if (!painter.begin(&device)) return false;
    PagePainter pagePainter(pages);
    bool first = true;
    int done = 0;
    for (const int number : numbers) {
        ++done;
        // Numbers outside the set are skipped but still counted in the progress.
        if (number < 1 || number > static_cast<int>(pages.pages.size())) continue;
        // A new page is started before each page except the first.
        if (!first && !device.newPage()) return false;
        first = false;
        pagePainter.paintPage(pages.pages[static_cast<std::size_t>(number) - 1], painter);
        // When progress returns false, the job is cancelled.
        if (progress && !progress(done, static_cast<int>(numbers.size()))) {
            // A printer drops the job instead of printing the pages done so far.
            if (auto* printer = dynamic_cast<QPrinter*>(&device)) printer->abort();
            painter.end();
            return false;
        }
    }
    if (!painter.end()) return false;
    // A printer writing into a PDF file: the file opens as the program's own PDFs do.
    if (const auto* printer = dynamic_cast<const QPrinter*>(&device)) AddPdfViewerSettings(*printer);
    return true;
}

}  // namespace report
