// korvane-report report FILE: the fee report of a project file, composed as the
// program's Compute command composes it right after opening that file.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>

#include "cli/cli.h"
#include "cli/command.h"
#include "cli/program_tables.h"
#include "cli/report_pages.h"
#include "common/cp1253.h"
#include "common/exact_decimal.h"
#include "common/files.h"
#include "common/json.h"
#include "common/message_sink.h"
#include "common/numeric_text.h"
#include "fees/project.h"
#include "fees/tables.h"
#include "report/markup.h"
#include "report/page_rtf.h"
#include "report/render_report_lines.h"

namespace cli {
namespace {

// The forms of the report; each is written from the one composition.
enum class ReportFormat { Lines, Text, Json, Rtf, Pdf, Pages, PageRtf };

struct FormatName {
    std::string_view name;
    ReportFormat format;
};
constexpr FormatName kFormats[] = {{"lines", ReportFormat::Lines},     {"text", ReportFormat::Text},
                                   {"json", ReportFormat::Json},       {"rtf", ReportFormat::Rtf},
                                   {"pdf", ReportFormat::Pdf},         {"pages", ReportFormat::Pages},
                                   {"page-rtf", ReportFormat::PageRtf}};

// The report window renders the report in this font, at size index 8 (9-point text)
// with an extra indent of 2; the RTF output is the same document.
constexpr std::string_view kRtfFont = "Courier New";
constexpr int kRtfSizeIndex = 8;
constexpr int kRtfExtraIndent = 2;

// This command's entry in the list, for its usage line.
const Command& ThisCommand() {
    for (const Command& c : Commands())
        if (std::string_view(c.name) == "report") return c;
    return Commands().front();
}

struct ReportArguments {
    std::filesystem::path file;
    ReportFormat format = ReportFormat::Lines;
    int euro = 0;
    std::optional<std::filesystem::path> output;
    std::optional<std::string> pages;                // --pages: a page range of the page formats
    std::optional<std::string> date;                 // --date: the date and time printed in the footer
    std::optional<report::PageRtfLayout> rtfLayout;  // --rtf-layout of the page RTF
};

// Fills the arguments; an error text (UTF-8) when they are not usable.
std::string ParseArguments(const std::vector<std::string>& args, ReportArguments& parsed) {
    bool haveFile = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        if (name.rfind("--", 0) == 0 && name.find('=') != std::string::npos) {
            value = name.substr(name.find('=') + 1);
            name = name.substr(0, name.find('='));
        }
        const auto takeValue = [&]() -> bool {
            if (value) return true;
            if (i + 1 >= args.size()) return false;
            value = args[++i];
            return true;
        };
        if (name == "--format") {
            if (!takeValue()) return "λείπει η μορφή μετά το --format";
            const auto known = std::find_if(std::begin(kFormats), std::end(kFormats),
                                            [&](const FormatName& f) { return *value == f.name; });
            if (known == std::end(kFormats))
                return "άγνωστη μορφή: " + *value + " (lines, text, json, rtf, pdf, pages ή page-rtf)";
            parsed.format = known->format;
        } else if (name == "--pages") {
            if (!takeValue()) return "λείπουν οι σελίδες μετά το --pages";
            parsed.pages = *value;
        } else if (name == "--rtf-layout") {
            if (!takeValue()) return "λείπει η διάταξη μετά το --rtf-layout";
            if (*value == "blocks") {
                parsed.rtfLayout = report::PageRtfLayout::Blocks;
            } else if (*value == "edit") {
                parsed.rtfLayout = report::PageRtfLayout::Edit;
            } else {
                return "το --rtf-layout δέχεται blocks ή edit, όχι " + *value;
            }
        } else if (name == "--date") {
            if (!takeValue()) return "λείπει η ημερομηνία μετά το --date";
            parsed.date = *value;
        } else if (name == "--euro") {
            if (!takeValue()) return "λείπει το νόμισμα μετά το --euro";
            int euro = -1;
            if (!common::TextToInteger(*value, euro) || euro < 0 || euro >= fees::kCurrencyCount)
                return "το --euro δέχεται 0 έως 3, όχι " + *value;
            parsed.euro = euro;
        } else if (name == "-o" || name == "--output") {
            if (!takeValue() || value->empty()) return "λείπει το αρχείο μετά το -o";
            parsed.output = *value;
        } else if (name.size() > 1 && name[0] == '-') {
            return "άγνωστο όρισμα: " + args[i];
        } else if (haveFile) {
            return "ένα μόνο αρχείο έργου: " + args[i];
        } else {
            parsed.file = name;
            haveFile = true;
        }
    }
    if (!haveFile) return "λείπει το αρχείο του έργου";
    const bool pageFormat = parsed.format == ReportFormat::Pdf || parsed.format == ReportFormat::Pages ||
                            parsed.format == ReportFormat::PageRtf;
    if (!pageFormat && (parsed.pages || parsed.date))
        return "τα --pages και --date ισχύουν μόνο για --format pdf, pages ή page-rtf";
    if (parsed.rtfLayout && parsed.format != ReportFormat::PageRtf)
        return "το --rtf-layout ισχύει μόνο για --format page-rtf";
    if (parsed.format == ReportFormat::Pdf && !parsed.output)
        return "το PDF γράφεται μόνο σε αρχείο: δώστε -o ΑΡΧΕΙΟ.pdf";
    return {};
}

// What a reader sees of a report line: no line code, no band or page-break lines,
// the markers shown as the report window shows them, the cells of a formula line
// one after the other. False for lines that show nothing.
bool DisplayText(const std::string& line, std::string& text) {
    if (line.empty()) return false;
    const char code = line[0];
    if (code == '|' || code == '$' || code == ',') return false;
    if (line.size() > 1 && (code == 'X' || code == 'Z' || code == 'x' || code == 'z')) {
        text = common::Cp1253ToUtf8(report::CleanRunText(report::WithoutMarker(line.substr(1), "@")));
    } else {
        text = common::Cp1253ToUtf8(report::PlainLineText(line));
    }
    return true;
}

std::string LinesOutput(const fees::TkvrPROJECT& project) {
    std::string out;
    for (const std::string& line : project.ReportLines) {
        out += common::Cp1253ToUtf8(line);
        out += '\n';
    }
    return out;
}

std::string TextOutput(const fees::TkvrPROJECT& project) {
    std::string out, text;
    for (const std::string& line : project.ReportLines) {
        if (!DisplayText(line, text)) continue;
        out += text;
        out += '\n';
    }
    return out;
}

// The computed fees: amounts with two decimals as the report prints them, the
// coefficients as the decimals they stand for (1.435, not 1.434999942779541).
std::string JsonOutput(const fees::TkvrPROJECT& project) {
    const auto amount = [](double value) { return common::JsonValue::fixed(value, 2); };
    const auto coefficient = [](float value) {
        return common::JsonValue(static_cast<double>(common::ShortestDecimal(value)));
    };
    common::JsonValue root = common::JsonValue::makeObject();
    root.set("tk", coefficient(project.Tk));
    root.set("currency", common::Cp1253ToUtf8(fees::CurrencyText(project.EuroIndex)));
    common::JsonValue buildings = common::JsonValue::makeArray();
    const int count = std::clamp(project.BuildingCount, 0, project.buildingRecordCount());
    for (int b = 0; b < count; ++b) {
        const fees::BuildingRecord& building = *project.Buildings[static_cast<std::size_t>(b)];
        common::JsonValue entry = common::JsonValue::makeObject();
        entry.set("building", b + 1);
        common::JsonValue studies = common::JsonValue::makeArray();
        for (int s = 0; s < fees::kStudyCount; ++s) {
            const fees::StudyEntry& study = building.Studies[static_cast<std::size_t>(s)];
            if (!study.Selected) continue;
            // The energy study is priced from the other fees: it has no category, κ or μ.
            const bool energy = s == fees::kEnergyStudy;
            common::JsonValue item = common::JsonValue::makeObject();
            item.set("study", s);
            item.set("name", common::Cp1253ToUtf8(fees::StudyCatalogue()[static_cast<std::size_t>(s)].Name.text()));
            item.set("category", energy ? common::JsonValue() : common::JsonValue(static_cast<int>(study.Category)));
            item.set("kappa", energy ? common::JsonValue() : coefficient(study.Kappa));
            item.set("mu", energy ? common::JsonValue() : coefficient(study.Mu));
            item.set("base_fee", amount(study.BaseFee));
            item.set("fee", amount(study.Fee));
            studies.push(std::move(item));
        }
        entry.set("studies", std::move(studies));
        entry.set("studies_total", amount(building.StudiesTotal));
        entry.set("safety_plan_fee", amount(building.SafetyPlanFee));
        entry.set("tender_fee", amount(building.TenderFee));
        buildings.push(std::move(entry));
    }
    root.set("buildings", std::move(buildings));
    return common::WriteJson(root) + "\n";
}

}  // namespace

int RunReport(CommandContext& context) {
    ReportArguments args;
    const std::string error = ParseArguments(context.args, args);
    if (!error.empty()) return BadArguments(context, ThisCommand(), error);
    PageOutputRequest pageRequest;
    pageRequest.pdf = args.format == ReportFormat::Pdf;
    pageRequest.rtf = args.format == ReportFormat::PageRtf;
    pageRequest.rtfLayout = args.rtfLayout.value_or(report::PageRtfLayout::Blocks);
    pageRequest.pageRange = args.pages.value_or("");
    if (args.date) {
        report::PrintDateTime at;
        if (!ParsePrintDate(*args.date, at))
            return BadArguments(context, ThisCommand(),
                                "η ημερομηνία του --date γράφεται ΕΕΕΕ-ΜΜ-ΗΗ ΩΩ:ΛΛ[:ΔΔ], όχι " + *args.date);
        pageRequest.printedAt = at;
    }
    std::error_code ec;
    if (args.output && std::filesystem::equivalent(args.file, *args.output, ec))
        return BadArguments(context, ThisCommand(), "το -o θα έσβηνε το ίδιο το αρχείο του έργου");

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

    common::CollectingSink sink;
    if (!project.ComposeReport(sink))
        return PrintError(context, sink.messages().empty() ? "" : sink.messages().front().text);

    // One composition, written in the chosen form.
    std::string output;
    switch (args.format) {
        case ReportFormat::Lines:
            output = LinesOutput(project);
            break;
        case ReportFormat::Text:
            output = TextOutput(project);
            break;
        case ReportFormat::Json:
            output = JsonOutput(project);
            break;
        case ReportFormat::Rtf:
            output = report::RenderReportLines(project.ReportLines, kRtfFont, kRtfSizeIndex, kRtfExtraIndent);
            break;
        case ReportFormat::Pdf:
        case ReportFormat::Pages:
        case ReportFormat::PageRtf: {
            const int code = RenderReportPages(context, project, args.file, pageRequest, output);
            if (code != kExitOk) return code;
            break;
        }
    }

    if (!args.output) {
        context.out << output;
        return kExitOk;
    }
    std::string writeError;
    if (!common::WriteFileAtomically(*args.output, output, &writeError))
        return PrintError(context, fees::WriteErrorText(*args.output));
    return kExitOk;
}

}  // namespace cli
