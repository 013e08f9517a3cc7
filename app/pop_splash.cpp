/*
 * Paints the splash picture once, in the constructor, and shows it in a frameless splash window of
 * the same size, centred on the primary screen; paintEvent only copies the stored pixmap.
 * picture() fills a vertical sky gradient, draws a row of buildings with lit windows, and writes
 * the title, subtitle, regulation reference and version in the metric sans family.
 */
#include "app/pop_splash.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

#include "common/version.h"
#include "report/qt/qt_text_measure.h"

namespace app {

TPopSplash::TPopSplash() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), m_picture(picture()) {
    setObjectName(QStringLiteral("PopSplash"));
    setFixedSize(m_picture.size());
    // With no primary screen the window keeps its default position. Centring uses the full screen
    // geometry, not the available area.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

void TPopSplash::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}

QPixmap TPopSplash::picture() {
    QPixmap picture(753, 451);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 451);
    sky.setColorAt(0, QColor(28, 58, 104));
    sky.setColorAt(1, QColor(120, 160, 200));
    p.fillRect(picture.rect(), sky);

    // A row of buildings along the bottom.
    p.setPen(Qt::NoPen);
    const struct {
        int x, w, h;
        QColor c;
    } blocks[] = {{40, 90, 150, QColor(70, 90, 120)},   {140, 70, 220, QColor(90, 110, 140)},
                  {220, 120, 120, QColor(60, 80, 110)}, {350, 80, 260, QColor(100, 120, 150)},
                  {440, 110, 170, QColor(75, 95, 125)}, {560, 60, 230, QColor(95, 115, 145)},
                  {630, 90, 140, QColor(65, 85, 115)}};
    for (const auto& b : blocks) {
        p.setBrush(b.c);
        // Each block stands on the bottom edge: a height of 150 puts its roof at y = 301.
        p.drawRect(b.x, 451 - b.h, b.w, b.h);
        p.setBrush(QColor(230, 210, 140));
        // Windows are 10 × 12 rectangles placed every 26 pixels down, starting 14 below the roof,
        // while y < 440. Across, they are placed every 22 pixels while x + 12 stays inside the
        // block. For the block at x 40 and width 90, they fall at 50, 72, 94 and 116.
        for (int y = 451 - b.h + 14; y < 440; y += 26)
            for (int x = b.x + 10; x + 12 < b.x + b.w; x += 22) p.drawRect(x, y, 10, 12);
    }

    p.setPen(Qt::white);
    QFont title(report::MetricFamily(report::MetricFont::Sans), 40, QFont::Bold);
    p.setFont(title);
    p.drawText(QRect(0, 40, 753, 70), Qt::AlignCenter, QStringLiteral("KORVANE"));
    QFont subtitle(report::MetricFamily(report::MetricFont::Sans), 16, QFont::Bold);
    p.setFont(subtitle);
    p.drawText(QRect(0, 110, 753, 36), Qt::AlignCenter, QStringLiteral("ΑΜΟΙΒΕΣ ΜΕΛΕΤΩΝ ΚΤΙΡΙΑΚΩΝ ΕΡΓΩΝ"));
    QFont small(report::MetricFamily(report::MetricFont::Sans), 11);
    p.setFont(small);
    p.drawText(QRect(0, 146, 753, 24), Qt::AlignCenter, QStringLiteral("ΦΕΚ 2519/Β/20-7-2017"));
    p.drawText(QRect(0, 170, 753, 24), Qt::AlignCenter,
               QStringLiteral("Έκδοση ") + QString::fromLatin1(common::kVersionText));
    return picture;
}

}  // namespace app
