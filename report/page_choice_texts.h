#pragma once
// The texts of the page-choice dialog before printing or exporting: its caption,
// the example of a page range, the two resolution lines of the print kind and the
// question before printing after the printer settings. UTF-8.
#include <string>
#include <string_view>

namespace report {

// What the dialog asks for.
enum class PageChoiceKind { Pdf = 0, Word = 1, Print = 7 };

std::string PageChoiceCaption(PageChoiceKind kind);

// The example under the range box: " 1,2,3, 2-3" for up to 3 pages, " 1,2,3, 4-7" up
// to 7, otherwise " 1,2,3,h-n " with h half of n (rounded down).
std::string PageRangeExample(int lastPage);

// The resolution lines of the print kind. reportDpi: the resolution the pages were
// made for; printerBefore: the printer's before the dialog set it to the report's;
// printerAfter: the printer's after that (the same when they were equal).
struct ResolutionLines {
    std::string info;     // always shown
    std::string warning;  // red; empty when the printer already had the report's resolution
};
ResolutionLines PrintResolutionLines(int reportDpi, int printerBefore, int printerAfter);

// "Εκτύπωση Τεύχους", the printer's name and, when a range is set, the first and last page.
std::string PrintQuestionText(std::string_view printerName, bool rangeSet, int firstPage, int lastPage);

// A page box's number: the text read as a whole number (blanks around it allowed),
// or the previous value when it is not one.
int PageNumberOr(std::string_view text, int previous);

}  // namespace report
