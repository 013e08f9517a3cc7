#pragma once
// The main function of a benchmark that needs Qt's GUI layer (fonts, painting) or
// its widgets: the application object on the offscreen platform unless the
// environment names another, then the registered benchmarks. `beforeExit` frees
// what the benchmarks kept across runs while the application object still exists
// (widgets outliving it crash the program on its way out).
#include <benchmark/benchmark.h>

#include <QtGlobal>
#include <functional>

namespace bench {

template <typename Application>
int RunQtBenchmarks(int argc, char** argv, const std::function<void()>& beforeExit = {}) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (beforeExit) beforeExit();
    return 0;
}

}  // namespace bench
