// The construction of the meeting curve: building it with its sheet for the
// parameter sets that make the most planes and points, a step in the window
// with its repaint, and the PDF. Targets: the construction in under 2 ms, a
// step in under 16 ms, the PDF in under 200 ms.
#include "construction/ConstructionFiles.h"
#include "construction/ConstructionView.h"
#include "construction/ConstructionWindow.h"
#include "model/construction/ConstructionSheet.h"
#include "model/construction/ConstructionSvg.h"
#include "tests/support/TestPlatform.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QSpinBox>
#include <benchmark/benchmark.h>

namespace {

// R, H, h, r: the largest values the ranges allow (they stick out), the
// start-up values, and a cylinder that touches the side.
const Dimensions sets[] = {{150, 300, 100, 100}, {130, 260, 115, 55}, {140, 105, 50, 44}};
const char *const names[] = {"largest", "start-up", "touching"};

void BM_buildConstruction(benchmark::State &state) {
    const Dimensions &d = sets[state.range(0)];
    std::size_t points = 0;
    for (auto _ : state) {
        const Construction c = buildConstruction(d, maxPlaneCount);
        const ConstructionSheet sheet = constructionSheet(c);
        benchmark::DoNotOptimize(sheet.lines.data());
        points = c.points.size();
    }
    state.SetLabel(names[state.range(0)]);
    state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_buildConstruction)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_constructionSvg(benchmark::State &state) {
    const Construction c = buildConstruction(sets[0], maxPlaneCount);
    const ConstructionSheet sheet = constructionSheet(c);
    for (auto _ : state) {
        const std::string svg = constructionSvg(c, sheet, c.steps.size() - 1);
        benchmark::DoNotOptimize(svg.data());
    }
}
BENCHMARK(BM_constructionSvg)->Unit(benchmark::kMillisecond);

// 次へ pressed and the window repainted, over the steps of the largest
// construction, the later ones with the most drawn.
void BM_windowStep(benchmark::State &state) {
    TestPlatform rig;
    ConstructionWindow window(rig.platform, sets[0]);
    window.planesSpin->setValue(maxPlaneCount);
    window.show();
    QCoreApplication::processEvents();
    const std::size_t last = window.construction().steps.size() - 1;
    for (auto _ : state) {
        if (window.step() == last)
            window.showStep(last / 2);
        window.nextButton->click();
        window.constructionDrawing->repaint();
    }
}
BENCHMARK(BM_windowStep)->Unit(benchmark::kMillisecond);

void BM_constructionPdf(benchmark::State &state) {
    const Construction c = buildConstruction(sets[0], maxPlaneCount);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const QByteArray pdf = constructionPdf(c, c.steps.size() - 1, untranslated());
        bytes = static_cast<std::size_t>(pdf.size());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_constructionPdf)->Unit(benchmark::kMillisecond);

} // namespace
