#pragma once
// The report's pages on the system's printer.
#include <QPrinter>
#include <vector>

#include "report/page_progress.h"
#include "report/report_output.h"

namespace report {

// The default printer's paper in portrait, millimetres; A4 when there is no printer.
PaperSize DefaultPrinterPaper();

// The report settings' two-sided printing as a printer's mode: off leaves the
// printer's own choice (current); on asks for the printer's two-sided printing,
// and the extended codes 2 and 3 for binding at the long and at the short edge.
QPrinter::DuplexMode DuplexModeFor(bool duplex, int extendedDuplex, QPrinter::DuplexMode current);
// Sets the printer to that mode.
void ApplyDuplex(QPrinter& printer, bool duplex, int extendedDuplex);

// The page numbers a printer's first and last page choose (0 for either: from the
// first or to the last page), within the pages there are.
std::vector<int> PrinterPageNumbers(int pageCount, int firstPage, int lastPage);

class QtPrinterOutput : public PrinterOutput {
public:
    explicit QtPrinterOutput(FontRecord currentFont = DefaultPrinterFont()) : m_font(std::move(currentFont)) {}

    void setCurrentFont(const FontRecord& font) { m_font = font; }

    PaperSize defaultPaper() const override { return DefaultPrinterPaper(); }
    FontRecord currentFont() const override { return m_font; }
    // On the default printer; false when there is none or it fails.
    bool printPages(const PageSet& pages, const PrintRequest& request) override;

    // On a printer the caller has set up (a print dialog's choice), from its first to
    // its last page; false when printing failed or the progress callback stopped it
    // (the job is then abandoned).
    static bool printOn(QPrinter& printer, const PageSet& pages, const PageProgress& progress = {});

private:
    FontRecord m_font;
};

}  // namespace report
