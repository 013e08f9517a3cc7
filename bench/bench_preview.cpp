// The page preview on the largest project (some 560 pages): from the report window's
// "Τεύχος" to the preview with its first page painted, the next page painted, and the
// process's memory once every thumbnail has been scrolled into sight.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>
#include <fstream>
#include <memory>
#include <string>

#include "bench/largest_project.h"
#include "bench/no_desktop.h"
#include "bench/qt_benchmark_main.h"
#include "common/ini_store.h"
#include "common/message_sink.h"
#include "common/program_folder.h"
#include "fees/project.h"
#include "report/print_utilities.h"
#include "report/report.h"
#include "report_ui/page_thumbnails.h"
#include "report_ui/preview_page_view.h"
#include "report_ui/preview_services.h"
#include "report_ui/report_window_services.h"
#include "report_ui/tfem2d_output_form02.h"
#include "report_ui/tqr_standard_preview.h"

namespace {

// Resident and peak memory of the process, megabytes.
double ProcessMegabytes(const char* key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key, 0) == 0) return std::stod(line.substr(std::string(key).size())) / 1024;
    return 0;
}

// The report window of the largest project, filled as the Compute command fills it.
struct LargestWindow {
    fees::RegulationTables tables;
    fees::TkvrPROJECT project{tables};
    QTemporaryDir folder;
    common::ProgramFolder programFolder{folder.path().toStdString()};
    common::IniStore ini{programFolder};
    common::SilentSink sink;
    report::TPrintUtilities utilities{sink, ini, report::ScreenSize{1280, 1024}};
    QWidget main;
    bench::NoDesktop desktop;
    report_ui::QtPreviewServices previewServices;
    report_ui::PreviewRunner run;
    ui_common::FormPtr<report_ui::TFem2DOutputForm02> window;

    LargestWindow() {
        bench::FillLargestProject(project);
        utilities.ReloadSettings();
        utilities.report().LeftMarginMM = 15;
        utilities.report().RightMarginMM = 10;
        utilities.setPreviewSize(1100, 900);
        main.resize(1200, 900);
        report_ui::ReportWindowEnvironment environment;
        environment.services = &desktop;
        environment.printerFont = report_ui::StartPrinterFont(QStringLiteral("Courier New"));
        environment.programFolder = programFolder.dir();
        environment.previewServices = &previewServices;
        environment.runPreview = [this](report_ui::TQRStandardPreview& preview) { run(preview); };
        window = ui_common::TSaveIniForm::CreateAt<report_ui::TFem2DOutputForm02>(&main, 0, 0, environment);
        ui_common::ReportRequest request;
        request.mainWindow = &main;
        request.printUtilities = &utilities;
        request.project = &project;
        request.projectTitle = QStringLiteral("Largest project");
        request.mainTitle = QStringLiteral("ΑΜΟΙΒΕΣ");
        window->fill(request);
    }
};

// Shows the preview and waits until the window system has it on screen, so that
// painting reaches it.
void ShowOnScreen(QWidget& window) {
    window.show();
    for (int i = 0; i < 200 && !(window.windowHandle() && window.windowHandle()->isExposed()); ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Made once for all the benchmarks, freed before the application object goes.
std::unique_ptr<LargestWindow> largestWindow;

LargestWindow& Largest() {
    if (!largestWindow) largestWindow = std::make_unique<LargestWindow>();
    return *largestWindow;
}

// "Τεύχος" to the first page on screen: the lines laid out on pages, the preview made
// and shown, its window painted (tool bar, thumbnails in sight, the first page).
void BM_TeuxosToFirstPagePainted(benchmark::State& state) {
    LargestWindow& largest = Largest();
    int pages = 0;
    largest.run = [&](report_ui::TQRStandardPreview& preview) {
        ShowOnScreen(preview);
        preview.repaint();
        pages = preview.pageCount();
        state.PauseTiming();  // closing the preview is not part of it
    };
    for (auto _ : state) {
        largest.window->QRBtnClick();
        state.ResumeTiming();
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_TeuxosToFirstPagePainted)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// One page on: the next page painted in the view (never one the cache holds).
void BM_NextPagePainted(benchmark::State& state) {
    LargestWindow& largest = Largest();
    largest.run = [&](report_ui::TQRStandardPreview& preview) {
        ShowOnScreen(preview);
        preview.repaint();
        report_ui::PreviewPageView* view = preview.QRPreview();
        for (auto _ : state) {
            if (preview.currentPage() + 1 >= preview.pageCount()) {
                state.PauseTiming();
                preview.FirstPageClick();
                view->viewport()->repaint();
                state.ResumeTiming();
            }
            preview.NextPageClick();
            view->viewport()->repaint();
        }
        state.counters["painted"] = view->cache().paintCount();
    };
    largest.window->QRBtnClick();
}
BENCHMARK(BM_NextPagePainted)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);

// Every thumbnail scrolled into sight, one screenful after the other; the process's
// memory afterwards and at its peak.
void BM_AllThumbnailsScrolledThrough(benchmark::State& state) {
    LargestWindow& largest = Largest();
    int painted = 0;
    largest.run = [&](report_ui::TQRStandardPreview& preview) {
        ShowOnScreen(preview);
        preview.repaint();
        report_ui::ThumbnailGrid* grid = preview.ThumbGrid();
        QScrollBar* bar = grid->verticalScrollBar();
        for (int v = 0; v < bar->maximum() + bar->pageStep(); v += bar->pageStep()) {
            bar->setValue(std::min(v, bar->maximum()));
            grid->viewport()->repaint();
        }
        painted = grid->thumbnails().cache().paintCount();
    };
    for (auto _ : state) largest.window->QRBtnClick();
    state.counters["thumbnails"] = painted;
    state.counters["rss_MB"] = ProcessMegabytes("VmRSS:");
    state.counters["peak_MB"] = ProcessMegabytes("VmHWM:");
}
BENCHMARK(BM_AllThumbnailsScrolledThrough)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunQtBenchmarks<QApplication>(argc, argv, [] { largestWindow.reset(); });
}
