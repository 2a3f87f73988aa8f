// The solid view window with OpenGL: its drawing, turned and zoomed by the
// mouse and the keys, redrawn when the scene changes and only then.
#include "solid/SolidView.h"
#include "solid/OpenGLStart.h"
#include "solid/SolidWindow.h"
#include "tests/model/SolidStates.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>

using namespace solid_test;

namespace {

// Events for a while, so that queued work and paints are done.
void settle(int milliseconds = 100) {
    // Keeps pumping for the full time even when the queue is empty, because a repaint may be
    // queued later. Each pass handles events for at most about 10 ms, so a busy queue cannot hold
    // the loop far beyond its limit.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < milliseconds)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

class SolidViewTest : public testing::Test {
protected:
    void SetUp() override {
        if (!openGLAvailable())
            GTEST_SKIP() << "no OpenGL context here; these tests run under Xvfb";
        window.showScene(finishedRun().scene());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        settle();
        ASSERT_NE(window.solidDrawing, nullptr);
        view = window.solidDrawing;
    }

    void drag(QPoint from, QPoint to) {
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
        QMouseEvent move(QEvent::MouseMove, QPointF(to), view->mapToGlobal(QPointF(to)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &move);
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, to);
    }
    void key(Qt::Key k) { QTest::keyClick(view, k); }
    // What the view shows.
    QImage shown() const { return view->grab().toImage(); }

    SolidWindow window;
    // Borrowed from the window, which must outlive it; not deleted here.
    SolidView *view = nullptr;
};

} // namespace

TEST_F(SolidViewTest, FillsTheResizableWindowWithItsNameAndTip) {
    EXPECT_EQ(window.windowTitle(), "Tobrane");
    EXPECT_EQ(window.size(), QSize(420, 420));
    EXPECT_EQ(view->geometry(), window.rect());
    // Equal minimum and maximum sizes would fix the window's size.
    EXPECT_NE(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(view->accessibleName(), "立体図");
    EXPECT_TRUE(view->toolTip().contains("ドラッグ"));
    EXPECT_TRUE(view->toolTip().contains("ホイール"));
    EXPECT_EQ(window.noOpenGLNotice, nullptr);
    // Neither the start-up size nor square, so the view has to follow both width and height.
    window.resize(600, 300);
    settle();
    EXPECT_EQ(view->geometry(), window.rect());
}

TEST_F(SolidViewTest, StartupImageComesBackAfterTurningAndHome) {
    const QImage start = shown();
    drag({200, 200}, {260, 170});
    const QImage turned = shown();
    EXPECT_NE(turned, start);
    EXPECT_NE(view->camera().azimuth, startAzimuth);
    key(Qt::Key_Home);
    EXPECT_EQ(shown(), start);

    // The wheel and the keys, then a double click.
    QWheelEvent wheel(QPointF(200, 200), view->mapToGlobal(QPointF(200, 200)), QPoint(),
                      QPoint(0, 240), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
    EXPECT_NEAR(view->camera().zoom, 1 / 1.21, 1e-12);
    key(Qt::Key_Left);
    key(Qt::Key_Up);
    key(Qt::Key_Minus);
    EXPECT_NE(shown(), start);
    QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    EXPECT_EQ(shown(), start);

    // T makes the cone see-through and back.
    key(Qt::Key_T);
    EXPECT_TRUE(view->seeThrough());
    EXPECT_NE(shown(), start);
    key(Qt::Key_T);
    EXPECT_EQ(shown(), start);
}

// The picture of the view at its own size, as it is saved or printed, is
// what the view shows, the colours of the see-through cone included.
TEST_F(SolidViewTest, ItsPictureAtItsSizeIsWhatItShows) {
    key(Qt::Key_T);
    const QImage screen = shown().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(view->renderedImage(screen.size()), screen);
}

TEST_F(SolidViewTest, RedrawsOnAParameterChangeAndOnlyOnChanges) {
    const QImage before = shown();
    settle(50);
    const int frames = view->framesDrawn();
    settle(300);
    EXPECT_EQ(view->framesDrawn(), frames) << "drawn while nothing changed";

    window.showScene(resetState(150, 260, 115, 55).scene());
    settle();
    EXPECT_GT(view->framesDrawn(), frames);
    EXPECT_NE(shown(), before);

    const int afterChange = view->framesDrawn();
    key(Qt::Key_Right);
    settle();
    EXPECT_GT(view->framesDrawn(), afterChange);
}

TEST_F(SolidViewTest, TitleBarCloseLeavesItOpen) {
    QCloseEvent closeBox;
    // Qt marks events from the window system as spontaneous, which tells the title bar's close
    // from a call to close(). The mark is not publicly settable, hence the helper from Qt's test
    // library.
    QSpontaneKeyEvent::setSpontaneous(&closeBox);
    // sendEvent would clear the spontaneous mark; notify delivers it as it is.
    QCoreApplication::instance()->notify(&window, &closeBox);
    EXPECT_FALSE(closeBox.isAccepted());
    EXPECT_TRUE(window.isVisible());
    // The program's own quitting closes it.
    EXPECT_TRUE(window.close());
}

TEST(SolidWindowWithoutOpenGL, SaysSoInTheMiddle) {
    SolidWindow window(nullptr, std::make_shared<OpenGLStart>([] { return false; }));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    settle();
    EXPECT_EQ(window.solidDrawing, nullptr);
    ASSERT_NE(window.noOpenGLNotice, nullptr);
    EXPECT_EQ(window.noOpenGLNotice->text(), "立体図を表示するにはOpenGLが必要です");
    EXPECT_EQ(window.noOpenGLNotice->alignment(), Qt::AlignCenter);
    EXPECT_EQ(window.noOpenGLNotice->geometry(), window.rect());
    // Scenes still arrive and change nothing.
    window.showScene(finishedRun().scene());
    settle();
    EXPECT_EQ(window.solidDrawing, nullptr);
}
