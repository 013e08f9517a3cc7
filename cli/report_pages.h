#pragma once
// The report command's page formats: the printed report laid out on pages, with
// the page settings of the program's folder.
#include <filesystem>
#include <optional>
#include <string>

#include "report/page.h"

namespace fees {
class TkvrPROJECT;
}

namespace cli {

struct CommandContext;

// "2026-12-13 10:30", with ":SS" or a "T" between date and time if wished; false
// when the text is not such a date and time.
bool ParsePrintDate(const std::string& text, report::PrintDateTime& at);

// Whether the report settings of the program's folder (korvane.PRN) close the fee
// report with its summary; without the file, or with a damaged one, they do.
bool FeeSummaryWanted(CommandContext& context);

// Lays the project's report out as the program prints it right after start, dated
// printedAt (none: now, which printedAt is then set to). An exit code; errors are written.
int LayOutReportPages(CommandContext& context, const fees::TkvrPROJECT& project,
                      const std::filesystem::path& projectFile, std::optional<report::PrintDateTime>& printedAt,
                      report::PageSet& pages);

}  // namespace cli
