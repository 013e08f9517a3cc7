/*
 * Works out the page geometry: PaperOf picks the paper and turns it to the orientation, and
 * CheckPageFrame tells from a frame whether enough room is left for the text.
 */
#include "report/page_frame.h"

#include "common/report_format.h"

namespace report {

PaperSize PaperOf(TPaperType paper, TPrinterOrientation orientation, PaperSize printerDefault) {
    PaperSize size = printerDefault;
    switch (paper) {
        case TPaperType::rpA4:
            size = kA4Paper;
            break;
        case TPaperType::rpLetter:
            size = kLetterPaper;
            break;
        case TPaperType::rpLegal:
            size = kLegalPaper;
            break;
        case TPaperType::rpDefault:
        case TPaperType::rpA3:
            break;
    }
    // A printer default with no size falls back to A4.
    if (size.width <= 0 || size.height <= 0) size = kA4Paper;
    const bool wide = size.width > size.height;
    // The sides swap when the orientation and the paper's shape disagree: A4 in landscape turns
    // 210 x 297 into 297 x 210.
    if ((orientation == TPrinterOrientation::poLandscape) != wide) std::swap(size.width, size.height);
    return size;
}

std::string CheckPageFrame(const PageFrame& frame) {
    const double width = frame.contentWidth();
    const double height = frame.contentBottom() - frame.contentTop();
    // Both sides must reach kMinContentMM: A4 with 100 mm margins left and right keeps 10 mm and
    // passes.
    if (width >= kMinContentMM && height >= kMinContentMM) return {};
    return common::Format(
        "Τα περιθώρια και οι ζώνες κεφαλίδας και υποσέλιδου δεν αφήνουν χώρο για το κείμενο "
        "στη σελίδα %.0f x %.0f mm (μένουν %.0f x %.0f mm). Μικρύνετε τα περιθώρια στη ρύθμιση του τεύχους.",
        {frame.paper.width, frame.paper.height, width, height});
}

}  // namespace report
