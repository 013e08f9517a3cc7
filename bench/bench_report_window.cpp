// Opening the calculation report window on the largest project the editor
// allows (10 buildings, all 51 uses, all 27 studies, every option): composing
// the report, rendering it to RTF and loading it into the window's text box,
// the whole of what the user waits for after choosing Compute.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>

#include "bench/largest_project.h"
#include "bench/no_desktop.h"
#include "bench/qt_benchmark_main.h"
#include "fees/project.h"
#include "report/qt/rich_text_view.h"
#include "report_ui/report_window.h"
#include "report_ui/report_window_services.h"

namespace {

using bench::FillLargestProject;

void BM_OpenReportWindowOnLargestProject(benchmark::State& state) {
    fees::RegulationTables tables;
    fees::TkvrPROJECT project(tables);
    FillLargestProject(project);
    QTemporaryDir folder;
    QWidget main;
    main.resize(1200, 900);
    bench::NoDesktop desktop;
    const report_ui::ReportWindowEnvironment environment{
        &desktop, report_ui::StartPrinterFont(QStringLiteral("Courier New")), folder.path().toStdString()};
    ui_common::ReportRequest request;
    request.mainWindow = &main;
    request.project = &project;
    request.projectTitle = QStringLiteral("Largest project");
    request.mainTitle = QStringLiteral("ΑΜΟΙΒΕΣ ΜΕΛΕΤΩΝ ΚΤΙΡΙΑΚΩΝ ΕΡΓΩΝ ΦΕΚ 2519/Β/2017 ");

    int blocks = 0;
    for (auto _ : state) {
        // The window is created, filled and destroyed, as the Compute command does;
        // only its modal run is left out.
        const bool shown = report_ui::ShowReportWindow(request, environment, [&](report_ui::TFem2DOutputForm02& w) {
            blocks = w.OutMemo()->document()->blockCount();
        });
        if (!shown) state.SkipWithError("the report window was not filled");
    }
    std::size_t bytes = 0;
    for (const std::string& line : project.ReportLines) bytes += line.size();
    state.counters["lines"] = static_cast<double>(project.ReportLines.size());
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["blocks"] = blocks;
}
BENCHMARK(BM_OpenReportWindowOnLargestProject)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return bench::RunQtBenchmarks<QApplication>(argc, argv);
}
