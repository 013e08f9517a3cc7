#include "ui_common/screen_fit.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace ui_common {
namespace {

// Pixels of an ordinary window frame, for the time before the window system tells.
constexpr QMargins kEstimatedFrame(4, 32, 4, 4);
// After showing, the window system needs a moment to report the frame.
constexpr int kFrameSettleMs = 250;

int Fit(int start, int length, int areaStart, int areaLength) {
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

bool WindowSystemDrawsFrames() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

}  // namespace

QRect FitFrameInto(const QRect& frame, const QRect& area) {
    if (area.isEmpty()) return frame;
    const int width = std::min(frame.width(), area.width());
    const int height = std::min(frame.height(), area.height());
    return {Fit(frame.x(), width, area.x(), area.width()), Fit(frame.y(), height, area.y(), area.height()), width,
            height};
}

QRect AvailableArea(const QWidget& window) {
    QScreen* screen = QGuiApplication::screenAt(window.frameGeometry().center());
    if (!screen) screen = window.screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QMargins FrameMargins(const QWidget& window) {
    if (window.windowFlags() & Qt::FramelessWindowHint) return {};
    // A shown window has what the window system told (nothing where it draws no frames).
    if (window.isVisible() && window.windowHandle()) return window.windowHandle()->frameMargins();
    return WindowSystemDrawsFrames() ? kEstimatedFrame : QMargins();
}

QSize LargestClientSize(const QWidget& window) {
    const QRect area = AvailableArea(window);
    const QMargins frame = FrameMargins(window);
    return {area.width() - frame.left() - frame.right(), area.height() - frame.top() - frame.bottom()};
}

void KeepOnScreen(QWidget& window) {
    if (!window.isWindow() || window.isMaximized() || window.isFullScreen()) return;
    const QRect area = AvailableArea(window);
    if (area.isEmpty()) return;
    const QMargins margins = FrameMargins(window);
    const QSize room = LargestClientSize(window);
    // A smallest size larger than the screen would keep the window past its edge.
    const QSize minimum = window.minimumSize();
    if (minimum.width() > room.width() || minimum.height() > room.height())
        window.setMinimumSize(std::min(minimum.width(), room.width()), std::min(minimum.height(), room.height()));

    const QRect frame(window.pos(), window.size().grownBy(margins));
    const QRect fitted = FitFrameInto(frame, area);
    if (fitted.size() != frame.size()) window.resize(fitted.size().shrunkBy(margins));
    if (fitted.topLeft() != frame.topLeft()) window.move(fitted.topLeft());
}

void KeepOnScreenWhenShown(QWidget& window) {
    KeepOnScreen(window);
    QPointer<QWidget> guard(&window);
    QTimer::singleShot(kFrameSettleMs, &window, [guard] {
        if (guard && guard->isVisible()) KeepOnScreen(*guard);
    });
}

}  // namespace ui_common
