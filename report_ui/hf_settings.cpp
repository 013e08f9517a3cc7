/*
 * Shows a live, scaled layout of a header or footer band and reports which part of it is clicked.
 * Each THFItem setter stores its value and calls changed(), which refits the item's size when auto
 * size is on and asks the owning THFSettings to repaint. THFSettings owns its items and maps each
 * item's pixel box through transform into a drawn rectangle. paintEvent and itemAt both use that
 * rectangle, so a click lands on what is drawn. On a mouse release, the first visible item under
 * the cursor is emitted through itemClick.
 */
#include "report_ui/hf_settings.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace report_ui {

void THFItem::setPicture(const QImage& picture) {
    m_picture = picture;
    changed();
}

void THFItem::setFont(const QFont& font) {
    m_font = font;
    changed();
}

void THFItem::setFontColor(const QColor& color) {
    m_fontColor = color;
    changed();
}

void THFItem::setCaption(const QString& caption) {
    m_caption = caption;
    changed();
}

void THFItem::setLeft(int left) {
    m_left = left;
    changed();
}

void THFItem::setTop(int top) {
    m_top = top;
    changed();
}

// Auto size is cleared before changed() runs; otherwise fitSize would overwrite the width just
// set. setHeight does the same for the height.
void THFItem::setWidth(int width) {
    m_autoSize = false;
    m_width = width;
    changed();
}

void THFItem::setHeight(int height) {
    m_autoSize = false;
    m_height = height;
    changed();
}

void THFItem::setBorders(int borders) {
    m_borders = borders;
    changed();
}

void THFItem::setBorderPen(const QPen& pen) {
    m_borderPen = pen;
    changed();
}

// Turning auto size on refits the item at once through changed(). Turning it off keeps the current
// size.
void THFItem::setAutoSize(bool autoSize) {
    m_autoSize = autoSize;
    changed();
}

void THFItem::setVisible(bool visible) {
    m_visible = visible;
    changed();
}

void THFItem::setColor(const QColor& color) {
    m_color = color;
    changed();
}

// Each dimension becomes the larger of the picture's size and the caption's extent in the unscaled
// font. For example, a 40×20 picture with a caption measuring 60×14 gives 60×20. With no caption
// the size is the picture's alone, which is 0×0 for a null image.
void THFItem::fitSize() {
    m_width = m_picture.width();
    m_height = m_picture.height();
    if (m_caption.isEmpty()) return;
    const QFontMetrics metrics(m_font);
    const QSize text = metrics.size(0, m_caption);
    m_width = std::max(m_width, text.width());
    m_height = std::max(m_height, text.height());
}

// An item with a null owner is refitted but nothing is repainted.
void THFItem::changed() {
    if (m_autoSize) fitSize();
    if (m_owner) m_owner->update();
}

THFSettings::THFSettings(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("HFSettings"));
    setAutoFillBackground(false);
}

THFSettings::~THFSettings() = default;

// The widget owns each item through a unique_ptr. When the vector grows it moves the pointers, not
// the items, so the returned pointer stays valid as long as the widget lives.
THFItem* THFSettings::addItem() {
    m_items.push_back(std::make_unique<THFItem>(this));
    update();
    return m_items.back().get();
}

// An index outside 0..itemCount()-1 gives null instead of failing.
THFItem* THFSettings::item(int index) const {
    if (index < 0 || index >= itemCount()) return nullptr;
    return m_items[static_cast<std::size_t>(index)].get();
}

void THFSettings::setScale(float scale) {
    m_scale = scale;
    update();
}

void THFSettings::setOffsetX(float offset) {
    m_offsetX = offset;
    update();
}

void THFSettings::setOffsetY(float offset) {
    m_offsetY = offset;
    update();
}

void THFSettings::setColor(const QColor& color) {
    m_color = color;
    update();
}

// For example, value 10, offset 2.5 and scale 2 give (12.5)·2 = 25. std::nearbyint rounds with the
// current rounding mode, which by default sends ties to even: 1 + 0.25 at scale 2 gives 2.5, which
// becomes 2.
int THFSettings::transform(int value, float offset) const {
    return static_cast<int>(std::nearbyint((value + offset) * m_scale));
}

// Both corners are transformed separately so that rounding never leaves gaps between neighbouring
// items. QRect's two-point form is inclusive, hence the −1. An item 50 wide at left 0 and scale 1
// covers pixels 0..49. A zero width gives an empty rectangle, which contains no point.
QRect THFSettings::drawnRect(const THFItem& item) const {
    const int left = transform(item.Left(), m_offsetX);
    const int top = transform(item.Top(), m_offsetY);
    const int right = transform(item.Left() + item.Width(), m_offsetX);
    const int bottom = transform(item.Top() + item.Height(), m_offsetY);
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

THFItem* THFSettings::itemAt(const QPoint& point) const {
    for (const auto& item : m_items)
        if (item->Visible() && drawnRect(*item).contains(point)) return item.get();
    return nullptr;
}

// Items are drawn in collection order, so later ones cover earlier ones. Each visible item gets,
// in turn, its fill colour, its picture stretched to the rectangle, its caption and its borders.
void THFSettings::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), m_color);
    for (const auto& item : m_items) {
        if (!item->Visible()) continue;
        const QRect r = drawnRect(*item);
        painter.fillRect(r, item->Color());
        if (!item->Picture().isNull()) painter.drawImage(r, item->Picture());
        if (!item->Caption().isEmpty()) {
            QFont font = item->Font();
            // A pixel-sized font scales its pixel size, and a point-sized one its point size
            // rounded to a whole point. For example, 10 pt at scale 0.5 becomes 5 pt. The minimum
            // of 1 keeps a drawable font at tiny scales.
            if (font.pixelSize() > 0)
                font.setPixelSize(std::max(1, static_cast<int>(std::nearbyint(font.pixelSize() * m_scale))));
            else if (font.pointSizeF() > 0)
                font.setPointSize(std::max(1, static_cast<int>(std::nearbyint(font.pointSizeF() * m_scale))));
            painter.setFont(font);
            painter.setPen(item->FontColor());
            // drawText at a point places the baseline there, so the ascent is added to put the top
            // of the text at the rectangle's top.
            painter.drawText(r.topLeft() + QPoint(0, QFontMetrics(font).ascent()), item->Caption());
        }
        if (item->Borders() != 0) {
            painter.setPen(item->BorderPen());
            // The pen's own width sits inside the rectangle, as the line of a printed band does.
            const int inset = item->BorderPen().width() / 2;
            const QRect b = r.adjusted(inset, inset, -inset, -inset);
            // Borders is a bit set of THFBorder values, so any combination of the four sides can
            // be drawn.
            if (item->Borders() & hfLeft) painter.drawLine(b.topLeft(), b.bottomLeft());
            if (item->Borders() & hfRight) painter.drawLine(b.topRight(), b.bottomRight());
            if (item->Borders() & hfTop) painter.drawLine(b.topLeft(), b.topRight());
            if (item->Borders() & hfBottom) painter.drawLine(b.bottomLeft(), b.bottomRight());
        }
    }
}

void THFSettings::mouseReleaseEvent(QMouseEvent* event) {
    // The base handler runs first, then the release point is tested against the drawn rectangles.
    QWidget::mouseReleaseEvent(event);
    if (THFItem* hit = itemAt(event->position().toPoint())) emit itemClick(hit);
}

}  // namespace report_ui
