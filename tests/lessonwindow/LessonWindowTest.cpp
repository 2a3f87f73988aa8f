// 表示 → レイアウト: the four windows laid into one and back, the choice kept,
// the one window inside the screen at every display scale, and the separate
// windows apart where the screen has room.
#include "app/Program.h"
#include "tests/support/TestPlatform.h"
#include "ui/DisplayScale.h"
#include "ui/DrawingSurface.h"
#include "ui/KeptChoices.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class Layout : public ::testing::Test {
protected:
    void TearDown() override { setDisplayScale(1); }
};

std::vector<QWidget *> shownWindows() {
    std::vector<QWidget *> shown;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            shown.push_back(w);
    return shown;
}

QAction *layoutChoice(Program &program, const char *layout) {
    for (QAction *choice : program.menus.layoutChoices->actions())
        if (choice->data().toString() == QLatin1String(layout))
            return choice;
    return nullptr;
}

QRect available() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

TEST_F(Layout, ChosenFromTheMenuAtOnceAndKept) {
    TestPlatform test;
    Program program(test.platform);
    program.start(WindowLayout::Windows);
    EXPECT_EQ(shownWindows().size(), 4u);
    EXPECT_TRUE(layoutChoice(program, "windows")->isChecked());

    layoutChoice(program, "single")->trigger();
    ASSERT_EQ(shownWindows(), std::vector<QWidget *>{&program.lesson});
    EXPECT_EQ(program.lesson.windowTitle(), QStringLiteral("Tobrane"));
    EXPECT_TRUE(layoutChoice(program, "single")->isChecked());
    EXPECT_EQ(keptLayout(), QStringLiteral("single"));
    // The views by their names, the panel's four sliders, all shown in it.
    std::vector<QString> names;
    for (QWidget *w : program.lesson.findChildren<QWidget *>())
        if (w->isVisibleTo(&program.lesson) && !w->accessibleName().isEmpty())
            names.push_back(w->accessibleName());
    for (const QString &name :
         {QStringLiteral("平面図・側面図"), QStringLiteral("正面図"), QStringLiteral("立体図")})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name.toStdString();
    for (int k = 0; k < Parameters::count; ++k) {
        QWidget *slider = program.config.parameterLabels[k + 4];
        EXPECT_EQ(slider->window(), &program.lesson);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(slider)->role(), QAccessible::Slider);
    }
    EXPECT_EQ(program.lesson.focusWidget(), program.config.drawButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&program.lesson));
    QTest::keyClick(&program.lesson, Qt::Key_F11);
    EXPECT_TRUE(program.lesson.isFullScreen());
    QTest::keyClick(&program.lesson, Qt::Key_F11);
    EXPECT_FALSE(program.lesson.isFullScreen());
    // The menu works from the one window: a new scale lays out its parts anew.
    const QSize panelAtOne = program.config.size();
    program.scaleChosen(2);
    EXPECT_EQ(program.config.size(), panelAtOne * 2);
    EXPECT_EQ(program.config.window(), &program.lesson);
    program.scaleChosen(1);

    layoutChoice(program, "windows")->trigger();
    const std::vector<QWidget *> shown = shownWindows();
    EXPECT_EQ(shown.size(), 4u);
    for (QWidget *form : std::initializer_list<QWidget *>{&program.config, &program.draw,
                                                          &program.draw2, &program.solid}) {
        EXPECT_TRUE(form->isWindow());
        EXPECT_TRUE(form->isVisible());
    }
    EXPECT_EQ(program.config.size(), panelAtOne);
    EXPECT_EQ(keptLayout(), QStringLiteral("windows"));
}

// On every screen at every scale the one window opens inside the available
// area, and the least size its parts need fits there too: whatever does not
// fit scrolls.
TEST_F(Layout, TheOneWindowFitsEveryScreenAtEveryScale) {
    for (const double f : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        SCOPED_TRACE(f);
        setDisplayScale(f);
        TestPlatform test;
        Program program(test.platform);
        program.start(WindowLayout::Single);
        const QRect frame = program.lesson.frameGeometry();
        EXPECT_TRUE(available().contains(frame)) << frame.width() << "×" << frame.height();
        const QSize least = program.lesson.minimumSizeHint();
        EXPECT_LE(least.width(), available().width());
        EXPECT_LE(least.height(), available().height());
        program.lesson.giveWindowsBack();
    }
}

// The scale a teacher would choose on this screen: 200 % on the projector's
// 1920 × 1080, 150 % on the small laptop's 1280 × 800.
double lessonScale() {
    const QSize screen = QGuiApplication::primaryScreen()->size();
    if (screen == QSize(1920, 1080))
        return 2;
    if (screen == QSize(1280, 800))
        return 1.5;
    if (screen == QSize(3840, 2160))
        return 3;
    return 1;
}

QSize shown(const QWidget *widget) {
    return widget->size();
}

int shorterSide(const QSize &size) {
    return std::min(size.width(), size.height());
}

// What a view shows of its drawing, in its window.
QRect drawn(const DrawingSurface *drawing) {
    return drawing->drawnRect().translated(drawing->pos());
}

// In the one window the drawings grow with their parts: at least 300 pixels
// on their shorter sides, larger with a larger window, the buttons and
// readouts in their parts right below them, no view scrolling; taken out
// again, each window as laid out.
TEST_F(Layout, TheDrawingsGrowWithTheirParts) {
    setDisplayScale(lessonScale());
    TestPlatform test;
    Program program(test.platform);
    program.start(WindowLayout::Windows);
    auto *plan = program.draw.findChild<DrawingSurface *>(QStringLiteral("planSideDrawing"));
    auto *front = program.draw2.findChild<DrawingSurface *>(QStringLiteral("frontDrawing"));
    auto *crossing = plan->findChild<QLabel *>(QStringLiteral("crossingLabels0"));
    auto *stop = program.draw.findChild<QPushButton *>(QStringLiteral("stopButton"));
    auto *area = program.draw2.findChild<QLabel *>(QStringLiteral("areaReadout"));
    const QRect planAlone = plan->geometry(), crossingAlone = crossing->geometry(),
                stopAlone = stop->geometry();
    const QSize planWindow = program.draw.size();

    layoutChoice(program, "single")->trigger();
    QApplication::processEvents();
    ASSERT_EQ(shownWindows(), std::vector<QWidget *>{&program.lesson});
    EXPECT_TRUE(available().contains(program.lesson.frameGeometry()));
    const QWidget *solid = &program.solid;
    // From the smallest screen a lesson is given on.
    if (QGuiApplication::primaryScreen()->size().width() >= 1280) {
        EXPECT_GE(shorterSide(drawn(plan).size()), 300);
        EXPECT_GE(shorterSide(drawn(front).size()), 300);
        EXPECT_GE(shorterSide(solid->size()), 300);
        for (const Form *form :
             std::initializer_list<const Form *>{&program.draw, &program.draw2}) {
            auto *scroll = program.lesson.partOf(*form)->findChild<QScrollArea *>();
            EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0)
                << form->objectName().toStdString();
            EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0)
                << form->objectName().toStdString();
        }
    }
    // The buttons below the plan view and the readouts below the front view
    // inside their windows, right below their drawings as laid out.
    EXPECT_TRUE(program.draw.rect().contains(stop->geometry()));
    EXPECT_NEAR(stop->geometry().top() - drawn(plan).bottom(), stopAlone.top() - planAlone.bottom(),
                1);
    EXPECT_TRUE(program.draw2.rect().contains(area->geometry()));
    EXPECT_GT(area->geometry().top(), drawn(front).bottom());
    // The crossing label where the drawing has it.
    EXPECT_NEAR(crossing->geometry().left() - plan->drawnRect().left(),
                crossingAlone.left() * plan->zoom(), 2);

    const QSize planSize = drawn(plan).size(), frontSize = drawn(front).size(),
                solidSize = shown(solid);
    program.lesson.resize(program.lesson.size() + QSize(400, 300));
    QApplication::processEvents();
    EXPECT_GT(drawn(plan).height(), planSize.height());
    EXPECT_GT(drawn(front).width(), frontSize.width());
    EXPECT_GT(solid->width() * solid->height(), solidSize.width() * solidSize.height());

    layoutChoice(program, "windows")->trigger();
    EXPECT_EQ(program.draw.size(), planWindow);
    EXPECT_EQ(plan->geometry(), planAlone);
    EXPECT_EQ(crossing->geometry(), crossingAlone);
    EXPECT_DOUBLE_EQ(plan->zoom(), 1.0);
}

// Where the screen has room for the four windows at the scale in force, none
// overlaps another and all are on the screen.
TEST_F(Layout, SeparateWindowsApartWhereTheScreenHasRoom) {
    const QSize screen = QGuiApplication::primaryScreen()->size();
    double f = 0;
    if (screen == QSize(1280, 1024))
        f = 1;
    else if (screen == QSize(1920, 1200))
        f = 1.5;
    else if (screen == QSize(3840, 2160))
        f = 3;
    else
        GTEST_SKIP() << "no room for the four windows";
    setDisplayScale(f);
    TestPlatform test;
    Program program(test.platform);
    program.start(WindowLayout::Windows);
    const QWidget *windows[] = {&program.config, &program.draw, &program.draw2, &program.solid};
    for (std::size_t i = 0; i < std::size(windows); ++i) {
        const QRect frame = windows[i]->frameGeometry();
        EXPECT_TRUE(available().contains(frame)) << windows[i]->objectName().toStdString();
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(frame.intersects(windows[j]->frameGeometry()))
                << windows[i]->objectName().toStdString() << " over "
                << windows[j]->objectName().toStdString();
    }
}

} // namespace

// A lesson started in the one window begins as on the panel: Enter presses
// "draw", also once the solid view has made its OpenGL drawing (for which the
// window system builds the window anew).
TEST_F(Layout, EnterStartsARunInTheOneWindow) {
    TestPlatform test;
    Program program(test.platform);
    program.start(WindowLayout::Single);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return program.solid.noOpenGLNotice || program.solid.solidDrawing; }));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&program.lesson));
    EXPECT_EQ(QApplication::focusWidget(), program.config.drawButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(program.config.runTimer->isEnabled());
}
