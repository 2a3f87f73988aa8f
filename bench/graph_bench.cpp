#include "graph/GraphWindow.h"
#include "tests/support/ModelAfterRun.h"
#include "ui/DrawingSurface.h"

#include <benchmark/benchmark.h>

namespace {

// The graph of the start-up run shown, resized in turn to two sizes a teacher
// drags it to on a 1920 x 1080 screen: each time its drawing is made anew at
// the new size and the window painted.
void BM_GraphResize(benchmark::State &state) {
    const AfterRun run = afterRun();
    GraphWindow graph(graphData(run.characteristics, run.table));
    graph.show();
    const QSize sizes[2] = {QSize(1200, 800), QSize(1800, 1000)};
    int turn = 0;
    for (auto _ : state) {
        graph.resize(sizes[turn]);
        graph.repaint();
        turn = 1 - turn;
    }
    state.counters["primitives"] = static_cast<double>(graph.graphDrawing->drawing().size());
}
BENCHMARK(BM_GraphResize)->Unit(benchmark::kMillisecond);

} // namespace
