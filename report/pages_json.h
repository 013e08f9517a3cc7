#pragma once
// The laid-out pages as JSON, for scripts and tests that check the layout. The form
// is kept stable: one item a line, members always in the same order, millimetres
// rounded to hundredths.
//
// {"paper_mm": [210, 297],
//  "pages": [{"number": 1,
//             "items": [{"kind": "text", "x": 20.0, "y": 15.5, "w": 61.2, "h": 3.9, "text": "…",
//                        "font": "Courier New", "size": 9, "bold": false, "italic": false,
//                        "underline": false, "strike": false, "color": "#000000"},
//                       {"kind": "line", "x": 21.0, "y": 24.0, "w": 180.0, "h": 0.0, "color": "#000000"}]}]}
#include <string>

#include "report/page.h"

namespace report {

std::string PagesJson(const PageSet& pages);

}  // namespace report
