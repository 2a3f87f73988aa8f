#include "app/Program.h"
#include "pictures/PictureFiles.h"
#include "pictures/PictureMenu.h"
#include "pictures/PictureSheet.h"
#include "tests/support/TestPlatform.h"
#include "ui/Appearance.h"
#include "ui/DrawingSurface.h"

#include <QApplication>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The program after a whole run at the largest parameters, the graph open:
// the most primitives its views ever hold.
struct LargestScene {
    TestPlatform test;
    Program program{test.platform};
    QTemporaryDir dir;

    LargestScene() {
        program.start();
        const double largest[Parameters::count] = {150, 300, 100, 100};
        for (int k = 0; k < Parameters::count; ++k)
            program.model.parameters.parameter(k) = largest[k];
        program.resetAndDraw();
        program.config.drawButton->click();
        while (test.timers.created.at(0)->tick()) {
        }
        program.draw.graphButton()->click();
    }
    std::size_t primitives() const {
        return program.draw.planSideDrawing()->drawing().size() +
               program.draw2.frontDrawing()->drawing().size();
    }
};

LargestScene &scene() {
    static LargestScene s;
    return s;
}

// ファイル → 図を画像で保存… as far as the file: all three views painted
// again at twice the ratio and written as a PNG, or as an SVG.
void BM_AllViewsFile(benchmark::State &state, const char *name) {
    LargestScene &s = scene();
    const std::unique_ptr<PictureSheet> sheet =
        s.program.pictures.sheet(s.program.pictures.shownViews());
    const QString path = s.dir.filePath(QString::fromLatin1(name));
    for (auto _ : state)
        benchmark::DoNotOptimize(savePicture(path, *sheet, 2));
    state.counters["primitives"] = static_cast<double>(s.primitives());
    state.counters["file_KiB"] = static_cast<double>(QFileInfo(path).size()) / 1024;
}
BENCHMARK_CAPTURE(BM_AllViewsFile, png, "views.png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AllViewsFile, svg, "views.svg")->Unit(benchmark::kMillisecond);

// 印刷… of the plan and side view onto an A4 page of the PDF printer at its
// high resolution.
void BM_PrintPlanSide(benchmark::State &state) {
    LargestScene &s = scene();
    const PictureMenu *menu = s.program.draw.planSideDrawing()->findChild<PictureMenu *>(
        QString(), Qt::FindDirectChildrenOnly);
    const PictureSheet page({&menu->source()}, false, {QStringLiteral("平面図・側面図")});
    const QString path = s.dir.filePath(QStringLiteral("page.pdf"));
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        benchmark::DoNotOptimize(printPicture(printer, page));
    }
    state.counters["file_KiB"] = static_cast<double>(QFileInfo(path).size()) / 1024;
}
BENCHMARK(BM_PrintPlanSide)->Unit(benchmark::kMillisecond);

} // namespace
