// The composition of the fee report for the largest project the editor allows:
// 10 buildings, all 51 uses with areas, all 27 studies, every option.
//
//   bench_compose [--write-project FILE] [benchmark options]
// --write-project saves that project as a project file (for timing the
// command-line tool on it) and exits.
#include <benchmark/benchmark.h>

#include <cstring>
#include <iostream>
#include <memory>

#include "bench/largest_project.h"
#include "common/exact_decimal.h"
#include "common/message_sink.h"
#include "fees/project.h"

namespace {

using bench::FillLargestProject;

void BM_ComposeLargestProject(benchmark::State& state) {
    fees::RegulationTables tables;
    fees::TkvrPROJECT project(tables);
    FillLargestProject(project);
    common::SilentSink sink;
    for (auto _ : state) {
        if (!project.ComposeReport(sink)) state.SkipWithError("the project was refused");
        benchmark::DoNotOptimize(project.ReportLines.data());
    }
    std::size_t bytes = 0;
    for (const std::string& line : project.ReportLines) bytes += line.size();
    state.counters["lines"] = static_cast<double>(project.ReportLines.size());
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ComposeLargestProject)->Unit(benchmark::kMillisecond);

// The two steps every input and every printed amount of the fee arithmetic takes.
void BM_ShortestDecimal(benchmark::State& state) {
    const float inputs[] = {0.35f, 9.75f, 1.399f, 853.0f, 123.45f, 0.06f, 2.1f, 151.605f};
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(common::ShortestDecimal(inputs[i++ % std::size(inputs)]));
}
BENCHMARK(BM_ShortestDecimal);

void BM_RoundCents(benchmark::State& state) {
    // Clear of a half cent, and a decimal half that takes the 18-digit way.
    const long double amounts[] = {13342.6449L, 1462.50L * 0.35L, 8316.75L * 0.06L, 94762.3587L};
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(common::RoundCents(amounts[i++ % std::size(amounts)]));
}
BENCHMARK(BM_RoundCents);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--write-project") == 0) {
        fees::RegulationTables tables;
        fees::TkvrPROJECT0 project(tables);
        FillLargestProject(project);
        common::CollectingSink sink;
        if (!project.SaveToFile(argv[2], sink)) {
            std::cerr << (sink.messages().empty() ? "cannot write" : sink.messages().front().text) << "\n";
            return 1;
        }
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
