// 表示 → レイアウト: the four windows laid into one and back, the choice kept,
// the one window inside the screen at every display scale, its kept
// arrangement, and the separate windows apart and on the screen.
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
#include <QSettings>
#include <QSplitter>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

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
// readouts still in their parts, no view scrolling sideways; taken out again,
// each window as it was before.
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
    // In a window of its own, shrunk where the screen leaves it too little.
    const QRect planAlone = plan->geometry(), crossingAlone = crossing->geometry(),
                stopAlone = stop->geometry(), drawnAlone = plan->drawnRect();
    const QSize planWindow = program.draw.size();
    const double zoomAlone = plan->zoom();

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
                (crossingAlone.left() - drawnAlone.left()) / zoomAlone * plan->zoom(), 2);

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
    EXPECT_DOUBLE_EQ(plan->zoom(), zoomAlone);
}

// The sizes of the one window's splitters: the columns, the middle one and
// the right-hand one.
std::vector<QList<int>> splitterSizes(const Program &program) {
    std::vector<QList<int>> sizes;
    for (const char *name : {"splColumns", "splMiddle", "splRight"})
        sizes.push_back(program.lesson.findChild<QSplitter *>(QLatin1String(name))->sizes());
    return sizes;
}

// The one window's arrangements in the settings file, by key.
std::map<QString, QVariant> keptArrangements() {
    QSettings file(qEnvironmentVariable("XDG_CONFIG_HOME") +
                       QStringLiteral("/Tobrane/tobrane.conf"),
                   QSettings::IniFormat);
    file.beginGroup(QStringLiteral("lesson"));
    std::map<QString, QVariant> kept;
    for (const QString &key : file.childKeys())
        kept[key] = file.value(key);
    return kept;
}

// `state` with the 32-bit big-endian number at `offset` made `value`.
QByteArray patched(QByteArray state, int offset, quint32 value) {
    for (int i = 0; i < 4; ++i)
        state[offset + i] = char(value >> (24 - 8 * i));
    return state;
}

// A kept arrangement that is damaged (by hand, or an older program's bytes)
// is passed over: the one window comes up with its default shares, and the
// damaged arrangement is dropped rather than written back.
TEST_F(Layout, ADamagedArrangementGivesTheDefaultSharesAndIsNotWrittenBack) {
    std::vector<QList<int>> defaults;
    std::map<QString, QVariant> byHand;
    QByteArray olderState;
    {
        TestPlatform test;
        Program program(test.platform);
        program.start(WindowLayout::Single);
        QApplication::processEvents();
        defaults = splitterSizes(program);
        // The panel's column dragged 40 pixels narrower: kept at once.
        QSplitter *columns = program.lesson.findChild<QSplitter *>(QStringLiteral("splColumns"));
        olderState = columns->saveState();
        QSplitterHandle *handle = columns->handle(1);
        const QPoint middle = handle->rect().center();
        QTest::mousePress(handle, Qt::LeftButton, {}, middle);
        QTest::mouseMove(handle, middle - QPoint(40, 0));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, middle - QPoint(40, 0));
        ASSERT_NE(splitterSizes(program), defaults);
        byHand = keptArrangements();
        ASSERT_EQ(byHand.size(), 3u);
    }
    // The columns' sizes as they stand in the file: a list of numbers.
    const QString columnsKey = byHand.begin()->first;
    ASSERT_TRUE(columnsKey.startsWith(QStringLiteral("columns"))) << columnsKey.toStdString();
    const auto numbers = [](std::initializer_list<const char *> entries) {
        QStringList list;
        for (const char *entry : entries)
            list.append(QLatin1String(entry));
        return QVariant(list);
    };
    struct Case {
        std::string name;
        QVariant kept;
    };
    const Case cases[] = {
        {"a size of 2147483647", numbers({"2147483647", "700", "700"})},
        {"sizes of nothing", numbers({"0", "0", "0"})},
        {"a negative size", numbers({"-400", "1100", "700"})},
        {"larger than the screen together", numbers({"3000", "3000", "3000"})},
        {"a size missing", numbers({"400", "700"})},
        {"a size too many", numbers({"400", "700", "700", "700"})},
        {"a word", numbers({"400", "wide", "700"})},
        {"an older program's state", olderState},
        {"an older program's state with a size of 2147483647", patched(olderState, 12, 0x7fffffff)},
        {"an older program's state cut short", olderState.left(10)},
        {"an older program's state of 0x7fffffff sizes", patched(olderState, 8, 0x7fffffff)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        keepValue(QStringLiteral("lesson/") + columnsKey, c.kept);
        TestPlatform test;
        Program program(test.platform);
        program.start(WindowLayout::Single);
        QApplication::processEvents();
        EXPECT_EQ(splitterSizes(program), defaults);
        program.lesson.close();
        program.layoutChosen(WindowLayout::Windows);
        std::map<QString, QVariant> kept = keptArrangements();
        EXPECT_EQ(kept.count(columnsKey), 0u);
        // The other splitters' arrangements made by hand stay kept.
        byHand.erase(columnsKey);
        kept.erase(columnsKey);
        EXPECT_EQ(kept, byHand);
    }
    for (const auto &[key, sizes] : byHand)
        keepLayoutArrangement(key, {});
}

// Whether no two of `windows` overlap and all are inside `area`.
template <std::size_t n>
bool apartAndInside(const QWidget *const (&windows)[n], const QRect &area) {
    for (std::size_t i = 0; i < n; ++i) {
        if (!area.contains(windows[i]->frameGeometry()))
            return false;
        for (std::size_t j = 0; j < i; ++j)
            if (windows[i]->frameGeometry().intersects(windows[j]->frameGeometry()))
                return false;
    }
    return true;
}

// On every screen, at every scale that leaves at least 640 × 360 of it at
// scale 1: the four windows apart and inside the screen, the panel whole,
// the views shrunk where they must be, their buttons and readouts inside
// them below their drawings. Where even the views' least sizes find no room,
// every window stays on the screen.
TEST_F(Layout, SeparateWindowsApartAndOnTheScreen) {
    struct NoRoom {
        QSize screen;
        double scale;
        const char *why;
    };
    const NoRoom noRoom[] = {
        {{1280, 800}, 2, "the panel leaves too little beside it"},
        {{1280, 1024}, 2, "the panel leaves too little beside it"},
        {{1366, 768}, 2, "the panel leaves too little beside it"},
        {{1920, 1080}, 3, "the panel is taller than the screen"},
        {{1920, 1200}, 3, "the panel leaves too little beside it"},
    };
    const QSize screen = QGuiApplication::primaryScreen()->size();
    const QRect area = available();
    for (const double f : {1.0, 1.5, 2.0, 3.0}) {
        if (area.width() / f < 640 || area.height() / f < 360)
            continue;
        SCOPED_TRACE(testing::Message() << screen.width() << "×" << screen.height() << " at " << f);
        setDisplayScale(f);
        TestPlatform test;
        Program program(test.platform);
        program.start(WindowLayout::Windows);
        const QWidget *windows[] = {&program.config, &program.draw, &program.draw2, &program.solid};
        const NoRoom *none =
            std::find_if(std::begin(noRoom), std::end(noRoom),
                         [&](const NoRoom &n) { return n.screen == screen && n.scale == f; });
        const bool roomForAll = none == std::end(noRoom);
        // Under a window manager (X) the frames come a while after the
        // windows are shown, and the windows move apart again then.
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    return std::all_of(std::begin(windows), std::end(windows),
                                       [](const QWidget *w) {
                                           return w->frameGeometry() != w->geometry();
                                       }) &&
                           (!roomForAll || apartAndInside(windows, area));
                },
                10000));
        }
        QApplication::processEvents();
        EXPECT_EQ(program.config.size(), program.config.laidOutSize());
        const auto *stop = program.draw.findChild<QPushButton *>(QStringLiteral("stopButton"));
        const auto *readout = program.draw2.findChild<QLabel *>(QStringLiteral("areaReadout"));
        EXPECT_TRUE(program.draw.rect().contains(stop->geometry()));
        EXPECT_GT(stop->geometry().top(), program.draw.planSideDrawing()->geometry().bottom());
        EXPECT_TRUE(program.draw2.rect().contains(readout->geometry()));
        EXPECT_GT(readout->geometry().top(), program.draw2.frontDrawing()->geometry().bottom());
        if (!roomForAll) {
            SCOPED_TRACE(none->why);
            for (const QWidget *window : windows)
                EXPECT_TRUE(area.contains(window->frameGeometry().topLeft()))
                    << window->objectName().toStdString();
            continue;
        }
        for (std::size_t i = 0; i < std::size(windows); ++i) {
            const QRect frame = windows[i]->frameGeometry();
            EXPECT_TRUE(area.contains(frame)) << windows[i]->objectName().toStdString();
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(frame.intersects(windows[j]->frameGeometry()))
                    << windows[i]->objectName().toStdString() << " over "
                    << windows[j]->objectName().toStdString();
        }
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
