#pragma once
// What the page formats of the report command need of fonts and drawing: text
// measurement, the default paper, and the output formats' devices (PDF, pictures).
// The Qt implementation is in cli/qt; without one those formats are not available.
#include "report/output_formats.h"
#include "report/page.h"

namespace report {
class TextMeasure;
}

namespace cli {

class PageBackend : public report::OutputDevices {
public:
    // Text measurement with the fonts that print the report.
    virtual report::TextMeasure& measure() = 0;
    // The default printer's paper in portrait; A4 without a printer.
    virtual report::PaperSize defaultPaper() = 0;
};

}  // namespace cli
