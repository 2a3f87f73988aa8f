// A parameter set opened while a run is paused or ticking, in each of the ways
// the program offers: a paused run ends as if it had ended and the set opens;
// a ticking run keeps going, its menu entries disabled and a dropped file
// refused with a message.
#include "model/lesson/Presets.h"
#include "model/parameters/Startup.h"
#include "tests/app/StartedProgram.h"
#include "tests/support/FileBytes.h"
#include "ui/DrawingSurface.h"
#include "ui/KeptChoices.h"

#include <QAction>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

std::array<double, 4> values(const Dimensions &d) {
    return {d.coneRadius, d.coneHeight, d.cylHeight, d.cylRadius};
}

// The file of `set` in `dir`.
QString setFile(const QTemporaryDir &dir, const Dimensions &d) {
    const QString path = dir.filePath(QStringLiteral("set.tobrane"));
    writeBytes(path, "{\"format\": \"tobrane\", \"version\": 1, \"parameters\": {\"R\": " +
                         std::to_string(d.coneRadius) + ", \"H\": " + std::to_string(d.coneHeight) +
                         ", \"h\": " + std::to_string(d.cylHeight) +
                         ", \"r\": " + std::to_string(d.cylRadius) + "}}");
    return path;
}

struct Way {
    const char *name;
    Dimensions set; // what this way opens; none of them sticks out
    // The menu entry the user would pick (a submenu's own entry); null for a drop.
    QAction *(*entry)(Program &);
    void (*open)(StartedProgram &, const QString &file);
};

const Way ways[] = {
    {"a file from the open dialog",
     {130, 260, 115, 15},
     [](Program &p) { return p.menus.openAction; },
     [](StartedProgram &p, const QString &file) {
         p.test.dialogs.openPath = file;
         p.program.menus.openAction->trigger();
     }},
    {"a recent file",
     {130, 260, 200, 20},
     [](Program &p) { return p.menus.recentMenu->menuAction(); },
     [](StartedProgram &p, const QString &) {
         p.program.menus.recentMenu->actions().at(0)->trigger();
     }},
    {"an example", presets()[2].params,
     [](Program &p) { return p.menus.examplesMenu->menuAction(); },
     [](StartedProgram &p, const QString &) {
         p.program.menus.examplesMenu->actions().at(2)->trigger();
     }},
    {"the start-up values", startupDimensions(), [](Program &p) { return p.menus.defaultsAction; },
     [](StartedProgram &p, const QString &) { p.program.menus.defaultsAction->trigger(); }},
    {"a file dropped on the front view",
     {130, 260, 115, 15},
     nullptr,
     [](StartedProgram &p, const QString &file) {
         QMimeData payload;
         payload.setUrls({QUrl::fromLocalFile(file)});
         // Qt hands a drop to the window's filters only during a real drag.
         QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &payload, Qt::LeftButton, Qt::NoModifier);
         static_cast<QObject &>(p.program.lessonFiles).eventFilter(&p.program.draw2, &drop);
         QCoreApplication::processEvents();
     }},
};

void PrintTo(const Way &way, std::ostream *out) {
    *out << way.name;
}

// The set in force before the run.
const Dimensions before{130, 260, 40, 30};

// What the views show of a scene: both drawings with their lines and
// markers, and the front view's readouts.
struct Shown {
    QImage planSide, front;
    std::vector<QString> readouts;
    bool operator==(const Shown &) const = default;
};

Shown shown(const Program &program) {
    Shown s{program.draw.planSideDrawing()->grab().toImage(),
            program.draw2.frontDrawing()->grab().toImage(),
            {}};
    const FrontViewWindow &front = program.draw2;
    for (const QLabel *label :
         {front.contactReadout(0), front.contactReadout(1), front.contactReadout(2),
          front.faceAngleReadout(), front.lambdaReadout(), front.kappaReadout(),
          front.volumeReadout(), front.areaReadout()})
        s.readouts.push_back(label->text());
    return s;
}

class OpenDuringRun : public ::testing::TestWithParam<std::tuple<Way, bool>> {};

TEST_P(OpenDuringRun, PausedEndsTheRunAndOpensTickingRefuses) {
    const auto &[way, paused] = GetParam();
    const QTemporaryDir dir;
    const QString file = setFile(dir, way.set);
    keepRecentFiles({file});
    StartedProgram p;
    Program &program = p.program;
    const QString stopText = program.draw.stopButton()->text();
    ASSERT_TRUE(program.config.setParameters(before));
    program.config.drawButton->click();
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(p.test.timers.created.at(0)->tick());
    if (paused)
        program.draw.stopButton()->click();
    QAction *entry = way.entry ? way.entry(program) : nullptr;
    ASSERT_TRUE(p.test.boxes.shown.empty());

    if (!paused) {
        // The entry cannot be picked; a dropped file is refused in a box.
        if (entry) {
            EXPECT_FALSE(entry->isEnabled());
        } else {
            way.open(p, file);
            ASSERT_EQ(p.test.boxes.shown.size(), 1u);
            EXPECT_EQ(p.test.boxes.shown[0].text,
                      QStringLiteral("描画の途中はパラメーターを開けません。\r\n"
                                     "\"stop\" で止めてから開いてください。"));
        }
        EXPECT_EQ(values(program.model.parameters.dimensions()), values(before));
        EXPECT_TRUE(p.runTimer().isEnabled());
        EXPECT_FALSE(program.config.drawButton->isEnabled());
        // The run goes on to its end, which gives the entry back.
        p.test.boxes.shown.clear();
        p.runToEnd();
        EXPECT_EQ(p.test.boxes.shown.size(), 2u);
        if (entry) {
            EXPECT_TRUE(entry->isEnabled());
        }
        return;
    }

    if (entry) {
        ASSERT_TRUE(entry->isEnabled());
    }
    way.open(p, file);
    EXPECT_TRUE(p.test.boxes.shown.empty());
    EXPECT_EQ(values(program.model.parameters.dimensions()), values(way.set));
    // The panel as after a run, with nothing to save.
    EXPECT_TRUE(program.config.drawButton->isEnabled());
    EXPECT_TRUE(program.config.valueLabel[0]->isEnabled());
    EXPECT_TRUE(program.config.knobPictures[0]->isEnabled());
    EXPECT_TRUE(program.config.parameterDiagram->isVisibleTo(&program.config));
    EXPECT_FALSE(program.config.saveButton->isEnabled());
    EXPECT_FALSE(program.draw.saveButton()->isEnabled());
    // No run stands paused: "stop" reads as outside a run and is disabled,
    // nothing steps, and pressing it neither ends a phase nor starts the timer.
    EXPECT_EQ(program.draw.stopButton()->text(), stopText);
    EXPECT_FALSE(program.draw.stopButton()->isEnabled());
    EXPECT_FALSE(program.draw.entrySlider()->isEnabled());
    EXPECT_FALSE(program.draw.stepForwardButton()->isEnabled());
    EXPECT_FALSE(p.runTimer().isEnabled());
    program.draw.stopButton()->click();
    EXPECT_TRUE(p.test.boxes.shown.empty());
    EXPECT_FALSE(p.runTimer().isEnabled());
    // The views show the set's scene as a program that opened it without a
    // run does.
    StartedProgram fresh;
    ASSERT_TRUE(fresh.program.config.setParameters(way.set));
    EXPECT_TRUE(shown(program) == shown(fresh.program));
    // A new run starts from the beginning.
    program.config.drawButton->click();
    EXPECT_EQ(p.runToEnd(), 2 * static_cast<int>(program.scene.runTable().contacts.size()));
}

std::string wayName(const testing::TestParamInfo<std::tuple<Way, bool>> &info) {
    std::string name = std::get<0>(info.param).name;
    for (char &c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name + (std::get<1>(info.param) ? "_paused" : "_ticking");
}

INSTANTIATE_TEST_SUITE_P(Ways, OpenDuringRun,
                         ::testing::Combine(::testing::ValuesIn(ways), ::testing::Bool()), wayName);

} // namespace
