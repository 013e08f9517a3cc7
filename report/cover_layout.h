#pragma once
// The report cover: a page with a frame, two texts and a picture, placed in whole
// millimetres from the top-left corner of the cover area (the page inside its
// margins). The cover parts of the page settings carry it:
//   frame    leftMM = inset on all four sides, LineThickness, color
//   text     leftMM, TopMM = top-left corner, RightMM - leftMM = width, font, text
//   picture  leftMM, TopMM, RightMM - leftMM = width, BottomMM - TopMM = height,
//            text = the picture file's full path (the picture itself is not stored)
#include <string>
#include <string_view>

#include "report/graphic_values.h"
#include "report/report_part.h"

namespace common {
class MessageSink;
}

namespace report {

struct CoverRect {
    double left = 0;  // millimetres from the cover area's top-left corner
    double top = 0;
    double width = 0;
    double height = 0;
    bool operator==(const CoverRect&) const = default;
};

struct CoverLayout {
    CoverRect band;  // the cover area
    CoverRect frame, text1, picture, text2;
    bool operator==(const CoverLayout&) const = default;
};

// paperHeightMM, topMarginMM, bottomMarginMM: the page's own values; bandWidthMM:
// the width between the side margins.
CoverLayout LayOutCover(double paperHeightMM, double topMarginMM, double bottomMarginMM, double bandWidthMM,
                        const TReportPart& frame, const TReportPart& text1, const TReportPart& picture,
                        const TReportPart& text2);

// What the cover dialog's rows hold when the parts are read back. Numbers are the
// texts as typed; texts are cp1253.
struct CoverFrameFields {
    bool visible = false;
    std::string inset;
    int thickness = 1;
    TColor color = clBlack;
};
struct CoverTextFields {
    bool visible = false;
    std::string text;
    std::string left, top, width;
};
struct CoverPictureFields {
    bool visible = false;
    std::string left, top, width, height;
};

// Each number is read with the forgiving integer rule; a text that is no whole
// number is reported through sink (may be null) and the part keeps its value.
// Widths and heights fall back to the part's current extent.
void ReadBackCoverFrame(TReportPart& part, const CoverFrameFields& fields, common::MessageSink* sink);
void ReadBackCoverText(TReportPart& part, const CoverTextFields& fields, common::MessageSink* sink);
void ReadBackCoverPicture(TReportPart& part, const CoverPictureFields& fields, common::MessageSink* sink);

// A number field's text: right-aligned in five positions.
std::string CoverNumberText(int value);
// A text or path as a part keeps it: at most 120 bytes.
std::string PartText(std::string_view text);

}  // namespace report
