// 表示 → レイアウト: the four windows laid into one and back, the choice kept,
// the one window inside the screen at every display scale, and the separate
// windows apart where the screen has room.
#include "app/Program.h"
#include "tests/support/TestPlatform.h"
#include "ui/DisplayScale.h"
#include "ui/KeptChoices.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QScreen>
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
