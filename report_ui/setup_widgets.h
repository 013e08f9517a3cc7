#pragma once
// Small controls the report setup dialogs share: a titled group of radio
// buttons in columns, a caption label that ticks its check box, a filled shape
// that shows a colour, and the bridges between the page settings' fonts and
// colours and Qt's.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QRadioButton>
#include <QStringList>

#include "report/graphic_values.h"

class QButtonGroup;

namespace report_ui {

// A titled box of radio buttons laid out in columns, with an item index like a
// list's (-1: none). clicked is emitted for the user's own choices only.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& title, const QStringList& items, int columns, QWidget* parent);

    int itemIndex() const;
    // Selects without emitting clicked; -1 clears the selection.
    void setItemIndex(int index);
    QRadioButton* item(int index) const { return m_items.value(index); }
    int count() const { return static_cast<int>(m_items.size()); }
    void setItemTexts(const QStringList& items);

signals:
    void clicked(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutItems();

    QList<QRadioButton*> m_items;
    QButtonGroup* m_group = nullptr;
    int m_columns = 1;
};

// The text beside a check box that has none of its own; a click on it ticks the box
// as a click on the box would.
class CheckLabel : public QLabel {
    Q_OBJECT
public:
    CheckLabel(const QString& text, QCheckBox* box, QWidget* parent);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QCheckBox* m_box;
};

// A filled circle or a framed rectangle showing a colour; says when it is clicked.
class ColorShape : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Circle, Frame };
    ColorShape(Kind kind, QWidget* parent);

    const QColor& color() const { return m_color; }
    void setColor(const QColor& color);
    int penWidth() const { return m_penWidth; }
    void setPenWidth(int width);

signals:
    void leftClicked();
    void rightClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Kind m_kind;
    QColor m_color = Qt::red;
    int m_penWidth = 1;
};

// A frame that says when it is clicked.
class ClickFrame : public QFrame {
    Q_OBJECT
public:
    using QFrame::QFrame;
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// Colours of the settings (0x00BBGGRR) and Qt's; system colours show as the palette has them.
QColor ToQColor(report::TColor color);
report::TColor ToTColor(const QColor& color);

// A font of the settings as Qt draws it on the screen (name, size, style).
QFont ToQFont(const report::FontRecord& font);
// Takes name, size and style of a chosen font into a font of the settings; the
// character set stays as it was.
void TakeQFont(const QFont& chosen, report::FontRecord& font);

// The accessible name of a control that shows no text of its own: its label's text.
void NameAfter(QWidget* control, const QString& label);

}  // namespace report_ui
