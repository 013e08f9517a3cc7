// A project file on the whole road of the Compute command: read, composed into the
// fee report, rendered as RTF and as text; and written back unchanged.
#include <string>
#include <string_view>

#include "common/message_sink.h"
#include "fees/project.h"
#include "fees/tables.h"
#include "fuzz/fuzz_target.h"
#include "report/markup.h"
#include "report/render_report_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fees::RegulationTables tables;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    fees::TkvrPROJECT project(tables);
    const bool read = project.readFileBytes(bytes);
    if (read) {
        // What is read is written back as it was read.
        const std::string image = project.fileBytes();
        fees::TkvrPROJECT again(tables);
        FUZZ_CHECK(again.readFileBytes(image));
        FUZZ_CHECK(again.fileBytes() == image);
    }
    // Opened as the program opens it; a file that cannot be read shows one empty building.
    project.Title = project.NameTexts[0];
    if (project.BuildingCount <= 0) project.BuildingCount = project.AddBuilding() + 1;
    project.EuroIndex = size > 0 ? data[0] % fees::kCurrencyCount : 0;
    common::CollectingSink sink;
    if (!project.ComposeReport(sink)) return 0;
    const std::string rtf = report::RenderReportLines(project.ReportLines, "Courier New", 8, 2);
    FUZZ_CHECK(rtf.rfind("{\\rtf", 0) == 0);
    // What the tool's text output does with every line.
    for (const std::string& line : project.ReportLines) {
        report::PlainLineText(line);
        for (const std::string& cell : report::SplitCells(line, '@')) report::CleanRunText(cell);
    }
    return 0;
}
