#pragma once
// The texts of a page in reading order: its text items grouped into lines, lines
// from the top, items from the left. A raised exponent belongs to the line it is
// raised from. Pictures may join the lines too (the root sign between two cells): a
// picture joins the line it shares the most height with; the line keeps its text's height.
#include <cstddef>
#include <string>
#include <vector>

#include "report/page.h"

namespace report {

struct PageTextLine {
    double top = 0;                  // millimetres: the top of the line's first item
    double bottom = 0;               // the lowest bottom of its items
    std::vector<std::size_t> items;  // indices into the page's items, left to right
};

std::vector<PageTextLine> PageTextLines(const Page& page, bool withPictures = false);

// Where each text of a line starts in the line's joined text.
struct JoinedLine {
    std::string text;                 // UTF-8
    std::vector<std::size_t> starts;  // byte offset of each item's text, in the line's order
};

// The line's texts one after the other (pictures give no text); a blank goes between two items that do not
// touch, so that words of neighbouring columns stay apart.
JoinedLine JoinLine(const Page& page, const PageTextLine& line);

}  // namespace report
