// The main of every bench_* program: the application the window needs, set up as the program's
// own main sets it.

#include "BenchPlatform.h"
#include "LessonApplication.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char **argv) {
    useOffscreenUnlessAsked();
    QApplication app(argc, argv);
    prepareLessonApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
