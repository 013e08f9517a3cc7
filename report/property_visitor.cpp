/*
 * Lists the stored properties of a font and of a picture to a visitor as nested objects, so that
 * writing, reading and comparing all go through the same names in the same order.
 */
#include "report/property_visitor.h"

#include <array>

namespace report {
namespace {

constexpr std::array<std::string_view, 3> kPitchNames{"fpDefault", "fpVariable", "fpFixed"};

}  // namespace

void PropertyVisitor::font(std::string_view name, FontRecord& font) {
    object(name, [&font](PropertyVisitor& v) {
        // The size is carried by the height alone.
        v.charset("Charset", font.charset);
        v.color("Color", font.color);
        v.integer("Height", font.height);
        v.text("Name", font.name, FontRecord::kMaxNameBytes);
        // The pitch is not stored when it is fpDefault.
        v.enumeration("Pitch", font.pitch, kPitchNames, std::optional(TFontPitch::fpDefault));
        v.fontStyle("Style", font.style);
    });
}

void PropertyVisitor::picture(std::string_view name, PictureRecord& picture) {
    object(name, [&picture](PropertyVisitor& v) { v.pictureData("Data", picture); });
}

}  // namespace report
