/*
 * Turns a tag and a designed frame into the frame a form gets, and CreateAt's left and top into an
 * explicit point, using only numbers and no widgets.
 */
#include "ui_common/form_placement.h"

#include <cstdlib>

namespace ui_common {
namespace {

constexpr int kSizeableToolScreenLimit = 1100;  // pixels: narrower screens get a maximise box

}  // namespace

FormFrame FrameForTag(int tag, const FormFrame& designed, int screenWidth) {
    FormFrame frame = designed;
    switch (tag) {
        case 2013:
            frame.border = FormBorder::Sizeable;
            frame.icons = {true, false, true};
            frame.position = FormPosition::MainFormCenter;
            return frame;
        case 2014:
            frame.border = FormBorder::Sizeable;
            frame.icons = {true, true, true};
            frame.position = FormPosition::ScreenCenter;
            return frame;
        case 1951:
            return frame;
        default:
            break;
    }
    // For tags without a rule, a sizeable design becomes fixed with only a system menu, and a tool
    // window becomes sizeable; other borders keep their designed icons.
    if (designed.border == FormBorder::Sizeable) {
        frame.border = FormBorder::Single;
        frame.icons = {true, false, false};
    } else if (designed.border == FormBorder::ToolWindow) {
        frame.border = FormBorder::Sizeable;
        // The maximise box appears only below 1100 pixels: a 1024-wide screen gets one, a
        // 1280-wide screen does not.
        frame.icons = {true, false, screenWidth < kSizeableToolScreenLimit};
    }
    frame.position = FormPosition::MainFormCenter;
    return frame;
}

bool TagTakesExplicitPosition(int tag) {
    // 2013 and 2014 are placed by their frame rule alone.
    return tag != 2013 && tag != 2014;
}

std::optional<FormPoint> ExplicitPosition(int left, int top, int width, int height, int screenWidth, int screenHeight) {
    // With left -300, top 50 and width 200, x = |300 - 200| = 100, so the right edge lands at 300.
    if (left < 0 && top > 0) return FormPoint{std::abs(std::abs(left) - width), top};
    if (left > 0 || top > 0) {
        // Integer division truncates toward zero, as the placement rule wants.
        return FormPoint{left > 0 ? left : (screenWidth - width) / 2, top > 0 ? top : (screenHeight - height) / 2};
    }
    return std::nullopt;
}

}  // namespace ui_common
