/*
 * Turns values the page-choice dialog already holds into its texts. Each function works from its
 * arguments alone, with common::Format filling in the numbers, so they can be called in any order.
 */
#include "report/page_choice_texts.h"

#include "common/numeric_text.h"
#include "common/report_format.h"

namespace report {

std::string PageChoiceCaption(PageChoiceKind kind) {
    switch (kind) {
        case PageChoiceKind::Pdf:
            return "Τεύχος σε αρχείο PDF";
        case PageChoiceKind::Word:
            return "Τεύχος σε αρχείο RTF";
        case PageChoiceKind::Print:
            return "Εκτύπωση Τεύχους";
    }
    // Reached only by a value outside the three kinds, which gets an empty caption.
    return {};
}

std::string PageRangeExample(int lastPage) {
    if (lastPage <= 3) return " 1,2,3, 2-3";
    if (lastPage <= 7) return " 1,2,3, 4-7";
    // For 9 pages this gives " 1,2,3,4-9 ", since 9 / 2 rounds down to 4.
    return common::Format(" 1,2,3,%d-%d ", {lastPage / 2, lastPage});
}

ResolutionLines PrintResolutionLines(int reportDpi, int printerBefore, int printerAfter) {
    ResolutionLines lines;
    lines.info = common::Format("Τεύχος έχει παραχθεί με %d dpi, ", {reportDpi});
    // Only a printer that already had the report's resolution skips the warning. printerAfter is
    // not compared, so a 600 dpi report with a printer at 300 before and 600 after still gets the
    // warning asking for 600.
    if (printerBefore == reportDpi) {
        lines.info += common::Format("Ο επιλεγμένος εκτυπωτής έχει %d dpi", {printerBefore});
        return lines;
    }
    lines.info += common::Format("Ο επιλεγμένος εκτυπωτής καθορίστηκε με %d dpi", {printerAfter});
    lines.warning = common::Format("Για εκτύπωση, καθόρισε εκτυπωτή με %d dpi", {reportDpi});
    return lines;
}

std::string PrintQuestionText(std::string_view printerName, bool rangeSet, int firstPage, int lastPage) {
    std::string text = "Εκτύπωση Τεύχους\nΕκτ/τής:" + std::string(printerName) + "\n";
    if (rangeSet) text += common::Format("πρώτη σελίδα: %d - τελευταία σελίδα: %d", {firstPage, lastPage});
    return text;
}

int PageNumberOr(std::string_view text, int previous) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return previous;
    // Blanks are cut from both ends before the whole-number read: for " 7\t" the first and last
    // non-blank are both at 1, leaving "7". An all-blank box keeps the previous value.
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    int value = 0;
    return common::TextToInteger(text, value) ? value : previous;
}

}  // namespace report
