#pragma once
// The page header and footer made to fit the text width: every element inside the
// band and the band inside the margins, no element over another, texts broken
// only between words. A text that does not fit its room takes more rows and the
// band grows (the report's text gets less of the page); only a word wider than
// its room is set smaller.
#include <functional>
#include <string>
#include <vector>

#include "report/paginator.h"

namespace report {

// An element of a fitted band: placed in millimetres from the band's top-left
// corner, a text in the font it prints in.
struct FittedElement {
    BandElement element;
    double room = 0;                // a text's rows end inside this width from its left
    double rowHeight = 0;           // millimetres between a text's rows
    int rowCount = 1;               // the rows the text was fitted with
    bool fixedText = true;          // the text is the same on every page: rows holds it
    bool endsAtEdge = false;        // came in from past the band's edge: its rows end at x + room
    std::vector<std::string> rows;  // cp1253
};

struct FittedBand {
    double height = 0;  // millimetres; at least the band's own
    std::vector<FittedElement> elements;
};

// How the band is fitted: rows first, or, where even that leaves the page too
// little room, the tightest size first.
enum class BandFit { MoreRows, SmallerText };

// Lays out the band for a text width (millimetres). text gives each text element's
// text as it prints on the widest page (page numbers of the most digits); blank
// texts print nothing.
FittedBand FitPageBand(const PageBand& band, double width, const std::function<std::string(const BandElement&)>& text,
                       TextMeasure& measure, BandFit fit = BandFit::MoreRows);

// The bytes of a text cut into rows no wider than room (millimetres) in the font:
// after a run of blanks (the blanks that end a row are dropped, except the text's
// own at its end) or after a path separator, never inside a word. A row may be
// wider than room when a single word is.
std::vector<std::string> WordRows(const std::string& text, const LabelFont& font, double room, TextMeasure& measure);

// The rows of a fitted text element with this page's text, each placed. A text that
// would need more room than the fitted element took is set smaller to fit it.
struct PlacedRow {
    double x = 0;  // millimetres from the band's top-left corner
    double y = 0;
    double w = 0;
    LabelFont font;
    std::string text;  // cp1253
};
std::vector<PlacedRow> PlaceRows(const FittedElement& fitted, const std::string& pageText, TextMeasure& measure);

}  // namespace report
