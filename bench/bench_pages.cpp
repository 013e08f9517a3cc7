// The printed report of the largest project (10 buildings, all uses and studies,
// some 35 000 report lines): from report lines to laid-out pages (bands and pages),
// and on to a whole PDF document.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "bench/qt_benchmark_main.h"
#include "common/allocator_tuning.h"
#include "common/ini_store.h"
#include "common/message_sink.h"
#include "report/fee_report_output.h"
#include "report/page_forms.h"
#include "report/program_computation_unit.h"
#include "report/qt/pdf_writer.h"
#include "report/qt/qt_text_measure.h"
#include "report/report.h"
#include "tests/report/fee_report_projects.h"

namespace {

// The command-line tool keeps large freed blocks for reuse while it writes a PDF; so
// does this benchmark, so that its figures are the tool's.
const bool kAllocatorTuned = (common::KeepLargeFreedBlocks(), true);

// The report with the standard page settings, as the program has them at start.
struct LargestReport {
    common::SilentSink sink;
    common::IniStore ini{"/nonexistent/korvane.INI", ""};
    report::TReport report{sink, ini};
    report::TProgramComputationUnit composer{sink};
    report::QtTextMeasure measure;
    report::PageFormEnvironment environment;
    std::vector<std::string> lines = report::testing::LargestFeeReport();

    LargestReport() {
        report.ResetToDefaults();
        report.LeftMarginMM = 15;
        report.RightMarginMM = 10;
        environment.measure = &measure;
        environment.printerFont = report.Font;
    }

    // Lines to pages: the composer fed with the lines, its bands built and paginated.
    report::PageSet Pages() {
        report::SetUpFeeReport(report, composer, lines, report::FeeReportHeaderTitle("Largest project"), "largest");
        report::PageSet pages;
        std::string error;
        report.prepareEntry(report.FindEntry(report::kFeeReportEntry), environment, pages, error);
        return pages;
    }
};

LargestReport& Largest() {
    static LargestReport largest;
    return largest;
}

void BM_LargestReportLinesToPages(benchmark::State& state) {
    LargestReport& largest = Largest();
    std::size_t pages = 0;
    for (auto _ : state) {
        const report::PageSet set = largest.Pages();
        pages = set.pages.size();
        benchmark::DoNotOptimize(set.pages.data());
    }
    state.counters["lines"] = static_cast<double>(largest.lines.size());
    state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_LargestReportLinesToPages)->Unit(benchmark::kMillisecond);

void BM_LargestReportPagesToPdf(benchmark::State& state) {
    const report::PageSet pages = Largest().Pages();
    std::size_t bytes = 0;
    for (auto _ : state) {
        QByteArray pdf;
        report::RenderPdf(pages, {}, report::PdfDocumentInfo{}, pdf);
        bytes = static_cast<std::size_t>(pdf.size());
    }
    state.counters["pdf_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_LargestReportPagesToPdf)->Unit(benchmark::kMillisecond);

void BM_LargestReportLinesToPdf(benchmark::State& state) {
    LargestReport& largest = Largest();
    for (auto _ : state) {
        QByteArray pdf;
        report::RenderPdf(largest.Pages(), {}, report::PdfDocumentInfo{}, pdf);
        benchmark::DoNotOptimize(pdf.data());
    }
}
BENCHMARK(BM_LargestReportLinesToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunQtBenchmarks<QGuiApplication>(argc, argv);
}
