#pragma once
// What the page formats of the report command need of fonts and PDF: the Qt
// implementation in cli/qt; without one those formats are not available.
#include <optional>
#include <string>
#include <vector>

#include "report/page.h"
#include "report/page_rtf.h"

namespace report {
class TextMeasure;
}

namespace cli {

class PageBackend {
public:
    virtual ~PageBackend() = default;
    // Text measurement with the fonts that print the report.
    virtual report::TextMeasure& measure() = 0;
    // The default printer's paper in portrait; A4 without a printer.
    virtual report::PaperSize defaultPaper() = 0;
    // The PDF of the pages (1-based numbers; all when empty); false with a Greek text.
    virtual bool pdf(const report::PageSet& pages, const std::vector<int>& numbers,
                     const report::PrintDateTime& created, std::string& pdf, std::string& error) = 0;
    // A picture item as a JPEG image for the page RTF; none leaves it out.
    virtual std::optional<report::RtfPicture> picture(const report::PageSet&, const report::PageItem&) {
        return std::nullopt;
    }
};

}  // namespace cli
