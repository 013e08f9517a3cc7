/*
 * Exposes a part's ten properties to a property visitor under fixed keys, passing kMaxTextBytes as
 * the limit for the text.
 */
#include "report/report_part.h"

#include "report/property_visitor.h"

namespace report {

void TReportPart::visitProperties(PropertyVisitor& v) {
    v.boolean("visible", visible);
    v.integer("leftMM", leftMM);
    v.integer("TopMM", TopMM);
    v.integer("BottomMM", BottomMM);
    v.integer("RightMM", RightMM);
    v.integer("LineThickness", LineThickness);
    v.font("font", font);
    v.picture("Picture", Picture);
    v.text("text", text, kMaxTextBytes);
    v.color("color", color);
}

}  // namespace report
