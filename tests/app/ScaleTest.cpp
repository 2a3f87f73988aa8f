// The display scale: every window twice as large at 2, laid out, lettered and
// drawn anew rather than enlarged, on the screen, and back exactly as it was.
#include "tests/app/OpenWindows.h"

#include "export/ExportWindow.h"
#include "graph/GraphWindow.h"
#include "net/NetWindow.h"
#include "pictures/PictureMenu.h"
#include "pictures/Pictures.h"
#include "quiz/QuestionMenu.h"
#include "quiz/QuestionWindow.h"
#include "ui/DisplayScale.h"
#include "ui/DrawingSurface.h"
#include "ui/KeptChoices.h"
#include "ui/Layout.h"
#include "ui/PainterCanvas.h"
#include "ui/PictureSource.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <gtest/gtest.h>
#include <map>

namespace {

class Scale : public ::testing::Test {
protected:
    void TearDown() override { setDisplayScale(1); }
};

// The geometry and font of every control the program named, by name.
std::map<std::string, std::pair<QRect, double>> controls(QWidget *window) {
    std::map<std::string, std::pair<QRect, double>> found;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(QStringLiteral("qt_")) || w->isWindow())
            continue;
        found[name.toStdString()] = {w->geometry(), w->font().pointSizeF()};
    }
    return found;
}

TEST_F(Scale, EveryWindowIsTwiceAsLargeAtTwoAndAsBeforeBackAtOne) {
    OpenWindows open;
    std::vector<QWidget *> windows = open.windows();
    std::vector<QSize> before;
    std::vector<std::map<std::string, std::pair<QRect, double>>> laidOut;
    for (QWidget *w : windows) {
        ASSERT_NE(w, nullptr);
        before.push_back(w->size());
        laidOut.push_back(controls(w));
    }
    open.p.program.scaleChosen(2);
    for (std::size_t i = 0; i < windows.size(); ++i) {
        SCOPED_TRACE(windows[i]->objectName().toStdString());
        EXPECT_EQ(windows[i]->size(), before[i] * 2);
        // Laid-out controls twice as far in and twice as large, give or take
        // the rounding of a pixel; their letters twice the size.
        for (const auto &[name, place] : controls(windows[i])) {
            // The net's and the solid view's controls a layout manager places.
            if (!laidOut[i].count(name) || windows[i] == open.p.program.net.window() ||
                windows[i] == &open.p.program.solid)
                continue;
            const auto &[rect, points] = laidOut[i].at(name);
            EXPECT_NEAR(place.first.x(), 2 * rect.x(), 1) << name;
            EXPECT_NEAR(place.first.y(), 2 * rect.y(), 1) << name;
            EXPECT_NEAR(place.first.width(), 2 * rect.width(), 2) << name;
            EXPECT_NEAR(place.first.height(), 2 * rect.height(), 2) << name;
            EXPECT_EQ(place.second, 2 * points) << name;
        }
    }
    // A window opened at scale 2 is laid out as the one it enlarged.
    const std::size_t graph = 4;
    ASSERT_EQ(windows[graph], open.p.program.graph.window());
    const QSize graphAtTwo = windows[graph]->size();
    const auto graphControls = controls(windows[graph]);
    open.p.program.graph.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    open.p.program.draw.graphButton()->click();
    windows[graph] = open.p.program.graph.window();
    ASSERT_NE(windows[graph], nullptr);
    EXPECT_EQ(windows[graph]->size(), graphAtTwo);
    EXPECT_EQ(controls(windows[graph]), graphControls);

    open.p.program.scaleChosen(1);
    for (std::size_t i = 0; i < windows.size(); ++i) {
        SCOPED_TRACE(windows[i]->objectName().toStdString());
        EXPECT_EQ(windows[i]->size(), before[i]);
        EXPECT_EQ(controls(windows[i]), laidOut[i]);
    }
}

// The front view's readouts at scale 2 are their scale-1 texts drawn at
// twice the size in a label laid out twice as large: letters made at 13.5
// points, not the 6.75-point picture enlarged.
TEST_F(Scale, ReadoutsAtTwoAreTheirTextsDrawnAtTwiceTheSize) {
    StartedProgram p;
    p.program.config.drawButton->click();
    for (int tick = 0; tick < 60; ++tick)
        p.test.timers.created.at(0)->tick();
    FrontViewWindow &front = p.program.draw2;
    QLabel *const readouts[] = {front.contactReadout(0), front.contactReadout(1),
                                front.contactReadout(2), front.faceAngleReadout(),
                                front.lambdaReadout(),   front.kappaReadout(),
                                front.volumeReadout(),   front.areaReadout()};
    std::vector<QImage> atOne;
    std::vector<QRect> placesAtOne;
    for (QLabel *label : readouts) {
        atOne.push_back(front.grab(label->geometry()).toImage());
        placesAtOne.push_back(label->geometry());
    }
    p.program.scaleChosen(2);
    for (std::size_t i = 0; i < std::size(readouts); ++i) {
        QLabel *label = readouts[i];
        SCOPED_TRACE(label->objectName().toStdString());
        ASSERT_EQ(label->geometry(),
                  QRect(placesAtOne[i].topLeft() * 2, placesAtOne[i].size() * 2));
        const QImage shown = front.grab(label->geometry()).toImage();

        // The same text in a label of its own at twice the place and points.
        QWidget background;
        background.setPalette(front.palette());
        background.resize(label->geometry().bottomRight().x() + 1,
                          label->geometry().bottomRight().y() + 1);
        QLabel expected(label->text(), &background);
        expected.setTextFormat(Qt::PlainText);
        expected.setAttribute(Qt::WA_TranslucentBackground);
        expected.setAlignment(label->alignment());
        expected.setPalette(label->palette());
        QFont twice = monospaceFont(6.75, true);
        twice.setPointSizeF(13.5);
        expected.setFont(twice);
        expected.setGeometry(label->geometry());
        const QImage drawn = background.grab(expected.geometry()).toImage();
        EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32),
                  drawn.convertToFormat(QImage::Format_RGB32));

        const QImage enlarged = atOne[i].scaled(atOne[i].size() * 2);
        EXPECT_NE(shown.convertToFormat(QImage::Format_RGB32),
                  enlarged.convertToFormat(QImage::Format_RGB32));
    }
}

// The drawings are painted again at twice the resolution, from the same
// primitives at the same drawing coordinates.
TEST_F(Scale, DrawingsArePaintedAgainAtTheScale) {
    StartedProgram p;
    DrawingSurface *plan = p.program.draw.planSideDrawing();
    const QImage atOne = plan->picture();
    const std::vector<DrawOp> drawing = plan->drawing();
    p.program.scaleChosen(2);
    plan->repaint();
    const QImage atTwo = plan->picture();
    EXPECT_EQ(atTwo.size(), atOne.size() * 2);
    EXPECT_EQ(atTwo.devicePixelRatio(), 2 * atOne.devicePixelRatio());
    EXPECT_EQ(plan->innerWidth(), 349);
    EXPECT_EQ(plan->innerHeight(), 421);
    EXPECT_EQ(plan->drawing().size(), drawing.size());

    QImage painted(atTwo.size(), QImage::Format_RGB32);
    painted.setDevicePixelRatio(atTwo.devicePixelRatio());
    {
        QPainter painter(&painted);
        PainterCanvas canvas(painter, QRectF(0, 0, 349, 421));
        plan->replay(canvas);
    }
    EXPECT_EQ(atTwo, painted);
    EXPECT_NE(atTwo.convertToFormat(QImage::Format_RGB32),
              atOne.scaled(atOne.size() * 2).convertToFormat(QImage::Format_RGB32));
    // The side view's base line at y 371: one pixel thick at scale 1, two
    // device pixels at scale 2.
    const auto thickness = [](const QImage &image) {
        const int ratio = qRound(image.devicePixelRatio());
        int rows = 0;
        for (int y = (371 - 3) * ratio; y < (371 + 3) * ratio; ++y)
            rows += image.pixelColor(204 * ratio, y) == QColor(0, 0, 128);
        return rows;
    };
    EXPECT_EQ(thickness(atOne), 1);
    EXPECT_EQ(thickness(atTwo), 2);
}

// A view's picture at scale 2 is the view as it stands, twice the size: the
// drawing painted at that scale, the labels and the legend beside it.
TEST_F(Scale, PicturesOfTheViewsAreAsLargeAsTheViews) {
    OpenWindows open;
    Pictures &pictures = open.p.program.pictures;
    DrawingSurface *const views[] = {open.p.program.draw.planSideDrawing(),
                                     open.p.program.graph.window()->graphDrawing};
    std::vector<QSizeF> atOne;
    for (DrawingSurface *view : views)
        atOne.push_back(pictures.menuOf(view)->source().pictureSize());
    open.p.program.scaleChosen(2);
    // The legend's height comes from its face at twice the points: to a pixel.
    for (std::size_t i = 0; i < std::size(views); ++i) {
        const QSizeF atTwo = pictures.menuOf(views[i])->source().pictureSize();
        EXPECT_NEAR(atTwo.width(), 2 * atOne[i].width(), 1) << i;
        EXPECT_NEAR(atTwo.height(), 2 * atOne[i].height(), 1) << i;
    }

    const PictureSource &plan = pictures.menuOf(views[0])->source();
    QImage image(plan.pictureSize().toSize(), QImage::Format_RGB32);
    {
        QPainter painter(&image);
        plan.paintPicture(painter, QRectF(QPointF(0, 0), plan.pictureSize()));
    }
    // The side view's base line at y 371 of the drawing, two pixels thick.
    int rows = 0;
    for (int y = 2 * 368; y < 2 * 374; ++y)
        rows += image.pixelColor(2 * 204, y) == QColor(0, 0, 128);
    EXPECT_EQ(rows, 2);
}

TEST_F(Scale, WindowsStayOnTheScreenAtEveryScale) {
    OpenWindows open;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const double f : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        open.p.program.scaleChosen(f);
        QCoreApplication::processEvents();
        for (QWidget *w : open.windows()) {
            SCOPED_TRACE(testing::Message() << w->objectName().toStdString() << " at " << f);
            const QRect frame = w->frameGeometry();
            EXPECT_GE(frame.left(), screen.left());
            EXPECT_GE(frame.top(), screen.top());
            // A window larger than the screen keeps to its top left corner.
            EXPECT_TRUE(frame.right() <= screen.right() || frame.left() == screen.left());
            EXPECT_TRUE(frame.bottom() <= screen.bottom() || frame.top() == screen.top());
        }
    }
    // Back at scale 1 a window that fits stands where it is laid out.
    open.p.program.scaleChosen(1);
    EXPECT_EQ(open.p.program.config.pos(), QPoint(60, 48));
}

TEST_F(Scale, TheMenuChoiceIsCheckedAndKept) {
    StartedProgram p;
    const QList<QAction *> choices = p.program.menus.scaleChoices->actions();
    ASSERT_EQ(choices.size(), 5);
    EXPECT_TRUE(choices[0]->isChecked());
    choices[3]->trigger();
    EXPECT_EQ(displayScale(), 2);
    EXPECT_TRUE(choices[3]->isChecked());
    EXPECT_FALSE(choices[0]->isChecked());
    EXPECT_EQ(keptDisplayScale(), std::optional<double>(2));
    EXPECT_EQ(p.program.config.size(), QSize(722, 754));
}

} // namespace
