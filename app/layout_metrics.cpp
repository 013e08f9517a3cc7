/*
 * Turns two text measurements into the editor's pixel sizes, turns the window size into the drag
 * limits, and computes the floating panels' first places. Each fractional product is rounded half
 * to even, so 2.5 becomes 2 and 3.5 becomes 4.
 */
#include "app/layout_metrics.h"

#include <algorithm>
#include <cmath>

namespace app {

int RoundHalfEven(double x) {
    // nearbyint follows the default rounding mode, which is to nearest, ties to even.
    return static_cast<int>(std::nearbyint(x));
}

LayoutMetrics LayoutMetrics::fromTextSize(int w, int h) {
    LayoutMetrics m;
    m.LayoutW = w;
    m.LayoutW2 = 2 * w;
    m.LayoutW5 = 5 * w;
    // With w = 30: LayoutW5 is 150, LayoutW625 is 187.5, which rounds to 188, and LayoutW75 is
    // 225.
    m.LayoutW625 = RoundHalfEven(1.25 * m.LayoutW5);
    m.LayoutW75 = RoundHalfEven(1.5 * m.LayoutW5);
    m.LayoutW10 = 2 * m.LayoutW5;
    m.LayoutW15 = 3 * m.LayoutW5;
    m.LayoutH115 = RoundHalfEven(1.15 * h);
    m.LayoutH112 = RoundHalfEven(1.12 * h);
    return m;
}

DragBounds DragBounds::fromWindowSize(int width, int height) {
    DragBounds b;
    // For a window 1000 wide: DragMinX is 1 and DragMaxX is 900.
    b.DragMinX = RoundHalfEven(0.001 * width);
    b.DragMaxX = RoundHalfEven(0.9 * width);
    b.DragMinY = RoundHalfEven(0.001 * height);
    b.DragMaxY = RoundHalfEven(0.9 * height);
    return b;
}

QPoint MoveControlBy(const QRect& control, int dx, int dy, const DragBounds& bounds) {
    int left = control.left();
    int top = control.top();
    const int centreX = control.left() + control.width() / 2;
    const int centreY = control.top() + control.height() / 2;
    // A dx of 0 or more means the mouse went left or stayed. The edge is tested before the step,
    // so one step may carry the panel past DragMinX.
    if (dx >= 0) {
        if (control.left() > bounds.DragMinX) left -= dx;
    } else if (centreX < bounds.DragMaxX) {
        left -= dx;
    }
    if (dy >= 0) {
        if (centreY > bounds.DragMinY) top -= dy;
    } else if (centreY < bounds.DragMaxY) {
        top -= dy;
    }
    return QPoint(left, top);
}

FloatingPanelGeometry PlaceFloatingPanels(const LayoutMetrics& m, const EditorArea& a) {
    FloatingPanelGeometry g;
    const int half = RoundHalfEven(0.5 * a.width);
    const int reach = RoundHalfEven(0.95 * a.clientHeight);

    const int usesTop = a.tabTop + a.topBarHeight;
    // Fifty list rows plus the bottom bar, cut short so the panel ends at 95% of the client
    // height.
    const int usesHeight = std::min(reach - usesTop, 50 * m.LayoutH112 + a.usesBottomBarHeight);
    g.uses = QRect(a.left + m.LayoutW625, usesTop, std::min(half, m.LayoutW15), usesHeight);

    const int studiesTop = a.tabTop + 2 * a.topBarHeight;
    const int studiesWidth = std::min(half, m.LayoutW10);
    // The study panels sit one top bar lower; they hold 28 rows plus 28 pixels.
    const int studiesHeight = std::min(reach - studiesTop, 28 * m.LayoutH112 + 28);
    g.studies = QRect(RoundHalfEven(0.3 * a.tabWidth) + a.left + m.LayoutW625, studiesTop, studiesWidth, studiesHeight);
    // Same size and top as the studies panel, but starting at a quarter of the tab width instead
    // of 30%.
    g.useStudies =
        QRect(RoundHalfEven(0.25 * a.tabWidth) + a.left + m.LayoutW625, studiesTop, studiesWidth, studiesHeight);
    return g;
}

}  // namespace app
