#include "app/Program.h"
#include "model/geometry/Characteristics.h"
#include "tests/support/TestPlatform.h"

#include <QApplication>
#include <benchmark/benchmark.h>

// A parameter change from the panel's handler to the scene redrawn in all
// three views and painted, against computeCharacteristics alone for the same parameters.

namespace {

struct Bench {
    TestPlatform test;
    Program program{test.platform};
    Bench() { program.start(); }
};

Bench &bench() {
    static Bench b;
    return b;
}

void BM_ComputeCharacteristicsAlone(benchmark::State &state) {
    const Dimensions d = bench().program.model.parameters.dimensions();
    for (auto _ : state) {
        const Characteristics c = computeCharacteristics(d);
        benchmark::DoNotOptimize(c.inserted->volume);
    }
}
BENCHMARK(BM_ComputeCharacteristicsAlone)->Unit(benchmark::kMillisecond);

void BM_KnobDrop(benchmark::State &state) {
    ParameterPanel &config = bench().program.config;
    bool left = false;
    for (auto _ : state) {
        // Cone radius between 125 and 135 (x 3480 and 3576 on its line).
        config.knobDrop(0, left ? 3480 : 3576);
        QApplication::processEvents();
        left = !left;
    }
}
BENCHMARK(BM_KnobDrop)->Unit(benchmark::kMillisecond);

void BM_LabelClick(benchmark::State &state) {
    ParameterPanel &config = bench().program.config;
    bool up = false;
    for (auto _ : state) {
        config.labelClick(up ? 4 : 0);
        QApplication::processEvents();
        up = !up;
    }
}
BENCHMARK(BM_LabelClick)->Unit(benchmark::kMillisecond);

} // namespace
