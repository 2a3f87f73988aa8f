#include "app/Program.h"
#include "tests/support/TestPlatform.h"
#include "ui/Appearance.h"
#include "ui/Language.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// A choice from the menu to every window shown anew: the display scale from
// 100 % to 200 % and back, the language from Japanese to English and back,
// with the windows a finished run leaves open.

namespace {

struct Bench {
    TestPlatform test;
    Program program{test.platform};
    Bench() {
        program.start();
        program.config.drawButton->click();
        while (test.timers.created.at(0)->tick()) {
        }
        program.draw.graphButton()->click();
        program.draw.questionButton()->click();
        QApplication::processEvents();
    }
    // The menu's choice with data `value`, then every window painted.
    void choose(QActionGroup *choices, const QVariant &value) {
        for (QAction *choice : choices->actions())
            if (choice->data() == value)
                choice->trigger();
        QApplication::processEvents();
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->isVisible())
                window->repaint();
    }
};

Bench &bench() {
    static Bench b;
    return b;
}

void BM_ScaleChange(benchmark::State &state) {
    Bench &b = bench();
    bool twice = false;
    for (auto _ : state) {
        twice = !twice;
        b.choose(b.program.menus.scaleChoices, twice ? 2.0 : 1.0);
    }
}
BENCHMARK(BM_ScaleChange)->Unit(benchmark::kMillisecond);

void BM_LanguageChange(benchmark::State &state) {
    Bench &b = bench();
    bool english = false;
    for (auto _ : state) {
        english = !english;
        b.choose(b.program.menus.languageChoices,
                 english ? QStringLiteral("en") : QStringLiteral("ja"));
    }
    setProgramLanguage(QStringLiteral("ja"));
}
BENCHMARK(BM_LanguageChange)->Unit(benchmark::kMillisecond);

} // namespace
