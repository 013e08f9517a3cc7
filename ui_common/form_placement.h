#pragma once
// Where a dialog goes and how its frame behaves, decided from its tag number:
// 2013 sizeable and centred on the main window, 2014 sizeable and centred on
// the screen, 1951 as designed, any other tag a fixed frame centred on the main
// window. Plain values, so the rules are tested without windows.
#include <optional>

namespace ui_common {

enum class FormBorder { None, Single, Sizeable, Dialog, ToolWindow, SizeToolWindow };

struct BorderIcons {
    bool systemMenu = true;
    bool minimize = true;
    bool maximize = true;
    bool operator==(const BorderIcons&) const = default;
};

enum class FormPosition { Designed, OwnerCenter, MainFormCenter, ScreenCenter };

struct FormFrame {
    FormBorder border = FormBorder::Sizeable;
    BorderIcons icons;
    FormPosition position = FormPosition::MainFormCenter;
    bool operator==(const FormFrame&) const = default;
};

// The frame a form of this tag gets from its designed frame. screenWidth in pixels.
FormFrame FrameForTag(int tag, const FormFrame& designed, int screenWidth);

// Whether the tag's placement goes on to the explicit position (1951 and the
// tags without a rule of their own).
bool TagTakesExplicitPosition(int tag);

struct FormPoint {
    int x = 0;
    int y = 0;
    bool operator==(const FormPoint&) const = default;
};

// The explicit position for CreateAt's left and top, or nullopt when the
// position the frame chose stands (both <= 0):
// left < 0 and top > 0: the right edge at |left|, the top at top;
// otherwise left > 0 or top > 0: left (or centred across the screen when
// left <= 0) and top (or centred down the screen when top <= 0).
std::optional<FormPoint> ExplicitPosition(int left, int top, int width, int height, int screenWidth, int screenHeight);

}  // namespace ui_common
