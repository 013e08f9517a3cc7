#pragma once
// The rough print of the report window: the text of the window on paper, each
// report line whole on one printed line. The window shows long lines unbroken;
// on paper a page whose widest line is wider than the page is made smaller, all its
// lines alike, until that line fits, rather than broken in two (an amount split over
// two lines can be misread); one page, one size.
#include <memory>

class QPrinter;
class QTextDocument;

namespace report_ui {

// The smallest share of its size a line is made, so that it stays readable.
inline constexpr double kSmallestLineScale = 0.3;

// A copy of the document as QTextDocument::print lays it out on the printer (its
// 2 cm margins, the printer's page), each page starting with a page break and made
// smaller as a whole where one of its blocks would reach past the text width. Print it with print(&printer). The
// printer's margins are set as print sets them.
std::unique_ptr<QTextDocument> RoughPrintDocument(const QTextDocument& text, QPrinter& printer);

}  // namespace report_ui
