/*
 * Puts a report's pages on a Qt printer. The default printer's paper becomes the report's default
 * paper, and the settings' two-sided option and page range become the printer's duplex mode and
 * from/to pages. printPages sets up a high-resolution printer on the default device, sets the
 * name, copies, duplex and range, then hands it to printOn. printOn reads the printer's from/to
 * pages back as a list of page numbers and paints them through PrintPageSet, so a printer set up
 * in a dialog can enter at printOn directly.
 */
#include "report/qt/qt_printer_output.h"

#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

#include "common/cp1253.h"
#include "report/page_frame.h"
#include "report/qt/page_painter.h"

namespace report {

PaperSize DefaultPrinterPaper() {
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull()) return kA4Paper;
    const QSizeF size = printer.defaultPageSize().size(QPageSize::Millimeter);
    if (size.width() <= 0 || size.height() <= 0) return kA4Paper;
    // The shorter side is the width, so a size reported in landscape still gives portrait paper;
    // for example, 297 x 210 becomes 210 x 297.
    return {std::min(size.width(), size.height()), std::max(size.width(), size.height())};
}

QPrinter::DuplexMode DuplexModeFor(bool duplex, int extendedDuplex, QPrinter::DuplexMode current) {
    if (!duplex) return current;
    switch (extendedDuplex) {
        case 2:
            return QPrinter::DuplexLongSide;
        case 3:
            return QPrinter::DuplexShortSide;
        default:
            return QPrinter::DuplexAuto;
    }
}

void ApplyDuplex(QPrinter& printer, bool duplex, int extendedDuplex) {
    const QPrinter::DuplexMode mode = DuplexModeFor(duplex, extendedDuplex, printer.duplex());
    if (mode != printer.duplex()) printer.setDuplex(mode);
}

std::vector<int> PrinterPageNumbers(int pageCount, int firstPage, int lastPage) {
    const int first = std::max(firstPage, 1);
    // A first or last page of 0 means unset. With 10 pages, 0 and 0 give 1 to 10, 3 and 20 give 3
    // to 10, and a first page past the count gives an empty list.
    const int last = lastPage > 0 ? std::min(lastPage, pageCount) : pageCount;
    std::vector<int> numbers;
    for (int p = first; p <= last; ++p) numbers.push_back(p);
    return numbers;
}

bool QtPrinterOutput::printOn(QPrinter& printer, const PageSet& pages, const PageProgress& progress) {
    if (pages.pages.empty()) return false;
    const std::vector<int> numbers =
        PrinterPageNumbers(static_cast<int>(pages.pages.size()), printer.fromPage(), printer.toPage());
    if (numbers.empty()) return false;
    // The pages carry their margins; the printer prints from the paper's corner.
    printer.setFullPage(true);
    if (!PrintPageSet(pages, numbers, printer, progress)) return false;
    return printer.printerState() != QPrinter::Error;
}

bool QtPrinterOutput::printPages(const PageSet& pages, const PrintRequest& request) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return false;
    QPrinter printer(info, QPrinter::HighResolution);
    if (!printer.isValid()) return false;
    printer.setDocName(QString::fromStdString(common::Cp1253ToUtf8(request.title)));
    printer.setCopyCount(std::max(request.copies, 1));
    ApplyDuplex(printer, request.duplex, request.extendedDuplex);
    if (request.firstPage > 0 || request.lastPage > 0) {
        const int count = static_cast<int>(pages.pages.size());
        // The range is clamped to the pages there are, and last is never below first; for example,
        // 5 pages with first 7 and last 0 give 5 to 5.
        const int first = std::clamp(request.firstPage, 1, std::max(count, 1));
        const int last = request.lastPage > 0 ? std::clamp(request.lastPage, first, std::max(count, 1)) : count;
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(first, std::max(first, last));
    }
    return printOn(printer, pages);
}

}  // namespace report
