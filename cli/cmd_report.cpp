// korvane-report report FILE: the fee report of a project file, composed as the
// program's Compute command composes it right after opening that file, written in
// one of the output formats.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>

#include "cli/cli.h"
#include "cli/command.h"
#include "cli/options.h"
#include "cli/page_backend.h"
#include "cli/program_tables.h"
#include "cli/report_pages.h"
#include "common/files.h"
#include "common/message_sink.h"
#include "common/numeric_text.h"
#include "common/utf8_path.h"
#include "fees/project.h"
#include "fees/tables.h"
#include "report/output_formats.h"
#include "report/page_range.h"

namespace cli {
namespace {

struct ReportArguments {
    std::filesystem::path file;
    const report::OutputFormat* format = &report::OutputFormatOf(report::OutputFormatId::Lines);
    int euro = 0;
    std::optional<std::filesystem::path> output;
    std::string pages;                                                // --pages: a page range of the page formats
    std::optional<report::PrintDateTime> date;                        // --date: the date and time printed in the footer
    report::PageRtfLayout rtfLayout = report::PageRtfLayout::Blocks;  // --rtf-layout of the page RTF
};

// Fills the arguments; an error text (UTF-8) when they are not usable. Every fault
// of the arguments themselves is found here, before anything is read.
std::string ReadArguments(const std::vector<std::string>& args, ReportArguments& read) {
    ParsedArguments parsed;
    std::string error = ParseArguments(args, kReport, parsed);
    if (!error.empty()) return error;
    if (parsed.positional.empty()) return "λείπει το αρχείο του έργου";
    if (parsed.positional.size() > 1) return "ένα μόνο αρχείο έργου: " + parsed.positional[1];
    read.file = common::PathFromUtf8(parsed.positional.front());
    if (const auto name = parsed.value("--format")) {
        read.format = report::FindOutputFormat(*name);
        if (!read.format) return "άγνωστη μορφή: " + *name + " (" + report::ToolNames() + ")";
    }
    error = FormatMismatch(parsed, kReport, *read.format);
    if (!error.empty()) return error;
    if (const auto pages = parsed.value("--pages")) {
        if (!report::PageRangeWellFormed(*pages, error)) return error;
        read.pages = *pages;
    }
    if (const auto layout = parsed.value("--rtf-layout")) {
        if (*layout == "blocks") {
            read.rtfLayout = report::PageRtfLayout::Blocks;
        } else if (*layout == "edit") {
            read.rtfLayout = report::PageRtfLayout::Edit;
        } else {
            return "το --rtf-layout δέχεται blocks ή edit, όχι " + *layout;
        }
    }
    if (const auto date = parsed.value("--date")) {
        report::PrintDateTime at;
        if (!ParsePrintDate(*date, at)) return "η ημερομηνία του --date γράφεται ΕΕΕΕ-ΜΜ-ΗΗ ΩΩ:ΛΛ[:ΔΔ], όχι " + *date;
        read.date = at;
    }
    if (const auto euro = parsed.value("--euro")) {
        int value = -1;
        if (!common::TextToInteger(*euro, value) || value < 0 || value >= fees::kCurrencyCount)
            return "το --euro δέχεται 0 έως 3, όχι " + *euro;
        read.euro = value;
    }
    if (const auto output = parsed.value("--output")) read.output = common::PathFromUtf8(*output);
    if (read.format->binary && !read.output)
        return "η μορφή " + std::string(read.format->toolName) +
               " γράφεται μόνο σε αρχείο ή στην τυπική έξοδο: δώστε -o ΑΡΧΕΙΟ" + std::string(read.format->suffix) +
               " ή -o -";
    return {};
}

}  // namespace

int RunReport(CommandContext& context) {
    const Command& self = CommandNamed("report");
    ReportArguments args;
    const std::string error = ReadArguments(context.args, args);
    if (!error.empty()) return BadArguments(context, self, error);
    const bool toStandardOutput = !args.output || *args.output == "-";
    std::error_code ec;
    if (!toStandardOutput && std::filesystem::equivalent(args.file, *args.output, ec))
        return BadArguments(context, self, "το -o θα έσβηνε το ίδιο το αρχείο του έργου");

    // κ and μ as the program has them: a damaged κμ file is reported, never used.
    fees::RegulationTables tables;
    if (!LoadProgramKmTable(context, tables)) return kExitBadInput;

    // Opened as the main window opens a project: the title is the first name
    // text, and a project without buildings shows one empty building.
    fees::TkvrPROJECT project(tables);
    std::string message;
    if (!project.readFromFile(args.file, message)) return PrintError(context, message);
    project.Title = project.NameTexts[0];
    if (project.BuildingCount == 0) project.BuildingCount = project.AddBuilding() + 1;
    project.EuroIndex = args.euro;
    project.FeeSummary = FeeSummaryWanted(context);

    common::CollectingSink sink;
    if (!project.ComposeReport(sink))
        return PrintError(context, sink.messages().empty() ? "" : sink.messages().front().text);

    // One composition, written in the chosen format.
    report::OutputInput input;
    input.project = &project;
    input.devices = context.pageBackend;
    input.options.rtfLayout = args.rtfLayout;
    input.options.document = report::FeeReportDocumentInfo(project);
    report::PageSet pages;
    if (args.format->needsPages) {
        const int code = LayOutReportPages(context, project, args.file, args.date, pages);
        if (code != kExitOk) return code;
        // A well-formed range may still name a page this report does not have: bad input, not bad arguments.
        std::string rangeError;
        if (!report::ParsePageRange(args.pages, static_cast<int>(pages.pages.size()), input.pageNumbers, rangeError))
            return PrintError(context, rangeError);
        input.pages = &pages;
        input.options.created = args.date;
    }
    const report::OutputResult result = report::WriteOutput(*args.format, input);
    if (!result.ok()) return PrintError(context, result.error);
    const std::string& output = result.bytes;
    // A fee of 0.00 is printed as it comes out, and explained beside the report.
    for (const std::string& note : project.ZeroFeeNotes()) PrintErrorLine(context.err, note);

    if (toStandardOutput) {
        context.out << output;
        return kExitOk;
    }
    // A link is followed; a device, a pipe or a folder named by -o is refused, untouched.
    std::string reason;
    if (!common::WriteFileAtomically(*args.output, output, &reason))
        return PrintError(context, fees::WriteErrorText(*args.output, reason));
    return kExitOk;
}

}  // namespace cli
