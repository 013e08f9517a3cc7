#pragma once
// Flows a chain of report bands onto pages, with a header band and a footer band
// on every page. A pure function of its inputs: the same bands, frame, counter
// and date give the same pages.
#include <string>
#include <vector>

#include "report/band.h"
#include "report/page.h"
#include "report/page_frame.h"

namespace report {

// What a header or footer element shows besides its own text.
enum class PageField {
    None,
    PageNumberWithPrefix,  // the element's text, a blank and the page counter; nothing below 1
    PageNumber,            // the page counter alone
    PrintDate,             // the date and time of printing
};

// One element of the header or the footer band, placed from the band's top-left
// corner (the left margin).
struct BandElement {
    PageItemKind kind = PageItemKind::Text;
    double x = 0;  // millimetres
    double y = 0;
    double w = 0;  // text: measured when the page is made
    double h = 0;
    std::string text;  // cp1253; the prefix of a page number
    LabelFont font;
    Color color = kBlack;
    double pen = 0.2;
    std::string picture;
    PageField field = PageField::None;
};

struct PageBand {
    double height = 0;  // millimetres
    std::vector<BandElement> elements;
};

struct PaginationInput {
    PageFrame frame;
    PageBand header;           // printed when frame.headerOn
    PageBand footer;           // printed when frame.footerOn
    int pageCounterStart = 0;  // the first page prints as start + 1
    PrintDateTime printedAt;
};

// The frame with the header and footer bands grown to hold their texts at the
// frame's width (page_band_fit.h): what the report's text is left with.
PageFrame FittedFrame(const PaginationInput& input, TextMeasure& measure);

// The pages of the bands. A band that does not fit the rest of a page starts the
// next one; a band taller than a whole page is cut between its lines. Bands linked
// to the next print on one page with it when together they fit a page; a band with
// a page break before it starts a page unless the page holds nothing yet.
// The header and footer are fitted as FittedFrame says; that frame must have
// passed CheckPageFrame.
std::vector<Page> Paginate(const std::vector<Band>& bands, const PaginationInput& input, TextMeasure& measure);

}  // namespace report
