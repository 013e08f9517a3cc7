/*
 * Holds the shared setup controls and the colour and font conversions. RadioGroup places its own
 * radio buttons on every resize, column by column, and reports user clicks by index through its
 * QButtonGroup. CheckLabel passes left clicks on to its check box. ColorShape and ClickFrame paint
 * or report clicks released inside them. The free functions translate the settings' 0x00BBGGRR
 * colours and font records to Qt's and back.
 */
#include "report_ui/setup_widgets.h"

#include <QApplication>
#include <QButtonGroup>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

#include "ui_common/qt_text.h"

namespace report_ui {

// Each button's id in the group is its position in items, so checkedId and idClicked speak in item
// indices. Columns below 1 become 1, so layoutItems never divides by zero.
RadioGroup::RadioGroup(const QString& title, const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(title, parent), m_group(new QButtonGroup(this)), m_columns(qMax(1, columns)) {
    setAccessibleName(title);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        m_group->addButton(button, i);
        m_items << button;
    }
    connect(m_group, &QButtonGroup::idClicked, this, &RadioGroup::clicked);
}

// checkedId gives -1 while no button is checked, the list-like "none".
int RadioGroup::itemIndex() const {
    return m_group->checkedId();
}

void RadioGroup::setItemIndex(int index) {
    // QList::value gives null for an index out of range, so -1 or any other bad index falls
    // through to clearing.
    if (QRadioButton* button = m_items.value(index)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked: clearing needs it switched off for a moment.
    m_group->setExclusive(false);
    for (QRadioButton* button : m_items) button->setChecked(false);
    m_group->setExclusive(true);
}

void RadioGroup::setItemTexts(const QStringList& items) {
    // Only existing buttons are renamed: extra texts are ignored, and buttons beyond the list keep
    // their text.
    for (int i = 0; i < items.size() && i < m_items.size(); ++i) m_items[i]->setText(items[i]);
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    layoutItems();
}

// Fills columns top to bottom. With 5 items in 2 columns, rows = (5+2-1)/2 = 3, so items 0–2 go
// left and 3–4 right. Each button is centred vertically in its row.
void RadioGroup::layoutItems() {
    if (m_items.isEmpty()) return;
    // Insets 8 on the left, 4 on the right and bottom, and the caption's text height at the top (4
    // without a title).
    const QRect area = contentsRect().adjusted(8, title().isEmpty() ? 4 : fontMetrics().height(), -4, -4);
    const int rows = (static_cast<int>(m_items.size()) + m_columns - 1) / m_columns;
    const int columnWidth = area.width() / m_columns;
    // At least 1, so rows never collapse onto one line in a very short box.
    const int rowHeight = qMax(1, area.height() / rows);
    for (int i = 0; i < m_items.size(); ++i) {
        const int column = i / rows;
        const int row = i % rows;
        const int h = m_items[i]->sizeHint().height();
        m_items[i]->setGeometry(area.x() + column * columnWidth, area.y() + row * rowHeight + (rowHeight - h) / 2,
                                columnWidth, h);
    }
}

CheckLabel::CheckLabel(const QString& text, QCheckBox* box, QWidget* parent) : QLabel(text, parent), m_box(box) {
    setBuddy(box);
    NameAfter(box, text);
}

void CheckLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // Acts only on a left-button release inside the label while the box is enabled; click()
    // toggles the box and emits its signals as a user click would.
    if (event->button() == Qt::LeftButton && m_box && m_box->isEnabled() &&
        rect().contains(event->position().toPoint()))
        m_box->click();
}

ColorShape::ColorShape(Kind kind, QWidget* parent) : QWidget(parent), m_kind(kind) {}

void ColorShape::setColor(const QColor& color) {
    m_color = color;
    update();
}

void ColorShape::setPenWidth(int width) {
    m_penWidth = qMax(1, width);
    update();
}

void ColorShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_kind == Kind::Circle) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(m_color);
        painter.drawEllipse(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
        return;
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(m_color, m_penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // The pen is centred on the path, so insetting by half its width keeps the stroke inside: with
    // width 4 the rectangle shrinks by 2 on each side.
    const double half = m_penWidth / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}

void ColorShape::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    // A release outside the shape counts as a cancelled click.
    if (!rect().contains(event->position().toPoint())) return;
    if (event->button() == Qt::LeftButton) emit leftClicked();
    if (event->button() == Qt::RightButton) emit rightClicked();
}

void ClickFrame::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

QColor ToQColor(report::TColor color) {
    if ((color & report::clSystemColor) == report::clSystemColor) {
        // The few system colours a part may carry: window text and the like print dark.
        return QApplication::palette().color(QPalette::WindowText);
    }
    const auto c = static_cast<std::uint32_t>(color);
    // Red sits in the low byte: 0x00FF8000 gives red 0x00, green 0x80, blue 0xFF.
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

report::TColor ToTColor(const QColor& color) {
    const QColor rgb = color.toRgb();
    return static_cast<report::TColor>(rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16));
}

QFont ToQFont(const report::FontRecord& font) {
    QFont f(ui_common::FromCp(font.name));
    const int points = font.size();
    // A size of 0 or less keeps Qt's default point size.
    if (points > 0) f.setPointSize(points);
    f.setBold((font.style & report::fsBold) != 0);
    f.setItalic((font.style & report::fsItalic) != 0);
    f.setUnderline((font.style & report::fsUnderline) != 0);
    f.setStrikeOut((font.style & report::fsStrikeOut) != 0);
    return f;
}

void TakeQFont(const QFont& chosen, report::FontRecord& font) {
    // A pixel-sized font reports pointSize -1 and leaves the record's size as it was.
    font.name = ui_common::ToCp(chosen.family()).substr(0, report::FontRecord::kMaxNameBytes);
    if (chosen.pointSize() > 0) font.setSize(chosen.pointSize());
    std::uint8_t style = 0;
    if (chosen.bold()) style |= report::fsBold;
    if (chosen.italic()) style |= report::fsItalic;
    if (chosen.underline()) style |= report::fsUnderline;
    if (chosen.strikeOut()) style |= report::fsStrikeOut;
    // The style is rebuilt from the four flags alone, so any other bits the record held are
    // cleared.
    font.style = style;
}

void NameAfter(QWidget* control, const QString& label) {
    if (!control) return;
    QString name = label;
    // Line breaks become spaces and simplified collapses runs of whitespace, so a two-line caption
    // reads as one name.
    name.replace(QLatin1Char('\n'), QLatin1Char(' '));
    control->setAccessibleName(name.simplified());
}

}  // namespace report_ui
