#pragma once
// Every window of the program stays within the screen's available area (the
// screen less the desktop's panels): a window larger than the area is made
// smaller, one that reaches past it (or was remembered on a screen that is no
// longer there) is pulled back in. What is fitted is the frame, title bar and
// borders included, since that is what the user sees.
#include <QMargins>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

namespace ui_common {

// The frame rectangle moved and, where it must, shrunk so that it lies within the
// area; a frame that fits keeps its place and size.
QRect FitFrameInto(const QRect& frame, const QRect& area);

// The available area of the screen the window is on (the one under its centre,
// else the primary screen).
QRect AvailableArea(const QWidget& window);

// The window's frame margins: the window system's once it has told them, else an
// estimate of the usual title bar and borders.
QMargins FrameMargins(const QWidget& window);

// The largest client size a window can have on its screen with its frame.
QSize LargestClientSize(const QWidget& window);

// Moves and, where needed, shrinks a top-level window so that its frame lies
// within the available area of its screen; its smallest size gives way where the
// area is smaller. Maximised and full-screen windows are left to the desktop.
void KeepOnScreen(QWidget& window);

// KeepOnScreen now and again once the window system has put its frame around the
// window (it tells the frame's size only after the window is shown).
void KeepOnScreenWhenShown(QWidget& window);

}  // namespace ui_common
