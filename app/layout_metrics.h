#pragma once
// Sizes of the building editor taken from the window's font, the bounds within which
// the floating panels may be dragged, and where those panels start. Pixels throughout.
#include <QPoint>
#include <QRect>

namespace app {

// Nearest integer, halves to the even neighbour (the rounding of every window size).
int RoundHalfEven(double x);

struct LayoutMetrics {
    int LayoutW = 0;
    int LayoutW2 = 0;
    int LayoutW5 = 0;
    int LayoutW625 = 0;
    int LayoutW75 = 0;
    int LayoutW10 = 0;
    int LayoutW15 = 0;
    int LayoutH115 = 0;
    int LayoutH112 = 0;

    // w: the width of "OOOO" in the window's font; h: the height of "|".
    static LayoutMetrics fromTextSize(int w, int h);
};

struct DragBounds {
    int DragMinX = 0;
    int DragMaxX = 0;
    int DragMinY = 0;
    int DragMaxY = 0;

    static DragBounds fromWindowSize(int width, int height);
};

// The top-left corner of a floating panel after a drag step of (dx, dy), the mouse
// having moved by (-dx, -dy). Moving left is allowed while the left edge is right of
// DragMinX; the other three directions look at the panel's centre lines.
QPoint MoveControlBy(const QRect& control, int dx, int dy, const DragBounds& bounds);

// The starting geometry of the three floating panels of the building editor.
struct FloatingPanelGeometry {
    QRect uses;        // PnlKtiria
    QRect studies;     // PnlMeletes
    QRect useStudies;  // PnlMeletesXrisis
};

struct EditorArea {
    int width = 0;                // W: width of the editor area (Panel1)
    int clientHeight = 0;         // CH: its client height
    int left = 0;                 // L: its left edge
    int tabTop = 0;               // T: top of the building tabs
    int tabWidth = 0;             // K: width of the building tabs
    int topBarHeight = 0;         // H: height of the top bar
    int usesBottomBarHeight = 0;  // height of the uses panel's bottom bar
};

FloatingPanelGeometry PlaceFloatingPanels(const LayoutMetrics& m, const EditorArea& area);

}  // namespace app
