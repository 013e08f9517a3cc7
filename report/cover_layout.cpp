/*
 * Turns the cover parts of the page settings into millimetre rectangles for drawing, and writes
 * the cover dialog's typed rows back into those parts. LayOutCover only reads the parts. The
 * read-back functions change them in place and use each part's current extents as the fallback for
 * any width or height that does not parse.
 */
#include "report/cover_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "common/numeric_text.h"

namespace report {
namespace {

// Typed numbers may be anything a 32-bit integer holds; their sum must not overflow.
std::int32_t Sum(std::int64_t a, std::int64_t b) {
    // The sum is formed in 64 bits and clamped, so RightMM at INT32_MAX with leftMM -10 gives
    // INT32_MAX instead of wrapping.
    const std::int64_t s = a + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(s, INT32_MIN, INT32_MAX));
}

}  // namespace

CoverLayout LayOutCover(double paperHeightMM, double topMarginMM, double bottomMarginMM, double bandWidthMM,
                        const TReportPart& frame, const TReportPart& text1, const TReportPart& picture,
                        const TReportPart& text2) {
    CoverLayout c;
    // The band's height is what the margins leave: paper 297, top 20 and bottom 15 give 262.
    c.band = {0, 0, bandWidthMM, paperHeightMM - topMarginMM - bottomMarginMM};
    const double inset = frame.leftMM;
    // frame.leftMM insets all four sides: a 170 by 262 band with inset 5 gives a 160 by 252 frame
    // at (5, 5).
    c.frame = {inset, inset, c.band.width - 2 * inset, c.band.height - 2 * inset};
    // A text runs from its corner down to the frame's height, so TopMM 40 in a 252-high frame
    // gives 212. fabs keeps the width positive when the right edge lies left of the left one.
    const auto textRect = [&c](const TReportPart& t) {
        return CoverRect{static_cast<double>(t.leftMM), static_cast<double>(t.TopMM),
                         std::fabs(static_cast<double>(t.RightMM) - t.leftMM), std::fabs(c.frame.height - t.TopMM)};
    };
    c.text1 = textRect(text1);
    c.text2 = textRect(text2);
    c.picture = {static_cast<double>(picture.leftMM), static_cast<double>(picture.TopMM),
                 std::fabs(static_cast<double>(picture.RightMM) - picture.leftMM),
                 std::fabs(static_cast<double>(picture.BottomMM) - picture.TopMM)};
    return c;
}

void ReadBackCoverFrame(TReportPart& part, const CoverFrameFields& fields, common::MessageSink* sink) {
    part.visible = fields.visible;
    part.leftMM = common::ParseIntegerWarn(part.leftMM, fields.inset, sink);
    part.color = fields.color;
    part.LineThickness = fields.thickness;
}

void ReadBackCoverText(TReportPart& part, const CoverTextFields& fields, common::MessageSink* sink) {
    // The old width is taken before leftMM changes, so a moved text keeps its width: left 10,
    // right 60, typed left "20" and an unreadable width give right 70.
    const std::int32_t width = Sum(part.RightMM, -static_cast<std::int64_t>(part.leftMM));
    part.visible = fields.visible;
    part.text = PartText(fields.text);
    part.leftMM = common::ParseIntegerWarn(part.leftMM, fields.left, sink);
    part.TopMM = common::ParseIntegerWarn(part.TopMM, fields.top, sink);
    part.RightMM = Sum(common::ParseIntegerWarn(width, fields.width, sink), part.leftMM);
}

void ReadBackCoverPicture(TReportPart& part, const CoverPictureFields& fields, common::MessageSink* sink) {
    // Width and height are saved first, as for texts, so RightMM and BottomMM follow the new
    // corner.
    const std::int32_t width = Sum(part.RightMM, -static_cast<std::int64_t>(part.leftMM));
    const std::int32_t height = Sum(part.BottomMM, -static_cast<std::int64_t>(part.TopMM));
    part.visible = fields.visible;
    part.leftMM = common::ParseIntegerWarn(part.leftMM, fields.left, sink);
    part.TopMM = common::ParseIntegerWarn(part.TopMM, fields.top, sink);
    part.RightMM = Sum(common::ParseIntegerWarn(width, fields.width, sink), part.leftMM);
    part.BottomMM = Sum(common::ParseIntegerWarn(height, fields.height, sink), part.TopMM);
}

std::string CoverNumberText(int value) {
    char buffer[16];
    // %5d right-aligns in five positions, so 42 becomes "   42". Wider numbers take more
    // positions, and 16 bytes hold any int with its sign.
    std::snprintf(buffer, sizeof buffer, "%5d", value);
    return buffer;
}

std::string PartText(std::string_view text) {
    return std::string(text.substr(0, TReportPart::kMaxTextBytes));
}

}  // namespace report
