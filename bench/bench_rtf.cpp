// The report's rich text: rendering the largest report to RTF, and loading that RTF
// into a text document as the report window does.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTextDocument>

#include "bench/qt_benchmark_main.h"
#include "report/qt/rtf_reader.h"
#include "report/render_report_lines.h"
#include "tests/report/distinct_colour_runs.h"
#include "tests/report/fee_report_projects.h"

namespace {

// The report window's rendering: size index 8, extra indent 2.
constexpr int kSizeIndex = 8;
constexpr int kExtraIndent = 2;

const std::vector<std::string>& LargestReport() {
    // 10 buildings, all 51 uses, all 27 studies, every option.
    static const std::vector<std::string> lines = report::testing::LargestFeeReport();
    return lines;
}

void BM_RenderLargestReportToRtf(benchmark::State& state) {
    const std::vector<std::string>& lines = LargestReport();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string rtf = report::RenderReportLines(lines, "Courier New", kSizeIndex, kExtraIndent);
        bytes = rtf.size();
        benchmark::DoNotOptimize(rtf.data());
    }
    state.counters["lines"] = static_cast<double>(lines.size());
    state.counters["rtf_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_RenderLargestReportToRtf)->Unit(benchmark::kMillisecond);

void BM_LoadLargestReportRtfIntoDocument(benchmark::State& state) {
    const std::string rtf = report::RenderReportLines(LargestReport(), "Courier New", kSizeIndex, kExtraIndent);
    int blocks = 0;
    for (auto _ : state) {
        QTextDocument document;
        report::ReadRtf(rtf, document);
        blocks = document.blockCount();
    }
    state.counters["blocks"] = blocks;
}
BENCHMARK(BM_LoadLargestReportRtfIntoDocument)->Unit(benchmark::kMillisecond);

// A file whose every run has a colour of its own, colour table included (40 000
// runs make 1.2 MB): the load time must grow with the number of runs, not with
// its square.
void BM_LoadRtfWithDistinctColourRuns(benchmark::State& state) {
    const int runs = static_cast<int>(state.range(0));
    const std::string rtf = report::testing::DistinctColourRunsRtf(runs);
    for (auto _ : state) {
        QTextDocument document;
        report::ReadRtf(rtf, document);
        benchmark::DoNotOptimize(document.characterCount());
    }
    state.SetComplexityN(runs);
    state.counters["rtf_bytes"] = static_cast<double>(rtf.size());
}
BENCHMARK(BM_LoadRtfWithDistinctColourRuns)
    ->Arg(10000)
    ->Arg(40000)
    ->Arg(80000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunQtBenchmarks<QGuiApplication>(argc, argv);
}
