#pragma once
// The report's pages as a PDF document: fonts embedded, text extractable, and the
// document information the program's PDF exports always carried.
#include <QByteArray>
#include <QDateTime>
#include <QString>

class QPrinter;
#include <filesystem>
#include <string>
#include <vector>

#include "report/document_info.h"
#include "report/output_formats.h"
#include "report/page.h"
#include "report/page_progress.h"

namespace report {

struct PdfDocumentInfo {
    DocumentInfo document;
    QDateTime created;  // invalid: now
    // PDF/A-1b, for archiving: an sRGB output intent, the PDF/A identification and the
    // producer in the XMP metadata, the document's identifier kept in every trailer.
    bool archival = false;
};

// The PDF of the chosen pages (1-based numbers; empty: all). False when the pages
// cannot be painted (there are none) or the progress callback stopped it.
bool RenderPdf(const PageSet& pages, const std::vector<int>& pageNumbers, const PdfDocumentInfo& info, QByteArray& pdf,
               const PageProgress& progress = {});

// RenderPdf into a file, replaced in one step; false with a Greek message (UTF-8),
// or with no message when the progress callback stopped it.
bool WritePdfFile(const PageSet& pages, const std::vector<int>& pageNumbers, const PdfDocumentInfo& info,
                  const std::filesystem::path& fileName, std::string& error, const PageProgress& progress = {});

// Adds to a PDF another writer made (the printer's PDF output) the viewer's settings
// of the program's PDFs: the window fits the page, one page at a time. An incremental
// update: what was written stays in place. False when the document's catalog cannot
// be found, or the file cannot be read or written.
bool AddPdfViewerSettings(QByteArray& pdf);
bool AddPdfViewerSettings(const QString& fileName);
// The same for what a printer has just printed, when it prints into a PDF file.
void AddPdfViewerSettings(const QPrinter& printer);

// The XMP packet with the document information, for the PDF's metadata stream.
QByteArray PdfXmpMetadata(const PdfDocumentInfo& info, const QDateTime& created);

// The report's PDF and picture images drawn with Qt, for the output formats.
class QtOutputDevices : public OutputDevices {
public:
    bool pdf(const PageSet& pages, const std::vector<int>& numbers, const PdfRequest& request,
             const PageProgress& progress, std::string& bytes, std::string& error) override;
    std::optional<RtfPicture> picture(const PageSet& pages, const PageItem& item) override;
};

}  // namespace report
