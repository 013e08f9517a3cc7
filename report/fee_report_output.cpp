/*
 * Prepares a TReport and its composer for the fee report: the header, footer and document texts,
 * the composer's lines and the report's single entry.
 */
#include "report/fee_report_output.h"

#include "common/cp1253.h"
#include "report/program_computation_unit.h"
#include "report/report.h"

namespace report {
namespace {

constexpr std::size_t kMaxProjectTitle = 100;
constexpr std::size_t kMaxHeaderTitle = 108;

}  // namespace

std::string FeeReportHeaderTitle(std::string_view projectTitle) {
    if (projectTitle.empty()) return {};
    const std::string title = common::Cp("ΑΜΟΙΒΕΣ ") + std::string(projectTitle.substr(0, kMaxProjectTitle));
    // With the 8-byte cp1253 prefix, a title cut to 100 bytes fills the 108 exactly. Both cuts
    // count bytes.
    return title.substr(0, kMaxHeaderTitle);
}

void SetUpFeeReport(TReport& report, TProgramComputationUnit& composer, const std::vector<std::string>& reportLines,
                    const std::string& headerTitle, const std::string& projectFileName, const DocumentInfo& document) {
    report.TopProject.text = headerTitle.substr(0, TReportPart::kMaxTextBytes);
    report.SetReportFileName(projectFileName);
    report.setDocument(document);
    report.TopTitle.visible = false;

    composer.ClearRepStringsforNewStart();
    composer.StartReport();
    composer.QRLabelRedifRed = report.PrintErrorRed;
    // The composer lays out its lines in the width between the side margins: paper 210, left 25
    // and right 15 give 170.
    composer.QReportpageWidthMM = report.PageWidthMM - report.LeftMarginMM - report.RightMarginMM;
    composer.ClearRepStringsforNewStart();
    composer.StartReport();
    composer.AddReportLines(reportLines, 0);

    // The entries are cleared first, so the report ends with exactly one entry, which is given the
    // composer's address.
    report.ClearEntries();
    report.AddEntry(kFeeReportEntry, "TReporComputations0", 1, 1, &composer, "TProgramComputationUnit");
}

}  // namespace report
