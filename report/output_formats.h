#pragma once
// The report's output formats: the one table that knows them. Each row gives the
// format's name in the tool, its file suffix, its Greek label and file-dialog
// filter, whether it needs the laid-out pages, which page-choice dialog it asks
// with, where it is offered, and its writer. Every writer has one shape: it takes
// what it needs (the composed project, or the laid-out pages and the chosen ones),
// the options and a progress callback, and gives bytes or a clear error. The tool's
// --format, its help and error texts, the preview's save and export commands, the
// export file names and the report window's outputs all read from this table;
// adding a format is one row and one writer.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "report/page.h"
#include "report/page_choice_texts.h"
#include "report/page_progress.h"
#include "report/page_rtf.h"

namespace fees {
class TkvrPROJECT;
}

namespace report {

enum class OutputFormatId { Lines, Text, Json, Rtf, Pdf, PdfA, Pages, PageRtf, Xlsx };

// A PDF of laid-out pages.
struct PdfRequest {
    bool archival = false;  // PDF/A-1b: an archive's form (colour profile, identification in the metadata)
    std::optional<PrintDateTime> created;  // none: now
    DocumentInfo document;
};

// What draws: PDF documents and the images of pictures. The Qt implementation draws
// with the fonts that print the report; without one the page formats are not made.
class OutputDevices {
public:
    virtual ~OutputDevices() = default;
    // The PDF of the pages (1-based numbers; all when empty); false with a Greek
    // text, or with none when the progress callback stopped it.
    virtual bool pdf(const PageSet& pages, const std::vector<int>& numbers, const PdfRequest& request,
                     const PageProgress& progress, std::string& bytes, std::string& error) = 0;
    // A picture item as a JPEG image; none leaves it out.
    virtual std::optional<RtfPicture> picture(const PageSet&, const PageItem&) { return std::nullopt; }
};

struct OutputOptions {
    PageRtfLayout rtfLayout = PageRtfLayout::Blocks;
    std::optional<PrintDateTime> created;  // the document's date and time; none: now
    DocumentInfo document;                 // the properties of a PDF or RTF document
};

// What a writer may need; each uses its part.
struct OutputInput {
    const fees::TkvrPROJECT* project = nullptr;  // composed: its report lines and its fees
    const PageSet* pages = nullptr;              // the laid-out pages, for formats that need them
    std::vector<int> pageNumbers;                // the chosen pages (1-based, ascending); empty: all
    OutputOptions options;
    PageProgress progress;
    OutputDevices* devices = nullptr;  // drawing; null where there is none
};

struct OutputResult {
    std::string bytes;
    std::string error;       // Greek, UTF-8; empty when written or stopped by the user
    bool cancelled = false;  // the progress callback stopped it
    bool ok() const { return error.empty() && !cancelled; }
};

using OutputWriter = OutputResult (*)(const OutputInput& input);

// Where a format is offered besides the tool (every format is a --format of the tool).
enum OutputPlace : unsigned {
    kOfferedInPreview = 1u << 0,       // the page preview's save command (and its export, with a page choice)
    kOfferedInReportWindow = 1u << 1,  // the report window's "Αποθήκευση ως"
};

struct OutputFormat {
    OutputFormatId id;
    std::string_view toolName;                 // --format NAME
    std::string_view suffix;                   // ".pdf", lower case
    std::string_view label;                    // Greek, UTF-8: what it is, for menus and help
    std::string_view filter;                   // file-dialog filter: "PDF (*.pdf)"
    bool needsPages;                           // written from the laid-out pages (--pages and --date apply)
    bool binary;                               // bytes for a file, not for a terminal: the tool needs -o
    bool rtfLayout;                            // takes the RTF layout (blocks or edit)
    std::optional<PageChoiceKind> pageChoice;  // the dialog that asks for pages before exporting
    unsigned places;                           // OutputPlace bits
    OutputWriter write;
};

// Every format, in the order the tool's help lists them.
std::span<const OutputFormat> OutputFormats();
const OutputFormat& OutputFormatOf(OutputFormatId id);
// The format of a tool name; null when there is none.
const OutputFormat* FindOutputFormat(std::string_view toolName);
// The format whose suffix a file name ends with (case ignored), among those offered in place; null when none.
const OutputFormat* FormatOfFileName(std::string_view fileName, unsigned place);
// "lines, text, ... ή xlsx": the tool names of the formats that pass, for help and error texts.
std::string ToolNames(bool (*pass)(const OutputFormat&) = nullptr);
// The file-dialog filters of the formats offered in a place, joined with ";;".
std::string DialogFilters(unsigned place);

// Writes the format: the one road every caller takes.
OutputResult WriteOutput(const OutputFormat& format, const OutputInput& input);

}  // namespace report
