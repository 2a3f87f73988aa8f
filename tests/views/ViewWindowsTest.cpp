/*
 * Checks the two view windows as widgets, without drawing a scene: where a click moves the front
 * window, where the controls stand, how they look at first, and how closing is handled. Clicks and
 * the title bar's close are made up as Qt events and delivered directly, so most tests never show
 * a window. Positions appear both in layout units and in pixels, 15 units to the pixel, as in
 * 12705 / 15 = 847.
 */
#include "tests/support/LaidOut.h"
#include "tests/views/SceneRig.h"
#include "ui/Layout.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QRect>
#include <QSlider>
#include <QtTest/qtestspontaneevent.h>

namespace {

// Sends a press and a release to the middle of the widget, without any hit test by the window
// system. QApplication passes a mouse event that a widget ignores on to its parent, so a click can
// take effect further up.
void clickOn(QWidget *widget) {
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // The buttons held are those after the event, hence NoButton for the release.
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QCoreApplication::sendEvent(widget, &release);
}

// Places are in layout units, and the clicks of one case build on each other.
struct MoveCase {
    const char *name;
    double fromLeft, fromTop; // where the window stands before the clicks
    std::vector<std::pair<double, double>> afterEachClick;
};

class FrontViewMoves : public testing::TestWithParam<MoveCase> {};

TEST_P(FrontViewMoves, ClickOnTheFrontViewMovesItsWindow) {
    const MoveCase &c = GetParam();
    FrontViewWindow window;
    window.moveTo(c.fromLeft, c.fromTop);
    for (const auto &[left, top] : c.afterEachClick) {
        clickOn(window.frontDrawing());
        EXPECT_EQ(window.layoutLeft(), left);
        EXPECT_EQ(window.layoutTop(), top);
        // The window's real position has to follow the layout position, converted to pixels.
        EXPECT_EQ(window.pos(), QPoint(toPixels(left), toPixels(top)));
    }
}

// A click sends the window to (12585, 3975), unless it stands exactly there; then it goes to (720,
// 6195). The comparison is in layout units: 12586 is less than a pixel away from 12585 and still
// counts as another place.
INSTANTIATE_TEST_SUITE_P(
    Windows, FrontViewMoves,
    testing::Values(
        MoveCase{"from_the_design_place", 12705, 4440, {{12585, 3975}, {720, 6195}, {12585, 3975}}},
        MoveCase{"one_unit_off_the_right_place", 12586, 3975, {{12585, 3975}}},
        MoveCase{"one_unit_above_it", 12585, 3974, {{12585, 3975}, {720, 6195}}}),
    [](const auto &p) { return std::string(p.param.name); });

TEST(ViewWindows, ClickOnACrossingLabelIsNotAClickOnTheFrontView) {
    FrontViewWindow window;
    // Crossing labels start hidden, so this one is shown explicitly.
    window.crossingLabel(1)->show();
    clickOn(window.crossingLabel(1));
    // Still the design place; a click passed on to the drawing would have moved the window to
    // 12585.
    EXPECT_EQ(window.layoutLeft(), 12705);
    EXPECT_EQ(window.layoutTop(), 4440);
}

// At scale 1, each in a window of its own, the views' layouts put every
// control where the laid-out geometry has it; the labels on a drawing stand in
// its inner area, behind its border.
TEST(ViewWindows, ControlsStandWhereTheLaidOutGeometryHasThem) {
    PlanSideWindow draw;
    FrontViewWindow draw2;
    EXPECT_EQ(draw.pos(), QPoint(449, 88));
    EXPECT_EQ(draw2.pos(), QPoint(847, 296));
    // SceneRig derives the scene's geometry from these inner sizes, so a change here shifts the
    // coordinates expected of the drawn scene.
    EXPECT_EQ(QSize(draw.planSideDrawing()->innerWidth(), draw.planSideDrawing()->innerHeight()),
              QSize(349, 421));
    EXPECT_EQ(QSize(draw2.frontDrawing()->innerWidth(), draw2.frontDrawing()->innerHeight()),
              QSize(349, 213));

    const double border = layoutUnitsPerPixel * DrawingSurface::borderWidth;
    // Turns a rectangle relative to a drawing's inner area into one relative to the window, by
    // adding the drawing's corner and its border.
    const auto onDrawing = [border](const LaidOutRect &drawing, const LaidOutRect &r) {
        return r.moved(drawing.left + border, drawing.top + border);
    };
    std::vector<std::pair<const QWidget *, LaidOutRect>> controls;
    const auto add = [&controls](const QWidget *control, const LaidOutRect &laidOut) {
        controls.emplace_back(control, laidOut);
    };
    {
        namespace laidOut = planSideLayout;
        // The window itself is entered at 0, 0, as its place on the screen is checked above. The
        // alias ends with this block, so the next one can use the same name for the other layout.
        add(&draw, {0, 0, laidOut::size.width, laidOut::size.height});
        add(draw.planSideDrawing(), laidOut::drawing);
        // The order matters: button i is expected i steps to the right of the first.
        const QPushButton *buttons[] = {draw.questionButton(), draw.graphButton(),
                                        draw.saveButton(), draw.stopButton()};
        for (int i = 0; i < 4; ++i)
            add(buttons[i], laidOut::firstButton.moved(laidOut::buttonStep * i, 0));
        add(draw.stepBackButton(), laidOut::stepBack);
        add(draw.entrySlider(), laidOut::entrySlider);
        add(draw.stepForwardButton(), laidOut::stepForward);
        for (int i = 0; i < 2; ++i)
            add(draw.crossingLabel(i), onDrawing(laidOut::drawing, laidOut::crossingLabels[i]));
    }
    {
        namespace laidOut = frontLayout;
        add(&draw2, {0, 0, laidOut::size.width, laidOut::size.height});
        add(draw2.frontDrawing(), laidOut::drawing);
        for (int i = 0; i < 2; ++i)
            add(draw2.crossingLabel(i), onDrawing(laidOut::drawing, laidOut::crossingLabels[i]));
        // Again in order from left to right, one readoutStep apart.
        const QLabel *readouts[] = {draw2.contactReadout(0), draw2.contactReadout(1),
                                    draw2.contactReadout(2), draw2.faceAngleReadout(),
                                    draw2.lambdaReadout(),   draw2.kappaReadout()};
        for (int i = 0; i < 6; ++i)
            add(readouts[i], laidOut::firstReadout.moved(laidOut::readoutStep * i, 0));
        add(draw2.volumeReadout(), laidOut::volumeReadout);
        add(draw2.areaReadout(), laidOut::areaReadout);
    }
    expectLaidOut(controls);

    for (QLabel *label : {draw.crossingLabel(0), draw.crossingLabel(1), draw2.crossingLabel(0),
                          draw2.crossingLabel(1)}) {
        EXPECT_FALSE(showing(label));
        EXPECT_EQ(label->alignment(), Qt::AlignCenter);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    }
    for (QLabel *label : {draw2.contactReadout(0), draw2.contactReadout(1), draw2.contactReadout(2),
                          draw2.faceAngleReadout(), draw2.lambdaReadout(), draw2.kappaReadout(),
                          draw2.volumeReadout(), draw2.areaReadout()}) {
        // pointSizeF keeps the fraction, which the integer pointSize would lose.
        EXPECT_EQ(label->font().pointSizeF(), 6.75);
        EXPECT_TRUE(label->font().bold());
        EXPECT_TRUE(label->font().fixedPitch());
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    }
    EXPECT_FALSE(draw.saveButton()->isEnabled());
    EXPECT_EQ(draw.defaultButton(), draw.stopButton());

    // Line controls and markers at their design places, in surface pixels.
    for (int i = 0; i < 3; ++i) {
        // Each pair of lines stands 40 pixels below the one before, so the last far line starts at
        // 16 + 80 = 96. Drawing a scene moves them away from here.
        EXPECT_EQ(draw.farGuideLine(i)->x1(), 16);
        EXPECT_EQ(draw.nearGuideLine(i)->x2(), 32);
        EXPECT_EQ(draw.farGuideLine(i)->y1(), 16 + 40 * i);
        EXPECT_EQ(draw.nearGuideLine(i)->y2(), 48 + 40 * i);
        EXPECT_EQ(draw.farGuideLine(i)->colour(), QColor(128, 128, 255));
        EXPECT_TRUE(draw.nearGuideLine(i)->dotted());
    }
    EXPECT_EQ(draw.headMarker(1)->left(), 48);
    EXPECT_EQ(draw.headMarker(1)->top(), 32);
    EXPECT_EQ(draw.headMarker(1)->width(), 4);
    EXPECT_EQ(draw2.headMarker()->top(), 16);
    EXPECT_EQ(draw2.headMarker()->colour(), QColor(255, 0, 0));
}

TEST(ViewWindows, TitleBarCloseLeavesBothOpenButQuittingClosesThem) {
    PlanSideWindow draw;
    FrontViewWindow draw2;
    // The list's type is spelled out because the two windows are of different classes and a common
    // pointer type can't be deduced.
    for (QWidget *window : std::initializer_list<QWidget *>{&draw, &draw2}) {
        window->show();
        // The close box: a close event from the window system.
        QCloseEvent closeBox;
        // The spontaneous mark tells an event of the window system from one the program sent. It
        // is what separates this close from the close() below.
        QSpontaneKeyEvent::setSpontaneous(&closeBox);
        // sendEvent would clear the spontaneous mark; notify delivers it as it is.
        QCoreApplication::instance()->notify(window, &closeBox);
        // A close event starts out accepted, so the window has to refuse it actively.
        EXPECT_FALSE(closeBox.isAccepted()) << window->objectName().toStdString();
        EXPECT_TRUE(window->isVisible());
        // The program's own quitting closes every window.
        EXPECT_TRUE(window->close()) << window->objectName().toStdString();
    }
}

} // namespace
