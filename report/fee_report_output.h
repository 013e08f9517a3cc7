#pragma once
// How the fee report is handed to the report's outputs: the steps the report window
// takes before each preview or print, shared with the command-line tool.
#include <string>
#include <string_view>
#include <vector>

#include "report/document_info.h"

namespace report {

class TProgramComputationUnit;
class TReport;

// The page header's project title: "ΑΜΟΙΒΕΣ " and the project's title (at most 100
// characters), 108 characters at most; empty for a project without a title. cp1253.
std::string FeeReportHeaderTitle(std::string_view projectTitle);

// The header's project part takes the title, the footer the project file's name
// (both cp1253), the chapter title is switched off; the composer is filled with the
// report lines for the page width of the settings, red text as PrintErrorRed says;
// and the report's one entry becomes "REPORT" on the page form TReporComputations0.
// The document names the exports and the footer's office (FeeReportDocumentInfo).
void SetUpFeeReport(TReport& report, TProgramComputationUnit& composer, const std::vector<std::string>& reportLines,
                    const std::string& headerTitle, const std::string& projectFileName,
                    const DocumentInfo& document = {});

// The name of the fee report's entry.
inline constexpr std::string_view kFeeReportEntry = "REPORT";

}  // namespace report
