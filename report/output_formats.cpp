/*
 * Defines the export formats as one table whose entries carry a suffix, a dialog filter, where the
 * format is offered, and the writer that turns an OutputInput into an OutputResult. The lines,
 * text, JSON, RTF and workbook writers read the composed project; the PDF, PDF/A, page JSON and
 * page RTF writers read the laid-out pages. Each writer answers a missing input with an error
 * instead of bytes. A result holds bytes on success, an error, or a cancel with neither. The
 * lookups by id, tool name and file name, the tool-name list and the dialog filters all walk the
 * same table in order, so that order settles ties.
 */
#include "report/output_formats.h"

#include <algorithm>
#include <cctype>

#include "common/cp1253.h"
#include "common/exact_decimal.h"
#include "common/json.h"
#include "fees/project.h"
#include "fees/tables.h"
#include "report/fee_workbook.h"
#include "report/markup.h"
#include "report/pages_json.h"
#include "report/render_report_lines.h"

namespace report {
namespace {

// The report window renders the report in this font, at size index 8 (9-point text)
// with an extra indent of 2; the RTF output is the same document.
constexpr std::string_view kRtfFont = "Courier New";
constexpr int kRtfSizeIndex = 8;
constexpr int kRtfExtraIndent = 2;

// Failed and Written each fill one field and leave the rest of OutputResult as it
// default-constructs.
OutputResult Failed(std::string error) {
    OutputResult result;
    result.error = std::move(error);
    return result;
}

OutputResult Written(std::string bytes) {
    OutputResult result;
    result.bytes = std::move(bytes);
    return result;
}

// The formats written from the composed project refuse to run without one, those
// from the pages without pages: a caller's slip, told rather than crashed on.
constexpr std::string_view kNoProject = "Δεν υπάρχει υπολογισμένο τεύχος για εξαγωγή.";
constexpr std::string_view kNoPages = "Το τεύχος δεν έχει σελίδες για εξαγωγή.";
// Given when the input has no output devices to make PDF with.
constexpr std::string_view kNoDevices = "αυτή η έκδοση του εργαλείου δεν έχει γραμματοσειρές για σελίδες και PDF";

// What a reader sees of a report line: no line code, no band or page-break lines,
// the markers shown as the report window shows them, the cells of a formula line
// one after the other. False for lines that show nothing.
bool DisplayText(const std::string& line, std::string& text) {
    // Example: formula line "Xa@b" shows "ab", its cells run together, because the non-literal "@"
    // is removed before cleaning; through PlainLineText the "@" would be blanked, giving "a b". A
    // one-byte formula line takes the plain path.
    if (line.empty()) return false;
    const char code = line[0];
    if (code == '|' || code == '$' || code == ',') return false;
    if (line.size() > 1 && (code == 'X' || code == 'Z' || code == 'x' || code == 'z')) {
        text = common::Cp1253ToUtf8(CleanRunText(WithoutMarker(line.substr(1), "@")));
    } else {
        text = common::Cp1253ToUtf8(PlainLineText(line));
    }
    return true;
}

OutputResult WriteLines(const OutputInput& input) {
    if (!input.project) return Failed(std::string(kNoProject));
    // Lines go out as stored, codes and markers included, converted from cp1253 to UTF-8 with one
    // newline each.
    std::string out;
    for (const std::string& line : input.project->ReportLines) {
        out += common::Cp1253ToUtf8(line);
        out += '\n';
    }
    return Written(std::move(out));
}

OutputResult WriteText(const OutputInput& input) {
    if (!input.project) return Failed(std::string(kNoProject));
    std::string out, text;
    // Lines that show nothing are skipped entirely, not left as empty rows.
    for (const std::string& line : input.project->ReportLines) {
        if (!DisplayText(line, text)) continue;
        out += text;
        out += '\n';
    }
    return Written(std::move(out));
}

// The computed fees: amounts with two decimals as the report prints them, the
// coefficients as the decimals they stand for (1.435, not 1.434999942779541).
OutputResult WriteJson(const OutputInput& input) {
    if (!input.project) return Failed(std::string(kNoProject));
    const fees::TkvrPROJECT& project = *input.project;
    const auto amount = [](double value) { return common::JsonValue::fixed(value, 2); };
    const auto coefficient = [](float value) {
        return common::JsonValue(static_cast<double>(common::ShortestDecimal(value)));
    };
    common::JsonValue root = common::JsonValue::makeObject();
    root.set("tk", coefficient(project.Tk));
    root.set("currency", common::Cp1253ToUtf8(fees::CurrencyText(project.EuroIndex)));
    common::JsonValue buildings = common::JsonValue::makeArray();
    // The count is clamped to the records present, so a stored count that is negative or too high
    // reads no more buildings than exist.
    const int count = std::clamp(project.BuildingCount, 0, project.buildingRecordCount());
    fees::FeeTotals sums;
    for (int b = 0; b < count; ++b) {
        const fees::BuildingRecord& building = *project.Buildings[static_cast<std::size_t>(b)];
        common::JsonValue entry = common::JsonValue::makeObject();
        entry.set("building", b + 1);
        common::JsonValue studies = common::JsonValue::makeArray();
        for (int s = 0; s < fees::kStudyCount; ++s) {
            const fees::StudyEntry& study = building.Studies[static_cast<std::size_t>(s)];
            // Only selected studies appear, and "study" keeps the index s, so gaps in the
            // numbering show which studies were left out.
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
        // The summary's amounts, when the report has it.
        if (project.FeeSummary) {
            const fees::FeeTotals totals = project.buildingTotals(b);
            // sums gathers only the buildings counted here and only under FeeSummary, the same
            // condition the grand total below needs.
            sums.add(totals);
            entry.set("building_total", amount(static_cast<double>(totals.total)));
        }
        buildings.push(std::move(entry));
    }
    root.set("buildings", std::move(buildings));
    // With no building counted, neither a total nor its words are written, even under FeeSummary.
    if (project.FeeSummary && count > 0) {
        root.set("total", amount(static_cast<double>(sums.total)));
        root.set("total_in_words", fees::AmountInWords(sums.total));
    }
    // The coefficients the report marks as other than the regulation's.
    if (!project.ChangedCoefficients.empty()) {
        common::JsonValue changed = common::JsonValue::makeArray();
        for (const fees::ChangedCoefficient& c : project.ChangedCoefficients) {
            common::JsonValue item = common::JsonValue::makeObject();
            item.set("coefficient", common::Cp1253ToUtf8(c.name));
            item.set("where", common::Cp1253ToUtf8(c.where));
            item.set("used", static_cast<double>(c.used));
            item.set("regulation", static_cast<double>(c.regulation));
            changed.push(std::move(item));
        }
        root.set("changed_coefficients", std::move(changed));
    }
    // The serialized JSON is followed by one newline.
    return Written(common::WriteJson(root) + "\n");
}

OutputResult WriteRtf(const OutputInput& input) {
    if (!input.project) return Failed(std::string(kNoProject));
    // Rendered straight from the report lines with the window's font settings, not from the
    // laid-out pages.
    return Written(RenderReportLines(input.project->ReportLines, kRtfFont, kRtfSizeIndex, kRtfExtraIndent));
}

OutputResult WritePdfOf(const OutputInput& input, bool archival) {
    // PDF needs at least one page; page JSON and page RTF below accept an empty page list.
    if (!input.pages || input.pages->pages.empty()) return Failed(std::string(kNoPages));
    if (!input.devices) return Failed(std::string(kNoDevices));
    PdfRequest request;
    request.archival = archival;
    request.created = input.options.created;
    request.document = input.options.document;
    OutputResult result;
    // On failure any partial bytes are dropped; a failure with an empty error is reported as a
    // cancel rather than as an error.
    if (!input.devices->pdf(*input.pages, input.pageNumbers, request, input.progress, result.bytes, result.error)) {
        result.bytes.clear();
        result.cancelled = result.error.empty();
    }
    return result;
}

OutputResult WritePdf(const OutputInput& input) {
    return WritePdfOf(input, false);
}

OutputResult WritePdfA(const OutputInput& input) {
    return WritePdfOf(input, true);
}

OutputResult WritePages(const OutputInput& input) {
    if (!input.pages) return Failed(std::string(kNoPages));
    PageSet chosen;
    chosen.paper = input.pages->paper;
    chosen.pictures = input.pages->pictures;
    // No numbers means every page. Numbers are 1-based, kept in the given order, repeated when
    // repeated and skipped when out of range: {3, 1, 9} of five pages gives page 3, then page 1.
    // If every number is out of range, the set has no pages.
    if (input.pageNumbers.empty()) chosen.pages = input.pages->pages;
    for (const int number : input.pageNumbers) {
        if (number < 1 || number > static_cast<int>(input.pages->pages.size())) continue;
        chosen.pages.push_back(input.pages->pages[static_cast<std::size_t>(number) - 1]);
    }
    return Written(PagesJson(chosen));
}

OutputResult WritePageRtf(const OutputInput& input) {
    if (!input.pages) return Failed(std::string(kNoPages));
    PageRtfOptions options;
    options.layout = input.options.rtfLayout;
    options.progress = input.progress;
    options.info = input.options.document;
    if (OutputDevices* devices = input.devices) {
        // The picture callback is set only when devices exist, and it captures the pointer, not
        // the devices.
        options.pictures = [devices](const PageSet& set, const PageItem& item) { return devices->picture(set, item); };
    }
    std::optional<std::string> document = PageRtf(*input.pages, input.pageNumbers, options);
    // PageRtf gives no document when stopped, and that counts as a cancel with no error.
    if (!document) {
        OutputResult stopped;
        stopped.cancelled = true;
        return stopped;
    }
    return Written(std::move(*document));
}

OutputResult WriteXlsx(const OutputInput& input) {
    if (!input.project) return Failed(std::string(kNoProject));
    OutputResult result;
    // FeeWorkbook fills in its own error, and any partial bytes are dropped on failure.
    if (!FeeWorkbook(*input.project, result.bytes, result.error)) result.bytes.clear();
    return result;
}

// Bits of OutputFormat::places. A format whose places is 0 is reached only by id or tool name,
// never by file name or dialog filter.
constexpr unsigned kPreview = kOfferedInPreview;
constexpr unsigned kWindow = kOfferedInReportWindow;
constexpr auto kPdfChoice = PageChoiceKind::Pdf;
constexpr auto kWordChoice = PageChoiceKind::Word;

// clang-format off
constexpr OutputFormat kFormats[] = {
    // id                     tool        suffix    label                                     filter                     pages  binary rtfLayout choice        places             writer
    {OutputFormatId::Lines,   "lines",    ".txt",   "Γραμμές του τεύχους με τους κωδικούς",   "Κείμενο (*.txt)",         false, false, false, std::nullopt, 0,                 WriteLines},
    {OutputFormatId::Text,    "text",     ".txt",   "Κείμενο του τεύχους",                    "Κείμενο (*.txt)",         false, false, false, std::nullopt, kWindow,           WriteText},
    {OutputFormatId::Json,    "json",     ".json",  "Οι αμοιβές σε JSON",                     "JSON (*.json)",           false, false, false, std::nullopt, 0,                 WriteJson},
    {OutputFormatId::Rtf,     "rtf",      ".rtf",   "Το τεύχος σε έγγραφο RTF",               "RTF (*.rtf)",             false, false, false, std::nullopt, kWindow,           WriteRtf},
    {OutputFormatId::Pdf,     "pdf",      ".pdf",   "PDF",                                    "PDF (*.pdf)",             true,  true,  false, kPdfChoice,   kPreview,          WritePdf},
    {OutputFormatId::PdfA,    "pdfa",     ".pdf",   "PDF/A για αρχειοθέτηση",                 "PDF/A (*.pdf)",           true,  true,  false, kPdfChoice,   kPreview,          WritePdfA},
    {OutputFormatId::Pages,   "pages",    ".json",  "Οι σελίδες σε JSON",                     "JSON (*.json)",           true,  false, false, std::nullopt, 0,                 WritePages},
    {OutputFormatId::PageRtf, "page-rtf", ".rtf",   "WORD (RTF)",                             "RTF (*.rtf)",             true,  false, true,  kWordChoice,  kPreview,          WritePageRtf},
    {OutputFormatId::Xlsx,    "xlsx",     ".xlsx",  "Λογιστικό φύλλο των αμοιβών",            "Excel (*.xlsx)",          false, true,  false, std::nullopt, kWindow,           WriteXlsx},
};
// clang-format on

bool EndsWithIgnoringCase(std::string_view text, std::string_view end) {
    // Compares the end with the last end.size() bytes of text, each byte folded through
    // std::tolower as unsigned char.
    if (text.size() < end.size()) return false;
    const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    return std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
                      [&](char a, char b) { return lower(a) == lower(b); });
}

}  // namespace

std::span<const OutputFormat> OutputFormats() {
    return kFormats;
}

// An id not in the table falls back to the first entry, the Lines format, so a format is always
// returned.
const OutputFormat& OutputFormatOf(OutputFormatId id) {
    for (const OutputFormat& format : kFormats)
        if (format.id == id) return format;
    return kFormats[0];
}

const OutputFormat* FindOutputFormat(std::string_view toolName) {
    for (const OutputFormat& format : kFormats)
        if (format.toolName == toolName) return &format;
    return nullptr;
}

const OutputFormat* FormatOfFileName(std::string_view fileName, unsigned place) {
    // The first match in table order wins: ".pdf" in the preview gives Pdf, not PdfA; ".rtf" gives
    // Rtf in the report window and PageRtf in the preview; ".txt" in the window gives Text, since
    // Lines has no places; ".json" matches nowhere.
    for (const OutputFormat& format : kFormats)
        if ((format.places & place) && EndsWithIgnoringCase(fileName, format.suffix)) return &format;
    return nullptr;
}

// A null filter lists every format. Names are joined by ", " with " ή " before the last, so three
// names read "a, b ή c" and one name stands alone.
std::string ToolNames(bool (*pass)(const OutputFormat&)) {
    std::vector<std::string_view> names;
    for (const OutputFormat& format : kFormats)
        if (!pass || pass(format)) names.push_back(format.toolName);
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) out += i + 1 == names.size() ? " ή " : ", ";
        out += names[i];
    }
    return out;
}

// The filters of the formats offered in place, in table order, joined by ";;"; empty when none is
// offered there.
std::string DialogFilters(unsigned place) {
    std::string out;
    for (const OutputFormat& format : kFormats) {
        if (!(format.places & place)) continue;
        if (!out.empty()) out += ";;";
        out += format.filter;
    }
    return out;
}

OutputResult WriteOutput(const OutputFormat& format, const OutputInput& input) {
    // Dispatches to the entry's writer, so any format passed in must carry one.
    return format.write(input);
}

}  // namespace report
