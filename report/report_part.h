#pragma once
// One positioned element of the page header, the footer or the cover.
#include <cstdint>
#include <string>

#include "report/graphic_values.h"

namespace report {

class PropertyVisitor;

class TReportPart {
public:
    explicit TReportPart(const FontRecord& printerFont = DefaultPrinterFont()) : font(printerFont) {}

    bool visible = false;
    std::int32_t leftMM = 0;    // left edge, millimetres from the left margin
    std::int32_t TopMM = 0;     // millimetres; what it measures depends on the part
    std::int32_t BottomMM = 0;  // bottom position or height, millimetres
    std::int32_t RightMM = 0;   // right edge or width, millimetres
    std::int32_t LineThickness = 1;
    FontRecord font;
    PictureRecord Picture;
    std::string text;        // cp1253, at most kMaxTextBytes
    TColor color = clBlack;  // of a line part

    static constexpr std::size_t kMaxTextBytes = 120;

    // Copies all ten properties, font and picture by value.
    void Assign(const TReportPart& other) { *this = other; }
    void visitProperties(PropertyVisitor& visitor);

    bool operator==(const TReportPart&) const = default;
};

}  // namespace report
