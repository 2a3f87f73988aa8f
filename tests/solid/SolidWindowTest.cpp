// The solid view window where there is no OpenGL, as on the offscreen
// platform: it says so in the middle and takes scenes all the same.
#include "solid/SolidWindow.h"
#include "solid/OpenGLStart.h"
#include "solid/SolidView.h"
#include "tests/model/SolidStates.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>

using solid_test::finishedRun;

TEST(SolidWindowOffscreen, NoOpenGLSaysSoInTheMiddle) {
    if (openGLAvailable())
        GTEST_SKIP() << "this platform has OpenGL; the notice is tested with OpenGL ruled out";
    SolidWindow window;
    window.showScene(finishedRun().scene());
    window.show();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(window.solidDrawing, nullptr);
    ASSERT_NE(window.noOpenGLNotice, nullptr);
    EXPECT_TRUE(window.noOpenGLNotice->isVisible());
    EXPECT_EQ(window.noOpenGLNotice->text(), "立体図を表示するにはOpenGLが必要です");
    EXPECT_EQ(window.noOpenGLNotice->alignment(), Qt::AlignCenter);
    EXPECT_EQ(window.noOpenGLNotice->geometry(), window.rect());
    EXPECT_EQ(window.size(), QSize(420, 420));
}

TEST(SolidWindowOffscreen, PlacedRightOfTheFrontViewElseBelowThePanel) {
    // The tests' offscreen screen is 1280 x 1024 and its windows have no
    // frames.
    QWidget panel, front;
    panel.setGeometry(20, 30, 300, 150);
    struct Case {
        const char *name;
        QRect front;
        QPoint expected;
    };
    const Case cases[] = {
        {"room on the right", {100, 100, 200, 100}, {308, 100}},
        {"no room on the right", {700, 100, 200, 100}, {20, 188}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        front.setGeometry(c.front);
        SolidWindow window(nullptr, std::make_shared<OpenGLStart>([] { return false; }));
        window.placeBeside(front, panel);
        EXPECT_EQ(window.pos(), c.expected);
    }
}

// A screen reader sees the view (which needs no OpenGL to be asked) as a
// picture with its name and description, not as a filler it skips.
TEST(SolidWindowOffscreen, TheViewReadsAsAPicture) {
    SolidView view;
    QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(&view);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->role(), QAccessible::Graphic);
    EXPECT_EQ(picture->text(QAccessible::Name), QStringLiteral("立体図"));
    const QString description = picture->text(QAccessible::Description);
    EXPECT_TRUE(description.startsWith(QStringLiteral("円錐と円柱")));
    EXPECT_TRUE(description.endsWith(view.toolTip()));
}
