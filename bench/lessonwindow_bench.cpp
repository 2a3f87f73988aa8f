#include "app/Program.h"
#include "tests/support/TestPlatform.h"
#include "ui/Appearance.h"
#include "ui/DrawingSurface.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// The one window on a 1920 × 1080 screen resized between two sizes, with every
// view in it painted anew (the solid view without OpenGL on the offscreen
// platform: its notice).

namespace {

// The drawings grow and shrink with the window: every resize paints them
// anew from their primitives at the new zoom.
void resizeBetweenTwoSizes(benchmark::State &state, Program &program) {
    QApplication::processEvents();
    bool larger = false;
    for (auto _ : state) {
        larger = !larger;
        program.lesson.resize(larger ? QSize(1900, 1040) : QSize(1500, 860));
        QApplication::processEvents();
        program.lesson.repaint();
    }
}

void BM_ResizeOneWindow(benchmark::State &state) {
    TestPlatform test;
    Program program(test.platform);
    program.start(WindowLayout::Single);
    resizeBetweenTwoSizes(state, program);
}
BENCHMARK(BM_ResizeOneWindow)->Unit(benchmark::kMillisecond);

// After a whole run, with every contact traced in the drawings.
void BM_ResizeOneWindowAfterARun(benchmark::State &state) {
    TestPlatform test;
    Program program(test.platform);
    program.start(WindowLayout::Single);
    program.config.drawButton->click();
    while (test.timers.created.at(0)->tick())
        ;
    resizeBetweenTwoSizes(state, program);
}
BENCHMARK(BM_ResizeOneWindowAfterARun)->Unit(benchmark::kMillisecond);

// One tick of a default run in the one window at 1920 × 1080: the tick alone
// (0); the tick and the painting it leaves for the event loop, as the program
// does it (1); the tick and both grown drawings, plan and side and front,
// painted again whole (2). A run that has ended is started again outside the
// timing. The solid view's frame comes on top (see the solid view's frame
// benchmarks).
void BM_TickInOneWindow(benchmark::State &state) {
    TestPlatform test;
    Program program(test.platform);
    program.start(WindowLayout::Single);
    QApplication::processEvents();
    program.config.drawButton->click();
    ManualTimer &timer = *test.timers.created.at(0);
    for (auto _ : state) {
        if (!timer.isEnabled()) {
            state.PauseTiming();
            program.config.drawButton->click();
            state.ResumeTiming();
        }
        timer.tick();
        if (state.range(0) == 1)
            QApplication::processEvents();
        if (state.range(0) == 2) {
            program.draw.planSideDrawing()->repaint();
            program.draw2.frontDrawing()->repaint();
        }
    }
    state.counters["zoom"] = program.draw.planSideDrawing()->zoom();
}
BENCHMARK(BM_TickInOneWindow)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) {
    const QTemporaryDir settings;
    const QString screens = settings.filePath(QStringLiteral("screens.json"));
    QFile file(screens);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({ "screens": [ { "name": "screen", "x": 0, "y": 0, "width": 1920,
        "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] })");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.toLocal8Bit());
    QApplication app(argc, argv);
    applyProgramLook(app);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
