#pragma once
// The report command's page formats: the printed report laid out on pages, as JSON
// or as PDF, with the page settings of the program's folder.
#include <filesystem>
#include <optional>
#include <string>

#include "report/page.h"
#include "report/page_rtf.h"

namespace fees {
class TkvrPROJECT;
}

namespace cli {

struct CommandContext;

struct PageOutputRequest {
    bool pdf = false;  // else the pages as JSON
    bool rtf = false;  // the pages as RTF
    report::PageRtfLayout rtfLayout = report::PageRtfLayout::Blocks;
    std::string pageRange;                           // UTF-8, "1,3,5-7"; empty: every page
    std::optional<report::PrintDateTime> printedAt;  // none: now
};

// "2026-12-13 10:30", with ":SS" or a "T" between date and time if wished; false
// when the text is not such a date and time.
bool ParsePrintDate(const std::string& text, report::PrintDateTime& at);

// Lays the project's report out (as the program prints it right after start) and
// renders the request's form into output. An exit code; errors are written.
int RenderReportPages(CommandContext& context, const fees::TkvrPROJECT& project,
                      const std::filesystem::path& projectFile, const PageOutputRequest& request, std::string& output);

}  // namespace cli
