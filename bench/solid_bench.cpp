// The solid view on Mesa's software renderer: run it under Xvfb,
//   tests/support/with_xvfb.sh build/bench/solid_bench
#include "model/solid/SolidExport.h"
#include "model/solid/SolidMesh.h"
#include "solid/SolidView.h"
#include "solid/SolidWindow.h"
#include "tests/model/SolidStates.h"
#include "tests/solid/OffscreenRender.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QTest>
#include <benchmark/benchmark.h>
#include <fstream>
#include <unistd.h>

namespace {

using solid_test::duringRun;
using solid_test::finishedRun;

double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// The largest scene mid-run: R 150, H 300, h 100, r 100, half the insertion shown.
SolidScene largestMidRun() {
    const solid_test::SolidState full = finishedRun(150, 300, 100, 100);
    return duringRun(RunPhase::Insertion, full.table.contacts.size() / 2, 150, 300, 100, 100)
        .scene();
}

// What a tick costs before any drawing: the scene from the model and its meshes.
void BM_SceneAndMeshesLargest(benchmark::State &state) {
    const solid_test::SolidState model = duringRun(RunPhase::Insertion, 89, 150, 300, 100, 100);
    for (auto _ : state) {
        const SolidMeshes meshes = solidMeshes(model.scene());
        benchmark::DoNotOptimize(meshes.curve.vertices.data());
    }
}
BENCHMARK(BM_SceneAndMeshesLargest)->Unit(benchmark::kMicrosecond);

// The cone with its bore and the tube as closed meshes, for the largest
// parameters, and the STL file of them; and for the largest cone with the
// widest cylinder that does not stick out, whose holes are the longest.
void BM_SolidBodiesLargest(benchmark::State &state) {
    for (auto _ : state) {
        const std::vector<ClosedMesh> bodies = solidBodies({150, 300, 100, 100}, SolidPart::Both);
        benchmark::DoNotOptimize(bodies.data());
    }
}
BENCHMARK(BM_SolidBodiesLargest)->Unit(benchmark::kMillisecond);

void BM_SolidBodiesLargestWhole(benchmark::State &state) {
    for (auto _ : state) {
        const std::vector<ClosedMesh> bodies = solidBodies({150, 300, 110, 84}, SolidPart::Both);
        benchmark::DoNotOptimize(bodies.data());
    }
}
BENCHMARK(BM_SolidBodiesLargestWhole)->Unit(benchmark::kMillisecond);

void BM_SolidStlLargest(benchmark::State &state) {
    const std::vector<ClosedMesh> bodies = solidBodies({150, 300, 100, 100}, SolidPart::Both);
    for (auto _ : state) {
        const std::string stl = binaryStl(bodies);
        benchmark::DoNotOptimize(stl.data());
    }
}
BENCHMARK(BM_SolidStlLargest)->Unit(benchmark::kMillisecond);

// One frame at 420 x 420 with four samples a pixel, into a framebuffer
// object, waited for until the renderer has finished it.
void BM_FrameLargestScene(benchmark::State &state) {
    OffscreenRender offscreen(420, 420);
    if (!offscreen.ready()) {
        state.SkipWithError("no OpenGL context: run under Xvfb");
        return;
    }
    const SolidScene scene = largestMidRun();
    const bool rebuild = state.range(0) != 0;
    offscreen.load(scene);
    for (auto _ : state) {
        if (rebuild)
            offscreen.load(scene);
        offscreen.draw(startupCamera(), false);
        offscreen.finish();
    }
}
// 0: the camera moved (drawn from the loaded meshes); 1: a tick (meshes built and loaded anew).
BENCHMARK(BM_FrameLargestScene)
    ->Arg(0)
    ->Arg(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// The same frame in the window: the drawing repainted and put on the screen.
void BM_WindowFrameLargestScene(benchmark::State &state) {
    SolidWindow window;
    window.showScene(largestMidRun());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("no window");
        return;
    }
    QElapsedTimer t;
    t.start();
    while (!window.solidDrawing && !window.noOpenGLNotice && t.elapsed() < 5000)
        QApplication::processEvents();
    if (!window.solidDrawing) {
        state.SkipWithError("no OpenGL context: run under Xvfb");
        return;
    }
    QTest::qWait(200);
    SolidView *view = window.solidDrawing;
    const int before = view->framesDrawn();
    bool left = true;
    for (auto _ : state) {
        // Turned by a key, one way and back, until the frame is made.
        const int drawn = view->framesDrawn();
        QTest::keyClick(view, left ? Qt::Key_Left : Qt::Key_Right);
        left = !left;
        // The frame is read back, so finished, when it is counted.
        while (view->framesDrawn() == drawn)
            QApplication::processEvents();
    }
    state.counters["frames"] = view->framesDrawn() - before;
}
BENCHMARK(BM_WindowFrameLargestScene)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// Twenty scenes of whole runs built, loaded and drawn in a row: resident
// memory after the first and after the twentieth.
void BM_TwentySceneRebuilds(benchmark::State &state) {
    OffscreenRender offscreen(420, 420);
    if (!offscreen.ready()) {
        state.SkipWithError("no OpenGL context: run under Xvfb");
        return;
    }
    for (auto _ : state) {
        const solid_test::SolidState model = finishedRun(150, 300, 100, 100);
        auto rebuild = [&] {
            offscreen.load(model.scene());
            offscreen.draw(startupCamera(), false);
            offscreen.finish();
        };
        rebuild();
        const double afterFirst = residentMiB();
        for (int i = 1; i < 20; ++i)
            rebuild();
        const double afterTwenty = residentMiB();
        state.counters["rss_after_first_MiB"] = afterFirst;
        state.counters["rss_after_twenty_MiB"] = afterTwenty;
        state.counters["growth_KiB"] = (afterTwenty - afterFirst) * 1024;
    }
}
BENCHMARK(BM_TwentySceneRebuilds)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
