#pragma once
// THFSettings: the small live layout of a page header or footer band in the
// setup dialogs. It draws a collection of items (a picture, a line, captions)
// at pixel positions; Scale and the offsets transform them as
// round((value + offset) x Scale). A mouse release over an item reports it.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

namespace report_ui {

class THFSettings;

enum THFBorder { hfLeft = 1, hfTop = 2, hfBottom = 4, hfRight = 8 };

class THFItem {
public:
    explicit THFItem(THFSettings* owner) : m_owner(owner) {}

    const QImage& Picture() const { return m_picture; }
    void setPicture(const QImage& picture);
    const QFont& Font() const { return m_font; }
    void setFont(const QFont& font);
    // The caption's colour, which the toolkit's font carried with it.
    const QColor& FontColor() const { return m_fontColor; }
    void setFontColor(const QColor& color);
    const QString& Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    int Left() const { return m_left; }
    void setLeft(int left);
    int Top() const { return m_top; }
    void setTop(int top);
    // Setting the width or the height ends auto size.
    int Width() const { return m_width; }
    void setWidth(int width);
    int Height() const { return m_height; }
    void setHeight(int height);
    int Borders() const { return m_borders; }
    void setBorders(int borders);
    const QPen& BorderPen() const { return m_borderPen; }
    void setBorderPen(const QPen& pen);
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool autoSize);
    bool Visible() const { return m_visible; }
    void setVisible(bool visible);
    const QColor& Color() const { return m_color; }
    void setColor(const QColor& color);

private:
    void changed();
    void fitSize();

    THFSettings* m_owner;
    QImage m_picture;
    QFont m_font;
    QColor m_fontColor = Qt::black;
    QString m_caption;
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
    int m_borders = 0;
    QPen m_borderPen;
    bool m_autoSize = true;
    bool m_visible = true;
    QColor m_color = Qt::white;
};

class THFSettings : public QWidget {
    Q_OBJECT
public:
    explicit THFSettings(QWidget* parent = nullptr);
    ~THFSettings() override;

    // The collection THFItems.
    THFItem* addItem();
    int itemCount() const { return static_cast<int>(m_items.size()); }
    THFItem* item(int index) const;

    float Scale() const { return m_scale; }
    void setScale(float scale);
    float OffsetX() const { return m_offsetX; }
    void setOffsetX(float offset);
    float OffsetY() const { return m_offsetY; }
    void setOffsetY(float offset);
    const QColor& Color() const { return m_color; }
    void setColor(const QColor& color);

    // The item's rectangle as drawn.
    QRect drawnRect(const THFItem& item) const;
    // The first visible item drawn at the point, in collection order; null for none.
    THFItem* itemAt(const QPoint& point) const;

signals:
    void itemClick(THFItem* item);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int transform(int value, float offset) const;

    std::vector<std::unique_ptr<THFItem>> m_items;
    float m_scale = 1.0f;
    float m_offsetX = 0.0f;
    float m_offsetY = 0.0f;
    QColor m_color = Qt::white;
};

}  // namespace report_ui
