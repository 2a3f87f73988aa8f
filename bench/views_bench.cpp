#include "tests/views/SceneRig.h"
#include "ui/Appearance.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <fstream>
#include <unistd.h>

namespace {

// Both view windows shown, the model at its start-up values, the seams
// recording nothing the benchmark keeps: drawing is not recorded.
struct Views : SceneRig {
    Views() {
        draw.planSideDrawing()->setTap(nullptr);
        draw2.frontDrawing()->setTap(nullptr);
        draw.show();
        draw2.show();
    }
    void setParameters(double R, double H, double h, double r) {
        SceneRig::setParameters(R, H, h, r);
        redraw();
    }
    void completeRun() {
        scene.startRun();
        while (panel.timer.tick()) {
        }
        panel.calls.clear();
        test.boxes.shown.clear();
    }
};

// Counts the lines a front view section draws.
class LineCounter : public Canvas {
public:
    void clear() override {}
    void line(double, double, double, double, PaletteColour) override { ++lines; }
    void circle(double, double, double, PaletteColour) override {}
    void point(double, double, PaletteColour) override {}
    int lines = 0;
};

double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// One extraction tick at the entry whose front view section is the largest
// (r = 100, the whole segment and the black section redrawn), then both
// surfaces painted on the screen.
void BM_LargestTick(benchmark::State &state) {
    Views views;
    views.setParameters(150, 300, 100, 100);
    views.completeRun();
    views.scene.startRun();

    LineCounter counter;
    views.draw2.frontDrawing()->setTap(&counter);
    int largest = 0;
    std::size_t largestShown = 0;
    const std::size_t count = views.scene.runTable().contacts.size();
    for (std::size_t shown = 0; shown + 1 < count; ++shown) {
        counter.lines = 0;
        views.model.run.cursor = {RunPhase::Extraction, shown};
        views.scene.tick();
        if (counter.lines > largest) {
            largest = counter.lines;
            largestShown = shown;
        }
    }
    views.draw2.frontDrawing()->setTap(nullptr);

    for (auto _ : state) {
        views.model.run.cursor = {RunPhase::Extraction, largestShown};
        views.scene.tick();
        views.draw.planSideDrawing()->repaint();
        views.draw2.frontDrawing()->repaint();
    }
    state.counters["front_lines"] = largest;
}
BENCHMARK(BM_LargestTick)->Unit(benchmark::kMicrosecond);

// A step of a paused run late in the default run's extraction, back (-1) or
// forward (+1), then both surfaces painted on the screen. Back, the scene is
// drawn afresh up to the entry (static scene, run start, every tick before);
// forward, one tick is drawn on what the views show. The step that undoes it
// is not timed.
void BM_StepPausedRun(benchmark::State &state) {
    Views views;
    views.setParameters(130, 260, 115, 55);
    views.scene.startRun();
    for (int i = 0; i < 340; ++i)
        views.panel.timer.tick();
    views.scene.stopOrResume();
    const auto delta = static_cast<int>(state.range(0));
    for (auto _ : state) {
        views.scene.step(delta);
        views.draw.planSideDrawing()->repaint();
        views.draw2.frontDrawing()->repaint();
        state.PauseTiming();
        views.scene.step(-delta);
        state.ResumeTiming();
    }
    state.counters["entry"] = views.scene.shownEntry();
}
BENCHMARK(BM_StepPausedRun)->Arg(-1)->Arg(1)->Unit(benchmark::kMicrosecond);

// Twenty complete default runs in a row: resident memory after the first and
// after the twentieth.
void BM_TwentyRuns(benchmark::State &state) {
    for (auto _ : state) {
        Views views;
        views.setParameters(130, 260, 115, 55);
        views.completeRun();
        const double afterFirst = residentMiB();
        for (int run = 1; run < 20; ++run)
            views.completeRun();
        const double afterTwenty = residentMiB();
        state.counters["rss_after_first_MiB"] = afterFirst;
        state.counters["rss_after_twenty_MiB"] = afterTwenty;
        state.counters["growth_KiB"] = (afterTwenty - afterFirst) * 1024;
    }
}
BENCHMARK(BM_TwentyRuns)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
