/*
 * Paints the report window's tool-bar icons and the hand picture at run time with QPainter. Each
 * public function passes a drawing lambda to Painted, which creates a transparent, antialiased
 * pixmap of the given size and runs the lambda on it. The document glyphs share Page, and the two
 * panel glyphs share Arrow. Coordinates are pixels of the glyph's own pixmap, which is kGlyph
 * square unless a smaller size is given.
 */
#include "report_ui/report_glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace report_ui {
namespace {

constexpr int kGlyph = 24;  // pixels

template <class Paint>
QPixmap Painted(int width, int height, Paint paint) {
    QPixmap pixmap(width, height);
    // A new QPixmap's contents are undefined, so it is filled transparent first; only the drawn
    // shapes show in the icon.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
    return pixmap;
}

// A page with a folded corner, the common ground of the document glyphs.
void Page(QPainter& p, const QColor& paper) {
    // The outline runs clockwise with the top-right corner cut from (15,2) to (20,7); the polyline
    // below draws the fold over that cut.
    QPolygonF page({{5, 2}, {15, 2}, {20, 7}, {20, 22}, {5, 22}});
    p.setPen(QPen(Qt::darkGray, 1));
    p.setBrush(paper);
    p.drawPolygon(page);
    p.drawPolyline(QPolygonF({{15, 2}, {15, 7}, {20, 7}}));
}

QIcon Arrow(bool up) {
    // A 16-pixel filled triangle with no outline, spanning x 3 to 13 around x 8. Up has its apex
    // at y 4 above a base at y 11; down has its apex at y 12 below a base at y 5.
    return QIcon(Painted(16, 16, [up](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 128));
        const QPolygonF triangle = up ? QPolygonF({{3, 11}, {13, 11}, {8, 4}}) : QPolygonF({{3, 5}, {13, 5}, {8, 12}});
        p.drawPolygon(triangle);
    }));
}

}  // namespace

QIcon PrinterGlyph() {
    return QIcon(Painted(kGlyph, kGlyph, [](QPainter& p) {
        p.setPen(QPen(Qt::darkGray, 1));
        p.setBrush(Qt::white);
        // Later shapes cover earlier ones: the paper going in is drawn before the body, and the
        // paper coming out (y 15 to 22) is drawn over the body's lower edge (y 9 to 18).
        p.drawRect(QRectF(7, 2, 10, 8));  // paper in
        p.setBrush(QColor(170, 170, 170));
        p.drawRoundedRect(QRectF(2, 9, 20, 9), 2, 2);  // body
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6, 15, 12, 7));  // paper out
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(QPointF(8, 18), QPointF(16, 18));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 160, 0));
        p.drawEllipse(QPointF(19, 12), 1.2, 1.2);
    }));
}

QIcon WordGlyph() {
    return QIcon(Painted(kGlyph, kGlyph, [](QPainter& p) {
        Page(p, Qt::white);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(12);
        font.setBold(true);
        p.setFont(font);
        p.setPen(QColor(0, 0, 160));
        p.drawText(QRectF(5, 8, 15, 14), Qt::AlignCenter, QStringLiteral("W"));
    }));
}

QIcon ReportBookGlyph() {
    return QIcon(Painted(kGlyph, kGlyph, [](QPainter& p) {
        p.setPen(QPen(Qt::darkGray, 1));
        p.setBrush(QColor(235, 235, 235));
        // Drawn before Page so that the page covers most of it, leaving a grey strip above and to
        // the right as the pages behind.
        p.drawRect(QRectF(8, 1, 13, 17));  // the pages behind
        Page(p, Qt::white);
        p.setPen(QPen(Qt::gray, 1));
        // y takes 10, 13, 16 and 19: four text lines on the page.
        for (int y = 10; y <= 19; y += 3) p.drawLine(QPointF(7, y), QPointF(18, y));
    }));
}

QIcon PanelOpenGlyph() {
    return Arrow(true);
}

QIcon PanelCloseGlyph() {
    return Arrow(false);
}

QIcon PanelExitGlyph() {
    return QIcon(Painted(12, 12, [](QPainter& p) {
        p.setPen(QPen(Qt::black, 1.6));
        p.drawLine(QPointF(2.5, 2.5), QPointF(9.5, 9.5));
        p.drawLine(QPointF(9.5, 2.5), QPointF(2.5, 9.5));
    }));
}

QPixmap HandPicture() {
    return Painted(kGlyph, kGlyph, [](QPainter& p) {
        QPainterPath hand;
        hand.addRoundedRect(QRectF(2, 9, 11, 10), 3, 3);       // palm
        hand.addRoundedRect(QRectF(9, 9, 13, 3.5), 1.7, 1.7);  // pointing finger
        hand.addRoundedRect(QRectF(9, 12.5, 5, 3), 1.5, 1.5);  // folded fingers
        hand.addRoundedRect(QRectF(9, 15.5, 4.5, 3), 1.5, 1.5);
        // WindingFill and simplified() merge the overlapping rounded rectangles into one outline,
        // so the pen draws only the hand's outer edge and not the seams between palm and fingers.
        hand.setFillRule(Qt::WindingFill);
        p.setPen(QPen(QColor(120, 80, 40), 1));
        p.setBrush(QColor(255, 220, 170));
        p.drawPath(hand.simplified());
    });
}

}  // namespace report_ui
