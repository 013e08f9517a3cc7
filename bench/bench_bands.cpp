// The page composer on the largest project's fee report (some 35 000 lines): the
// lines grouped into bands and every band laid out, with text of fixed widths so
// that only the composer is measured.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/largest_project.h"
#include "common/message_sink.h"
#include "fees/project.h"
#include "report/program_computation_unit.h"

namespace {

// Courier-like: every byte 0.6 of the point size wide, lines 1.13 of it high.
class FixedWidthMeasure : public report::TextMeasure {
public:
    static constexpr double kMillimetresPerPoint = 25.4 / 72;
    double textWidth(const std::string& text, const report::LabelFont& font) override {
        return 0.6 * font.size * kMillimetresPerPoint * static_cast<double>(text.size());
    }
    double lineHeight(const report::LabelFont& font) override { return 1.13 * font.size * kMillimetresPerPoint; }
};

std::vector<std::string> LargestReportLines() {
    fees::RegulationTables tables;
    fees::TkvrPROJECT project(tables);
    bench::FillLargestProject(project);
    common::SilentSink sink;
    project.ComposeReport(sink);
    return project.ReportLines;
}

void BM_ComposeAndBuildBands(benchmark::State& state) {
    const std::vector<std::string> lines = LargestReportLines();
    common::SilentSink sink;
    report::TProgramComputationUnit composer(sink);
    FixedWidthMeasure measure;
    const report::LabelFont font{"Courier New", 8};
    std::size_t labels = 0;
    for (auto _ : state) {
        composer.ClearRepStringsforNewStart();
        composer.StartReport();
        composer.AddReportLines(lines, 0);
        const std::vector<report::Band> bands = composer.BuildBands(font, 4, measure);
        labels = 0;
        for (const report::Band& band : bands) labels += band.labels.size();
        benchmark::DoNotOptimize(bands.data());
    }
    state.counters["lines"] = static_cast<double>(lines.size());
    state.counters["bands"] = composer.NumberofBands();
    state.counters["labels"] = static_cast<double>(labels);
}
BENCHMARK(BM_ComposeAndBuildBands)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
