#include "tests/app/StartedProgram.h"

#include "construction/ConstructionWindow.h"
#include "export/ExportWindow.h"
#include "graph/GraphWindow.h"
#include "net/NetWindow.h"
#include "quiz/QuestionMenu.h"
#include "ui/DrawingSurface.h"
#include "ui/HelpFile.h"
#include "ui/KeptChoices.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(Program, StartsWithTheDefaultSceneDrawnAndThePanelInFront) {
    StartedProgram p;
    const Program &program = p.program;
    EXPECT_TRUE(program.config.isVisible());
    EXPECT_TRUE(program.draw.isVisible());
    EXPECT_TRUE(program.draw2.isVisible());
    EXPECT_TRUE(p.test.boxes.shown.empty());
    EXPECT_EQ(program.scene.geometry().viewCenterX, 174);
    EXPECT_EQ(program.scene.geometry().sideBaseY, 371);
    EXPECT_EQ(program.scene.geometry().frontBaseY, 163);
    EXPECT_EQ(program.draw2.volumeReadout()->text(), QStringLiteral("V= 306546.626"));
    EXPECT_TRUE(program.draw2.volumeReadout()->isVisible());
    EXPECT_FALSE(program.config.saveButton->isEnabled());
    EXPECT_FALSE(program.draw.graphButton()->isEnabled());
    EXPECT_TRUE(program.config.knobColourTimer->isEnabled());
    EXPECT_FALSE(program.config.runTimer->isEnabled());
    // The scene is in the pictures before anything else happened: the cone
    // base line of the side view is blue at y 371, right of the axis.
    const QImage &picture = program.draw.planSideDrawing()->picture();
    // pixelColor counts device pixels while the coordinates are those of the drawing: at a ratio
    // of 2 the point (204, 371) is pixel (408, 742).
    const qreal ratio = picture.devicePixelRatio();
    EXPECT_EQ(picture.pixelColor(QPoint(int(204 * ratio), int(371 * ratio))), QColor(0, 0, 128));
}

// Each case starts at the last value that is still accepted and clicks one step further, so the
// refusal has a known value to go back to.
TEST(Program, RefusedClickShowsTheMessageAndPutsEverythingBack) {
    struct Case {
        const char *name;
        int parameter;
        double start;
        // The label to click, not the parameter's index: label 7 takes parameter 3 up from 72 to
        // 73, label 2 takes parameter 2 down from 55 to 54.
        int label;
        QString message;
        QString label4to7;
    };
    const Case cases[] = {
        {"r 73 is wider than the cone at the axis", 3, 72, 7,
         QStringLiteral("円柱の太さが不正です！\r\n（72.500以下）"), QStringLiteral("72.0")},
        {"h 54 reaches below the base", 2, 55, 2,
         QStringLiteral("円柱の中心の高さと円柱の太さの関係が不正です！"), QStringLiteral("55.0")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StartedProgram p;
        Program &program = p.program;
        // This writes to the model directly, past the panel, so the texts and the knob are set to
        // the start value by the calls that follow. Without them the comparisons after the refusal
        // would not be about that value.
        program.model.parameters.parameter(c.parameter) = c.start;
        program.config.setParameterTexts(c.parameter);
        program.config.placeKnob(c.parameter);
        program.resetAndDraw();
        // Taken after placeKnob, as the place the knob must return to.
        const double knobLeft = program.config.knobLeft(c.parameter);
        p.test.boxes.shown.clear();

        program.config.labelClick(c.label);

        ASSERT_FALSE(p.test.boxes.shown.empty());
        EXPECT_EQ(p.test.boxes.shown.front().title, QStringLiteral("Error"));
        EXPECT_EQ(p.test.boxes.shown.front().text, c.message);
        EXPECT_EQ(p.test.boxes.shown.front().icon, MessageIcon::Error);
        EXPECT_EQ(program.model.parameters.parameter(c.parameter), c.start);
        // The value of parameter n stands in label n + 4, so parameter 3 is read from label 7.
        EXPECT_EQ(program.config.parameterLabels[c.parameter + 4]->text(), c.label4to7);
        EXPECT_EQ(program.config.knobLeft(c.parameter), knobLeft);
    }
}

TEST(Program, RunEndsWithTheButtonsGivenBack) {
    StartedProgram p;
    Program &program = p.program;
    // "stop" has nothing to pause before a run.
    QPushButton *stop = program.draw.stopButton();
    EXPECT_FALSE(stop->isEnabled());
    program.config.drawButton->click();
    EXPECT_TRUE(p.runTimer().isEnabled());
    EXPECT_FALSE(program.config.drawButton->isEnabled());
    EXPECT_TRUE(stop->isEnabled());
    stop->click();
    EXPECT_TRUE(stop->isEnabled()) << "\"resume\" goes on";
    stop->click();

    EXPECT_EQ(p.runToEnd(), 362);
    EXPECT_FALSE(stop->isEnabled());

    ASSERT_EQ(p.test.boxes.shown.size(), 2u);
    EXPECT_EQ(p.test.boxes.shown[0].text, QStringLiteral("挿入終了！"));
    EXPECT_EQ(p.test.boxes.shown[1].text, QStringLiteral("挿出終了！"));
    EXPECT_TRUE(program.config.drawButton->isEnabled());
    EXPECT_TRUE(program.config.saveButton->isEnabled());
    EXPECT_TRUE(program.draw.saveButton()->isEnabled());
    EXPECT_TRUE(program.draw.graphButton()->isEnabled());
    EXPECT_TRUE(program.draw.questionButton()->isEnabled());
}

TEST(Program, ParameterChangeClosesGraphAndQuizAndEmptiesTheData) {
    StartedProgram p;
    Program &program = p.program;
    program.config.drawButton->click();
    p.runToEnd();
    program.draw.graphButton()->click();
    ASSERT_NE(program.graph.window(), nullptr);
    program.draw.questionButton()->click();
    ASSERT_NE(program.quiz.menu(), nullptr);
    EXPECT_FALSE(program.draw.questionButton()->isEnabled());

    program.config.labelClick(4); // cone radius 130 -> 131
    QApplication::processEvents();

    EXPECT_EQ(program.graph.window(), nullptr);
    EXPECT_EQ(program.quiz.menu(), nullptr);
    EXPECT_TRUE(program.scene.runTable().contacts.empty());
    EXPECT_FALSE(program.config.saveButton->isEnabled());
    EXPECT_FALSE(program.draw.saveButton()->isEnabled());
    EXPECT_FALSE(program.draw.graphButton()->isEnabled());
}

// A radius of 70 lies between the accepted and the refused: it is under the 72.5 limit named in
// the refusal message, so the run goes ahead, but with an alert. Afterwards the data can be saved,
// while the graph and the questions stay disabled, unlike after an ordinary run.
TEST(Program, ProtrudingCylinderWarnsAgainAtTheRunAndKeepsTheQuizClosed) {
    StartedProgram p;
    Program &program = p.program;
    program.model.parameters.cylRadius = 70;
    program.resetAndDraw();
    // Drops anything resetAndDraw has shown, so the alert found below comes from pressing the draw
    // button.
    p.test.boxes.shown.clear();

    program.config.drawButton->click();
    ASSERT_FALSE(p.test.boxes.shown.empty());
    EXPECT_EQ(p.test.boxes.shown.front().title, QStringLiteral("Alert"));
    p.runToEnd();

    EXPECT_TRUE(program.config.saveButton->isEnabled());
    EXPECT_TRUE(program.draw.saveButton()->isEnabled());
    EXPECT_FALSE(program.draw.graphButton()->isEnabled());
    EXPECT_FALSE(program.draw.questionButton()->isEnabled());
}

// Keys as the user types them on the panel: to wherever the focus is.
void type(Qt::Key key) {
    // Given a null widget, QTest sends the key to the one with the focus. The cast picks the
    // QWidget overload, as a bare nullptr would fit the QWindow one too.
    QTest::keyClick(static_cast<QWidget *>(nullptr), key);
}

struct KeyCase {
    const char *name;
    std::function<void(StartedProgram &)> before;
    bool quits; // Enter pressed "quit"; otherwise it started a run
};

// Enter presses the panel's default button "draw" unless the keyboard has
// moved the focus elsewhere: a mouse click leaves no focus behind, and a
// button disabled under the focus does not pass it on to "quit".
TEST(Program, EnterPressesDrawUnlessTheKeyboardChoseAnotherButton) {
    const KeyCase cases[] = {
        {"at start-up", [](StartedProgram &) {}, false},
        {"after a run started with the mouse",
         [](StartedProgram &p) {
             // A simulated mouse press goes through the button's focus policy as a real one does;
             // click() would leave the focus alone and prove nothing here.
             QTest::mouseClick(p.program.config.drawButton, Qt::LeftButton);
             ASSERT_TRUE(p.runTimer().isEnabled());
             p.runToEnd();
             ASSERT_FALSE(p.runTimer().isEnabled());
         },
         false},
        {"after the version box opened with the mouse",
         [](StartedProgram &p) {
             QTest::mouseClick(p.program.config.versionButton, Qt::LeftButton);
             ASSERT_EQ(p.test.boxes.shown.size(), 1u);
         },
         false},
        {"after Tab to quit", [](StartedProgram &) { type(Qt::Key_Tab); }, true},
    };
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(c.name);
        StartedProgram p;
        ParameterPanel &panel = p.program.config;
        // Without an active window there is no focus widget, and the typed keys would have nowhere
        // to go.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
        c.before(p);
        EXPECT_EQ(QApplication::focusWidget(), c.quits ? panel.quitButton : panel.drawButton);
        // The spies are made after before() has run, so its own clicks are not counted: the second
        // case has already pressed the draw button once.
        QSignalSpy quit(panel.quitButton, &QPushButton::clicked);
        QSignalSpy draw(panel.drawButton, &QPushButton::clicked);

        type(Qt::Key_Return);

        EXPECT_EQ(quit.count(), c.quits ? 1 : 0);
        EXPECT_EQ(draw.count(), c.quits ? 0 : 1);
        // Any run started by before() has ended by now, so an active timer means that Enter
        // started a new one.
        EXPECT_EQ(p.runTimer().isEnabled(), !c.quits);
    }
}

// ファイル → 展開図… opens the net for the parameters in force; it follows
// every accepted change and stays with the parameters a refusal puts back.
TEST(Program, HelpWithoutItsFileSaysSoAndOpensNoWindow) {
    StartedProgram p;
    // With the file present the message under test would not appear, so the test is skipped rather
    // than failed.
    if (!programHelpFile().isEmpty())
        GTEST_SKIP() << "a help-ja.txt lies beside the test program";
    p.program.config.helpButton->click();
    EXPECT_EQ(p.program.help.window(), nullptr);
    ASSERT_EQ(p.test.boxes.shown.size(), 1u);
    EXPECT_EQ(p.test.boxes.shown[0].title, QStringLiteral("information"));
    EXPECT_EQ(p.test.boxes.shown[0].icon, MessageIcon::Information);
    EXPECT_TRUE(p.test.boxes.shown[0].text.startsWith(
        QStringLiteral("ヘルプファイル help-ja.txt が見つかりません。")));
}

// Goes through an accepted step and then a refused one, since the net has to end up with the
// parameters in force in both cases.
TEST(Program, NetWindowFollowsTheAcceptedParameters) {
    StartedProgram p;
    Program &program = p.program;
    program.menus.netAction->trigger();
    ASSERT_NE(program.net.window(), nullptr);
    EXPECT_EQ(program.net.window()->net().dimensions.cylRadius, 55);

    program.config.labelClick(7); // cylinder radius 55 -> 56
    EXPECT_EQ(program.net.window()->net().dimensions.cylRadius, 56);

    // Moves the program to the edge of what is accepted. The final 72 then tells three outcomes
    // apart: 73 would mean the refused value stayed in the net, 56 that the net had stopped
    // following.
    program.model.parameters.cylRadius = 72;
    program.resetAndDraw();
    p.test.boxes.shown.clear();
    program.config.labelClick(7); // 73 is refused, 72 comes back
    ASSERT_FALSE(p.test.boxes.shown.empty());
    EXPECT_EQ(p.test.boxes.shown.front().title, QStringLiteral("Error"));
    EXPECT_EQ(program.net.window()->net().dimensions.cylRadius, 72);
}

TEST(Program, ConstructionWindowFollowsTheAcceptedParameters) {
    StartedProgram p;
    Program &program = p.program;
    program.menus.constructionAction->trigger();
    ConstructionWindow *window = program.construction.window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->construction().dimensions.cylRadius, 55);
    // Moves on from the first step, so that the check of step() after the change shows the window
    // is updated in place and not sent back to the start.
    window->nextButton->click();
    program.config.labelClick(7); // cylinder radius 55 -> 56
    EXPECT_EQ(window->construction().dimensions.cylRadius, 56);
    EXPECT_EQ(window->step(), 1u);
    window->closeButton->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(program.construction.window(), nullptr);
}

QAction *layoutChoice(Program &program, const char *layout) {
    for (QAction *choice : program.menus.layoutChoices->actions())
        if (choice->data().toString() == QLatin1String(layout))
            return choice;
    return nullptr;
}

// 表示 → レイアウト during a run, ticking and paused: the run goes on in the
// other layout to its end and leaves the views as a run without a change.
TEST(Program, TheLayoutChangesDuringARun) {
    StartedProgram p;
    Program &program = p.program;
    program.config.drawButton->click();
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(p.test.timers.created.at(0)->tick());
    QAction *single = layoutChoice(program, "single");
    ASSERT_TRUE(single->isEnabled());
    single->trigger();
    EXPECT_TRUE(program.lesson.holdsWindows());
    EXPECT_TRUE(p.runTimer().isEnabled());
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(p.test.timers.created.at(0)->tick());
    program.draw.stopButton()->click();
    layoutChoice(program, "windows")->trigger();
    EXPECT_FALSE(program.lesson.holdsWindows());
    program.draw.stopButton()->click();
    EXPECT_EQ(80 + p.runToEnd(), 362);
    EXPECT_EQ(p.test.boxes.shown.size(), 2u);
    EXPECT_TRUE(program.config.drawButton->isEnabled());

    StartedProgram unchanged;
    unchanged.program.config.drawButton->click();
    unchanged.runToEnd();
    EXPECT_TRUE(program.draw.planSideDrawing()->grab().toImage() ==
                unchanged.program.draw.planSideDrawing()->grab().toImage());
    EXPECT_TRUE(program.draw2.frontDrawing()->grab().toImage() ==
                unchanged.program.draw2.frontDrawing()->grab().toImage());
}

// The windows opened on demand are transient for the window they open over,
// so that a window manager keeps them above it: the one window, or the plan
// and side view while the windows stand apart; those open go over to the
// new host when the layout changes.
TEST(Program, WindowsOpenedOnDemandAreTransientForTheirHost) {
    TestPlatform test;
    Program program(test.platform);
    program.start(WindowLayout::Single);
    program.menus.netAction->trigger();
    program.menus.constructionAction->trigger();
    program.fileExport.open(SaveKind::ContactCoordinates);
    const std::vector<std::pair<const char *, std::function<QWidget *()>>> opened = {
        {"net", [&]() -> QWidget * { return program.net.window(); }},
        {"construction", [&]() -> QWidget * { return program.construction.window(); }},
        {"export", [&]() -> QWidget * { return program.fileExport.window(); }},
    };
    const auto expectTransientFor = [&](QWidget &host) {
        for (const auto &[name, window] : opened) {
            SCOPED_TRACE(name);
            QWidget *w = window();
            ASSERT_TRUE(w && w->isVisible());
            ASSERT_TRUE(w->windowHandle() && host.windowHandle());
            EXPECT_EQ(w->windowHandle()->transientParent(), host.windowHandle());
        }
    };
    expectTransientFor(program.lesson);
    // The plan and side view takes them over once it is shown.
    layoutChoice(program, "windows")->trigger();
    QCoreApplication::processEvents();
    expectTransientFor(program.draw);
    layoutChoice(program, "single")->trigger();
    expectTransientFor(program.lesson);
}

} // namespace

TEST(Program, RunSpeedSetsTheTickIntervalAtOnceAndIsKept) {
    StartedProgram p;
    Program &program = p.program;
    // Triggers the menu entry as a user would, found by the factor in its data. The exact
    // comparison works because 4 and 0.5 have exact binary values; a speed that is not in the menu
    // would trigger nothing.
    const auto choose = [&](double speed) {
        for (QAction *choice : program.menus.speedChoices->actions())
            if (choice->data().toDouble() == speed)
                choice->trigger();
    };
    choose(4);
    program.config.drawButton->click();
    // A quarter of the laid-out 100 ms between ticks: the same entries in a
    // quarter of the time.
    EXPECT_EQ(p.runTimer().interval(), 25);
    // Chosen while the run is going: the interval changes at once to 100 / 0.5 = 200 ms, and the
    // run still takes its 362 ticks, so speed alters the pace and not the number of steps.
    choose(0.5);
    EXPECT_EQ(p.runTimer().interval(), 200);
    EXPECT_EQ(p.runToEnd(), 362);
    EXPECT_EQ(keptRunSpeed(), 0.5);

    // A second program, started after the choice was kept, has to take up 0.5 by itself and check
    // that entry alone in its menu.
    StartedProgram again;
    again.program.config.drawButton->click();
    EXPECT_EQ(again.runTimer().interval(), 200);
    for (QAction *choice : again.program.menus.speedChoices->actions())
        EXPECT_EQ(choice->isChecked(), choice->data().toDouble() == 0.5);
    // Puts the kept speed back to 1, or programs started later would begin at half speed and their
    // interval would be 200.
    keepRunSpeed(1);
}

// A speed chosen while the run is paused holds from the resume on, also
// when the resume first ends the phase the stepping has reached: the
// extraction after "挿入終了！" goes at the new speed.
TEST(Program, ASpeedChosenWhilePausedHoldsAfterTheResume) {
    const struct {
        const char *name;
        int shown; // entries of the insertion shown when paused; -1 all of them
        std::size_t boxes;
    } cases[] = {
        {"in the middle of the insertion", 60, 0},
        {"at the end of the insertion", -1, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        StartedProgram p;
        Program &program = p.program;
        const auto choose = [&](double speed) {
            for (QAction *choice : program.menus.speedChoices->actions())
                if (choice->data().toDouble() == speed)
                    choice->trigger();
        };
        choose(1);
        program.config.drawButton->click();
        ASSERT_EQ(p.runTimer().interval(), 100);
        program.draw.stopButton()->click();
        QSlider *slider = program.draw.entrySlider();
        slider->setValue(c.shown < 0 ? slider->maximum() : c.shown);
        choose(4);
        program.draw.stopButton()->click();

        EXPECT_EQ(p.test.boxes.shown.size(), c.boxes);
        ASSERT_TRUE(p.runTimer().isEnabled());
        EXPECT_EQ(p.runTimer().interval(), 25);
        // The extraction's 181 entries in 4.5 s.
        if (c.shown < 0) {
            EXPECT_EQ(p.runToEnd() * p.runTimer().interval(), 181 * 25);
        }
    }
    keepRunSpeed(1);
}

// The program going while a run ticks: once its parts have begun to go, a
// tick, "stop" or a view's picture menu reaches none of the parts gone. The
// construction window is among the last to go, after the run's wiring and
// the pictures.
TEST(Program, GoingDuringARunReachesNothingGone) {
    TestPlatform test;
    auto program = std::make_unique<Program>(test.platform);
    program->start();
    program->menus.constructionAction->trigger();
    program->config.drawButton->click();
    ManualTimer &timer = *test.timers.created.at(0);
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(timer.tick());
    const RunState &run = program->model.run;
    QPushButton *stop = program->draw.stopButton();
    const QPointer<QAction> saveImage =
        program->draw.planSideDrawing()->findChild<QAction *>(QStringLiteral("saveImageAction"));
    ASSERT_NE(saveImage, nullptr);
    bool reached = false;
    QObject::connect(program->construction.window(), &QObject::destroyed, [&] {
        reached = true;
        const RunCursor at = run.cursor;
        timer.tick();
        EXPECT_TRUE(run.cursor.phase == at.phase && run.cursor.shown == at.shown)
            << "a tick went on with the run";
        stop->click();
        EXPECT_FALSE(run.paused) << "\"stop\" paused the run";
        if (saveImage)
            saveImage->trigger();
        EXPECT_TRUE(test.dialogs.saves.empty()) << "a picture was to be saved";
    });
    program.reset();
    EXPECT_TRUE(reached);
}
