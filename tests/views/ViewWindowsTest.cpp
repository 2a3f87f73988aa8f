#include "tests/views/SceneRig.h"
#include "ui/Layout.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QRect>
#include <QtTest/qtestspontaneevent.h>

namespace {

void clickOn(QWidget *widget) {
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QCoreApplication::sendEvent(widget, &release);
}

struct MoveCase {
    const char *name;
    double fromLeft, fromTop; // where the window stands before the clicks
    std::vector<std::pair<double, double>> afterEachClick;
};

class FrontViewMoves : public testing::TestWithParam<MoveCase> {};

TEST_P(FrontViewMoves, ClickOnTheFrontViewMovesItsWindow) {
    const MoveCase &c = GetParam();
    frmDraw2 window;
    window.moveTo(c.fromLeft, c.fromTop);
    for (const auto &[left, top] : c.afterEachClick) {
        clickOn(window.picDraw2);
        EXPECT_EQ(window.layoutLeft(), left);
        EXPECT_EQ(window.layoutTop(), top);
        EXPECT_EQ(window.pos(), QPoint(toPixels(left), toPixels(top)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, FrontViewMoves,
    testing::Values(
        MoveCase{"from_the_design_place", 12705, 4440, {{12585, 3975}, {720, 6195}, {12585, 3975}}},
        MoveCase{"one_unit_off_the_right_place", 12586, 3975, {{12585, 3975}}},
        MoveCase{"one_unit_above_it", 12585, 3974, {{12585, 3975}, {720, 6195}}}),
    [](const auto &p) { return std::string(p.param.name); });

TEST(ViewWindows, ClickOnACrossingLabelIsNotAClickOnTheFrontView) {
    frmDraw2 window;
    window.lblSOL[1]->show();
    clickOn(window.lblSOL[1]);
    EXPECT_EQ(window.layoutLeft(), 12705);
    EXPECT_EQ(window.layoutTop(), 4440);
}

TEST(ViewWindows, ControlsStandWhereTheLayoutsPutThem) {
    frmDraw draw;
    frmDraw2 draw2;
    EXPECT_EQ(draw.pos(), QPoint(449, 88));
    EXPECT_EQ(draw.size(), QSize(369, 481));
    EXPECT_EQ(draw2.pos(), QPoint(847, 296));
    EXPECT_EQ(draw2.size(), QSize(369, 269));
    EXPECT_EQ(QSize(draw.picDraw->innerWidth(), draw.picDraw->innerHeight()), QSize(349, 421));
    EXPECT_EQ(QSize(draw2.picDraw2->innerWidth(), draw2.picDraw2->innerHeight()), QSize(349, 213));

    // Pixel geometry in the parent; children of a surface sit inside its
    // two-pixel border.
    const std::pair<QWidget *, QRect> controls[] = {
        {draw.picDraw, {8, 8, 353, 425}},      {draw.cmdQuestion, {32, 440, 65, 29}},
        {draw.cmdGraph, {112, 440, 65, 29}},   {draw.cmdSave, {192, 440, 65, 29}},
        {draw.cmdStop, {272, 440, 65, 29}},    {draw.lblSOL[0], {18, 402, 153, 17}},
        {draw.lblSOL[1], {186, 402, 153, 17}}, {draw2.picDraw2, {8, 8, 353, 217}},
        {draw2.lblSOL[0], {18, 194, 153, 17}}, {draw2.lblSOL[1], {186, 194, 153, 17}},
        {draw2.lblXYZ[0], {24, 232, 49, 17}},  {draw2.lblXYZ[1], {80, 232, 49, 17}},
        {draw2.lblXYZ[2], {136, 232, 49, 17}}, {draw2.lblAXY, {192, 232, 49, 17}},
        {draw2.lblAXZ, {248, 232, 49, 17}},    {draw2.lblAXY2, {304, 232, 49, 17}},
        {draw2.lblV, {24, 248, 105, 17}},      {draw2.lblS, {136, 248, 105, 17}},
    };
    for (const auto &[control, rect] : controls)
        EXPECT_EQ(control->geometry(), rect) << control->objectName().toStdString();

    for (QLabel *label : {draw.lblSOL[0], draw.lblSOL[1], draw2.lblSOL[0], draw2.lblSOL[1]}) {
        EXPECT_FALSE(showing(label));
        EXPECT_EQ(label->alignment(), Qt::AlignCenter);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    }
    for (QLabel *label : {draw2.lblXYZ[0], draw2.lblXYZ[1], draw2.lblXYZ[2], draw2.lblAXY,
                          draw2.lblAXZ, draw2.lblAXY2, draw2.lblV, draw2.lblS}) {
        EXPECT_EQ(label->font().pointSizeF(), 6.75);
        EXPECT_TRUE(label->font().bold());
        EXPECT_TRUE(label->font().fixedPitch());
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    }
    EXPECT_FALSE(draw.cmdSave->isEnabled());
    EXPECT_EQ(draw.defaultButton(), draw.cmdStop);

    // Line controls and markers at their design places, in surface pixels.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(draw.linXL[i]->x1(), 16);
        EXPECT_EQ(draw.linXR[i]->x2(), 32);
        EXPECT_EQ(draw.linXL[i]->y1(), 16 + 40 * i);
        EXPECT_EQ(draw.linXR[i]->y2(), 48 + 40 * i);
        EXPECT_EQ(draw.linXL[i]->colour(), QColor(128, 128, 255));
        EXPECT_TRUE(draw.linXR[i]->dotted());
    }
    EXPECT_EQ(draw.shaHP[1]->left(), 48);
    EXPECT_EQ(draw.shaHP[1]->top(), 32);
    EXPECT_EQ(draw.shaHP[1]->width(), 4);
    EXPECT_EQ(draw2.shaHP->top(), 16);
    EXPECT_EQ(draw2.shaHP->colour(), QColor(255, 0, 0));
}

TEST(ViewWindows, TitleBarCloseLeavesBothOpenButQuittingClosesThem) {
    frmDraw draw;
    frmDraw2 draw2;
    for (QWidget *window : std::initializer_list<QWidget *>{&draw, &draw2}) {
        window->show();
        // The close box: a close event from the window system.
        QCloseEvent closeBox;
        QSpontaneKeyEvent::setSpontaneous(&closeBox);
        // sendEvent would clear the spontaneous mark; notify delivers it as it is.
        QCoreApplication::instance()->notify(window, &closeBox);
        EXPECT_FALSE(closeBox.isAccepted()) << window->objectName().toStdString();
        EXPECT_TRUE(window->isVisible());
        // The program's own quitting closes every window.
        EXPECT_TRUE(window->close()) << window->objectName().toStdString();
    }
}

} // namespace
