#pragma once
// What the report's outputs need of the program around them: a preview window that
// shows prepared pages, a printer that prints them, and the rest of the desktop
// (text measurement, the clock, the wait window, the printer-problem warning). The
// program gives the Qt implementations; tests give scripted ones.
#include <string>

#include "report/document_info.h"
#include "report/graphic_values.h"
#include "report/page.h"
#include "report/report_page.h"

namespace report {

class TextMeasure;

struct PreviewRequest {
    std::string entryName;       // cp1253
    bool exportButtons = false;  // the PDF and Word export commands are offered
    TPreviewType previewType = TPreviewType::rpQR;
    bool showThumbnails = true;
    // Two-sided printing of what the preview prints, as in PrintRequest.
    bool duplex = false;
    int extendedDuplex = 0;
    int width = 0;  // pixels; in: the size to open at, out: the size it closed at
    int height = 0;
    std::string documentFile;  // cp1253: the project file the report is of; names saved exports
    bool archivalPdf = false;  // the PDF export writes PDF/A (the report setup's export option)
    DocumentInfo document;     // the properties of the exported documents
};

class PreviewPresenter {
public:
    virtual ~PreviewPresenter() = default;
    // Shows the pages until the user closes the preview; false when it cannot.
    virtual bool showPreview(const PageSet& pages, PreviewRequest& request) = 0;
};

struct PrintRequest {
    std::string title;  // cp1253: the print job's name
    int copies = 1;
    bool duplex = false;     // two-sided
    int extendedDuplex = 0;  // 2: bound at the long edge, 3: at the short edge; else the printer's choice
    int firstPage = 0;       // 0: from the first page
    int lastPage = 0;        // 0: to the last page
};

class PrinterOutput {
public:
    virtual ~PrinterOutput() = default;
    // The current printer's default paper, in portrait; A4 when there is no printer.
    virtual PaperSize defaultPaper() const = 0;
    // The printer's current font: the report's text font until a report setup changes it.
    virtual FontRecord currentFont() const = 0;
    // Prints the pages on the current printer, honouring its first and last page;
    // false when there is no printer or printing failed.
    virtual bool printPages(const PageSet& pages, const PrintRequest& request) = 0;
};

class ReportOutputEnvironment {
public:
    virtual ~ReportOutputEnvironment() = default;
    virtual TextMeasure& measure() = 0;
    virtual PrintDateTime now() = 0;
    // The wait window with its text (UTF-8) and the hourglass cursor, then back.
    virtual void showWait(const std::string& text) = 0;
    virtual void hideWait() = 0;
    virtual void setBusyCursor(bool busy) = 0;
    // The one printer-problem warning.
    virtual void ShowPrintProblem() = 0;
};

// The wait window's text for an entry (UTF-8).
std::string WaitWindowText(const std::string& entryName);

}  // namespace report
