/*
 * Paints the preview's toolbar icons on a 24×24 pixel grid. PreviewIcon maps each glyph to a
 * drawing routine. Most of them go through Painted, which hands an antialiased painter over a
 * transparent pixmap to a lambda. Sheet draws a white page outline before its own drawing, Badge
 * adds a coloured label band on a sheet, and Magnifier draws a lens with a label. Print and
 * PrintSetup reuse PrinterGlyph.
 */
#include "report_ui/preview_glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include "report/qt/qt_text_measure.h"
#include "report_ui/report_glyphs.h"

namespace report_ui {
namespace {

// Every coordinate in the drawings assumes this size.
constexpr int kSize = 24;  // pixels
const QColor kInk(0, 0, 128);

template <class Paint>
QIcon Painted(Paint paint) {
    // The painter is ended before the icon is made so that the pixmap holds the finished drawing.
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
    painter.end();
    return QIcon(pixmap);
}

void Triangle(QPainter& p, double x, bool left) {
    // Each triangle is 7 pixels wide and spans y 5..19, with its point at y 12. `left` makes it
    // point left.
    const QPolygonF shape =
        left ? QPolygonF({{x + 7, 5}, {x + 7, 19}, {x, 12}}) : QPolygonF({{x, 5}, {x, 19}, {x + 7, 12}});
    p.drawPolygon(shape);
}

// Arrows for the page buttons: a bar marks the first and the last page.
QIcon Arrows(bool left, bool bar) {
    return Painted([=](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        if (bar) {
            // The bar sits on the outer side: x 5..7.5 for the first page and 16.5..19 for the
            // last. In both cases the triangle takes x 8.5..15.5.
            p.drawRect(left ? QRectF(5, 5, 2.5, 14) : QRectF(16.5, 5, 2.5, 14));
            Triangle(p, left ? 8.5 : 8.5, left);
        } else {
            Triangle(p, 8.5, left);
        }
    });
}

// A sheet of paper with something drawn on it.
template <class Paint>
QIcon Sheet(Paint paint) {
    return Painted([=](QPainter& p) {
        p.setPen(QPen(Qt::darkGray, 1));
        p.setBrush(Qt::white);
        // Half-pixel coordinates make a 1-pixel antialiased pen land on whole pixels. The sheet
        // covers x 5.5..18.5.
        p.drawRect(QRectF(5.5, 2.5, 13, 19));
        paint(p);
    });
}

QIcon Magnifier(const QString& label) {
    return Painted([=](QPainter& p) {
        p.setPen(QPen(kInk, 2));
        p.setBrush(QColor(230, 240, 255));
        p.drawEllipse(QPointF(10, 10), 7, 7);
        p.drawLine(QPointF(15, 15), QPointF(21, 21));
        QFont font(report::MetricFamily(report::MetricFont::Sans));
        // Longer labels get a smaller font; "1:1" has three characters and gets 7 pixels.
        font.setPixelSize(label.size() > 1 ? 7 : 9);
        font.setBold(true);
        p.setFont(font);
        // The text box is the lens's bounding square, centre (10, 10) with radius 7, so the label
        // sits in the circle.
        p.drawText(QRectF(3, 3, 14, 14), Qt::AlignCenter, label);
    });
}

QIcon Badge(const QString& label, const QColor& colour) {
    return Sheet([=](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        // The band runs from x 2 to 22, wider than the sheet, so it sticks out on both sides at
        // the bottom.
        p.drawRect(QRectF(2, 12, 20, 9));
        QFont font(report::MetricFamily(report::MetricFont::Sans));
        font.setPixelSize(8);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRectF(2, 12, 20, 9), Qt::AlignCenter, label);
    });
}

}  // namespace

// A value outside the switch falls through to a null icon.
QIcon PreviewIcon(PreviewGlyph glyph) {
    switch (glyph) {
        case PreviewGlyph::FirstPage:
            return Arrows(true, true);
        case PreviewGlyph::PreviousPage:
            return Arrows(true, false);
        case PreviewGlyph::NextPage:
            return Arrows(false, false);
        case PreviewGlyph::LastPage:
            return Arrows(false, true);
        case PreviewGlyph::ZoomFit:
            return Sheet([](QPainter& p) {
                p.setPen(QPen(kInk, 1.5));
                // ZoomFit shows a whole page inside the sheet.
                p.drawRect(QRectF(8, 5, 7, 13));
            });
        case PreviewGlyph::ZoomToWidth:
            return Sheet([](QPainter& p) {
                p.setPen(QPen(kInk, 1.5));
                // ZoomToWidth shows a horizontal span from x 7 to 17, with end bars marking the
                // width.
                p.drawLine(QPointF(7, 12), QPointF(17, 12));
                p.drawLine(QPointF(7, 9), QPointF(7, 15));
                p.drawLine(QPointF(17, 9), QPointF(17, 15));
            });
        case PreviewGlyph::Zoom100:
            return Magnifier(QStringLiteral("1:1"));
        case PreviewGlyph::GotoPage:
            return Sheet([](QPainter& p) {
                QFont font(report::MetricFamily(report::MetricFont::Sans));
                font.setPixelSize(11);
                font.setBold(true);
                p.setFont(font);
                p.setPen(kInk);
                p.drawText(QRectF(5, 3, 14, 18), Qt::AlignCenter, QStringLiteral("#"));
            });
        case PreviewGlyph::PrintSetup:
            return Painted([](QPainter& p) {
                // PrintSetup is the printer glyph drawn over the whole pixmap, with an orange ring
                // at the lower right.
                PrinterGlyph().paint(&p, QRect(0, 0, kSize, kSize));
                p.setPen(QPen(QColor(160, 90, 0), 2));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(QPointF(18, 18), 4, 4);
            });
        case PreviewGlyph::Print:
            return PrinterGlyph();
        case PreviewGlyph::Save:
            return Painted([](QPainter& p) {
                p.setPen(QPen(kInk, 1));
                p.setBrush(QColor(70, 110, 180));
                // Save is a rounded blue body with two white panels.
                p.drawRoundedRect(QRectF(3.5, 3.5, 17, 17), 2, 2);
                p.setBrush(Qt::white);
                p.drawRect(QRectF(7, 4, 10, 6));
                p.drawRect(QRectF(7, 13, 10, 7));
            });
        case PreviewGlyph::Load:
            return Painted([](QPainter& p) {
                p.setPen(QPen(QColor(150, 110, 20), 1));
                p.setBrush(QColor(240, 200, 90));
                // Load is a folder outline whose tab rises at the upper left.
                p.drawPolygon(QPolygonF({{2, 7}, {9, 7}, {11, 9}, {21, 9}, {21, 20}, {2, 20}}));
            });
        case PreviewGlyph::Pdf:
            return Badge(QStringLiteral("PDF"), QColor(190, 20, 20));
        case PreviewGlyph::Word:
            // The Word glyph carries the label RTF.
            return Badge(QStringLiteral("RTF"), QColor(30, 70, 170));
        case PreviewGlyph::Thumbnails:
            return Painted([](QPainter& p) {
                p.setPen(QPen(Qt::darkGray, 1));
                p.setBrush(Qt::white);
                for (int row = 0; row < 2; ++row)
                    for (int col = 0; col < 2; ++col) p.drawRect(QRectF(3.5 + 10 * col, 2.5 + 10 * row, 7, 9));
            });
        case PreviewGlyph::Copy:
            return Painted([](QPainter& p) {
                p.setPen(QPen(Qt::darkGray, 1));
                p.setBrush(QColor(235, 235, 235));
                p.drawRect(QRectF(3.5, 2.5, 11, 14));
                p.setBrush(Qt::white);
                // Copy's second sheet is drawn last, so it covers the lower right of the first.
                p.drawRect(QRectF(9.5, 7.5, 11, 14));
            });
        case PreviewGlyph::Exit:
            return Painted([](QPainter& p) {
                p.setPen(QPen(QColor(170, 20, 20), 2.5));
                // Exit is two diagonals crossing at the centre (12, 12).
                p.drawLine(QPointF(6, 6), QPointF(18, 18));
                p.drawLine(QPointF(18, 6), QPointF(6, 18));
            });
    }
    return {};
}

}  // namespace report_ui
