#pragma once
// The geometry of a printed page: the paper, its margins and the header and footer
// bands, in millimetres; and the paper sizes the page settings name.
#include <string>

#include "report/page.h"
#include "report/report_page.h"

namespace report {

// The paper of a page setting, orientation applied. "Default" and A3 print on the
// printer's default paper (given in portrait), as the page forms always did.
PaperSize PaperOf(TPaperType paper, TPrinterOrientation orientation, PaperSize printerDefault);

inline constexpr PaperSize kA4Paper{210, 297};
inline constexpr PaperSize kLetterPaper{215.9, 279.4};
inline constexpr PaperSize kLegalPaper{215.9, 355.6};

struct PageFrame {
    PaperSize paper;
    double leftMargin = 0;  // millimetres
    double rightMargin = 0;
    double topMargin = 0;
    double bottomMargin = 0;
    double headerHeight = 0;  // counts only when the header band is on
    bool headerOn = true;
    double footerHeight = 0;
    bool footerOn = true;

    double contentLeft() const { return leftMargin; }
    double contentWidth() const { return paper.width - leftMargin - rightMargin; }
    // Where the report bands start and end on every page.
    double contentTop() const { return topMargin + (headerOn ? headerHeight : 0); }
    double contentBottom() const { return paper.height - bottomMargin - (footerOn ? footerHeight : 0); }
    double footerTop() const { return contentBottom(); }
};

// The least room a page must leave for the report's text, in millimetres.
inline constexpr double kMinContentMM = 10;

// Empty when the frame leaves room for the text; otherwise why not, in Greek (UTF-8).
std::string CheckPageFrame(const PageFrame& frame);

}  // namespace report
