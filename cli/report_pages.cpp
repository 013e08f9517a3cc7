/*
 * Supports the report command's page formats. ParsePrintDate reads the --date text, and
 * FeeSummaryWanted reads one setting of the program folder's .PRN file. LayOutReportPages sets up
 * the fee report as the main window does and lays its pages into a PageSet with the page backend's
 * fonts and paper.
 */
#include "cli/report_pages.h"

#include <chrono>
#include <ctime>
#include <ostream>
#include <regex>
#include <system_error>

#include "cli/cli.h"
#include "cli/command.h"
#include "cli/page_backend.h"
#include "common/cp1253.h"
#include "common/ini_store.h"
#include "common/message_sink.h"
#include "common/platform.h"
#include "common/utf8_path.h"
#include "fees/project.h"
#include "report/fee_report_output.h"
#include "report/page_forms.h"
#include "report/print_utilities.h"
#include "report/program_computation_unit.h"
#include "report/report.h"
#include "report/setup_options.h"

namespace cli {
namespace {

report::PrintDateTime Now() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    const std::tm local = common::platform::LocalTime(now);
    // std::tm counts years from 1900 and months from 0; the result uses the calendar year and a
    // month of 1..12.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

bool LeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

}  // namespace

bool ParsePrintDate(const std::string& text, report::PrintDateTime& at) {
    // Accepts a four-digit year, then two-digit month, day, hour and minute, with a space or T
    // between date and time and optional seconds; the whole text must match.
    static const std::regex form(R"((\d{4})-(\d{2})-(\d{2})[ T](\d{2}):(\d{2})(?::(\d{2}))?)");
    std::smatch m;
    if (!std::regex_match(text, m, form)) return false;
    report::PrintDateTime d{std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]),
                            std::stoi(m[4]), std::stoi(m[5]), m[6].matched ? std::stoi(m[6]) : 0};
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (d.year < 1 || d.month < 1 || d.month > 12) return false;
    // February gets 29 days in leap years: years divisible by 4 except centuries, where a century
    // year is leap only when divisible by 400.
    const int days = kDays[d.month - 1] + (d.month == 2 && LeapYear(d.year) ? 1 : 0);
    if (d.day < 1 || d.day > days || d.hour > 23 || d.minute > 59 || d.second > 59) return false;
    // at changes only when the text is valid.
    at = d;
    return true;
}

bool FeeSummaryWanted(CommandContext& context) {
    const common::ProgramFolder folder = context.programFolder();
    // A throwaway report object only to read the settings; messages from loading are collected and
    // ignored.
    const common::IniStore ini(folder);
    common::CollectingSink sink;
    report::TReport report(sink, ini);
    report.LoadSettings(folder.pathWithExtension(".PRN"));
    return report::FeeSummaryWanted(report.RepInt5);
}

int LayOutReportPages(CommandContext& context, const fees::TkvrPROJECT& project,
                      const std::filesystem::path& projectFile, std::optional<report::PrintDateTime>& printedAt,
                      report::PageSet& pages) {
    // Builds without a page backend cannot lay out pages and fail here with an error.
    if (!context.pageBackend) {
        return PrintError(context, "αυτή η έκδοση του εργαλείου δεν έχει γραμματοσειρές για σελίδες και PDF");
    }
    const common::ProgramFolder folder = context.programFolder();
    const common::IniStore ini(folder);
    common::CollectingSink sink;
    report::TReport report(sink, ini);
    report.LoadSettings(folder.pathWithExtension(".PRN"));
    // Any error message from loading the settings ends the command with that message; other
    // messages are ignored.
    for (const common::CollectingSink::Message& message : sink.messages()) {
        if (message.kind == common::MessageKind::Error) return PrintError(context, message.text);
    }
    // As the main window starts: the preview type fixed, the margins in force.
    report.PreviewType = report::TPreviewType::rpQR;
    report::ApplyStartMargins(report);

    std::error_code ec;
    // The report is given the absolute path of the project file, converted to the Greek code page,
    // or the path as given when making it absolute fails.
    const std::filesystem::path fullName = std::filesystem::absolute(projectFile, ec);
    report::TProgramComputationUnit composer(sink);
    report::SetUpFeeReport(report, composer, project.ReportLines, report::FeeReportHeaderTitle(project.Title.text()),
                           common::Utf8ToCp1253(common::PathToUtf8(ec ? projectFile : fullName)),
                           report::FeeReportDocumentInfo(project));

    report::PageFormEnvironment environment;
    environment.measure = &context.pageBackend->measure();
    // The printer's font is the report's font of the settings (its size from FontSize123).
    environment.printerFont = report.Font;
    environment.printerPaper = context.pageBackend->defaultPaper();
    // When the caller gives no time, now is used and stored back into printedAt.
    if (!printedAt) printedAt = Now();
    environment.printedAt = *printedAt;

    std::string error;
    if (!report.prepareEntry(report.FindEntry(report::kFeeReportEntry), environment, pages, error))
        return PrintError(context, error);
    return kExitOk;
}

}  // namespace cli
