// A drawing surface laid into a larger window grows: its drawing painted anew
// at the zoom, the labels on it placed and lettered at the zoom, and a click
// on it still its own.
#include "ui/DisplayScale.h"
#include "ui/DrawingSurface.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/Layout.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QtMath>
#include <gtest/gtest.h>

namespace {

void drawSome(Canvas &canvas) {
    canvas.clear();
    canvas.line(10, 10, 300, 170, PaletteColour::LightBlue);
    canvas.circle(120, 90, 40, PaletteColour::Blue);
    canvas.point(200, 30, PaletteColour::Black);
}

// Zoom 2 at scale 1 is the very picture scale 2 paints: drawn from the
// primitives, not a bitmap enlarged.
TEST(DrawingSurfaceZoom, PaintsTheDrawingAnewAtTheZoom) {
    QWidget parent;
    DrawingSurface surface(&parent, 5295, 3255);
    drawSome(surface);
    const QImage atOne = surface.picture();
    surface.setZoom(2);
    const QImage zoomed = surface.picture();
    EXPECT_EQ(zoomed.size(), atOne.size() * 2);
    setDisplayScale(2);
    surface.setZoom(1);
    EXPECT_EQ(surface.picture(), zoomed);
    setDisplayScale(1);
    EXPECT_EQ(surface.picture(), atOne);
}

// Shown smaller than laid out, the drawing is painted smaller, not cut off:
// what it covers shrinks with the zoom, and its points are still there.
TEST(DrawingSurfaceZoom, PaintsTheDrawingSmallerBelowOne) {
    QWidget parent;
    DrawingSurface surface(&parent, 5295, 3255);
    const auto covered = [&surface] {
        const QImage picture = surface.picture().convertToFormat(QImage::Format_RGB32);
        QRect r;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixel(x, y) != qRgb(255, 255, 255))
                    r |= QRect(x, y, 1, 1);
        return r;
    };
    drawSome(surface);
    const QRect atOne = covered();
    surface.setZoom(0.5);
    const QRect atHalf = covered();
    EXPECT_NEAR(atHalf.left(), atOne.left() / 2.0, 1);
    EXPECT_NEAR(atHalf.right(), atOne.right() / 2.0, 1);
    EXPECT_NEAR(atHalf.bottom(), atOne.bottom() / 2.0, 1);
    EXPECT_NE(surface.picture().pixel(100, 15), qRgb(255, 255, 255)); // the point at (200, 30)
}

// On the screen a grown drawing is its picture pixel for pixel, over the
// whole of its inner area, at a whole zoom and at one that is not.
TEST(DrawingSurfaceZoom, ShowsThePictureOverItsWholeArea) {
    QWidget parent;
    DrawingSurface surface(&parent, 5295, 3255);
    drawSome(surface);
    for (const double zoom : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(zoom);
        surface.setZoom(zoom);
        surface.resize(surface.outerSize().toSize());
        const QImage picture = surface.picture().convertToFormat(QImage::Format_RGB32);
        const int border = qRound(DrawingSurface::borderWidth * zoom);
        const QImage shown = surface.grab()
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32)
                                 .copy(QRect(QPoint(border, border), picture.size()));
        EXPECT_EQ(shown.size(), picture.size());
        EXPECT_TRUE(shown == picture);
    }
}

// A primitive or a moved line control paints again only the part of the
// surface it touches; what reaches the screen piece by piece is still the
// whole drawing with its line controls and shapes, at any zoom, also below
// one, where the drawing is smaller than laid out.
TEST(DrawingSurfaceZoom, WhatIsPaintedPieceByPieceIsTheWholeDrawing) {
    for (const double zoom : {0.48, 1.0, 2.12748}) {
        SCOPED_TRACE(zoom);
        QWidget window;
        DrawingSurface surface(&window, 5295, 3255);
        surface.setZoom(zoom);
        surface.resize(surface.outerSize().toSize());
        window.resize(surface.size());
        OverlayLine *guide = surface.addLine(layoutPaleBlue, 1, true);
        guide->setPoints(30, 20, 30, 52);
        OverlayShape *marker = surface.addShape(40, 40, 4, 4, layoutRed);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        drawSome(surface);
        QApplication::processEvents();
        for (int i = 0; i < 40; ++i) {
            surface.point(100 + 3.3 * i, 120 - 1.7 * i, PaletteColour::LightMagenta);
            surface.line(50 + 2.5 * i, 150, 50 + 2.5 * i, 160 - 0.5 * i, PaletteColour::Black);
            guide->setPoints(30 + 2.7 * i, 20, 30 + 2.7 * i, 52);
            marker->centreOn(40 + 4.1 * i, 40 + 0.9 * i);
            QApplication::processEvents();
        }
        // Taken away at the end, the line control and the shape leave
        // nothing behind of any place they had (a thin dotted line may be
        // dotted from another start when it is painted in pieces).
        guide->setVisible(false);
        marker->setVisible(false);
        QApplication::processEvents();
        const QImage onScreen = window.screen()
                                    ->grabWindow(window.winId())
                                    .toImage()
                                    .convertToFormat(QImage::Format_RGB32);
        const QImage whole = surface.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The drawing inside the border, which is painted whole each time.
        const int border = qCeil(DrawingSurface::borderWidth * zoom);
        const QRect inner =
            QRect(QPoint(0, 0), whole.size()).adjusted(border, border, -border, -border);
        ASSERT_EQ(onScreen.copy(inner).size(), inner.size());
        EXPECT_TRUE(onScreen.copy(inner) == whole.copy(inner));
    }
}

// A clear wipes the picture only where its primitives lay: slanting lines,
// circles and points leave not a pixel behind, on the picture nor on the
// screen, at any zoom.
TEST(DrawingSurfaceZoom, AClearLeavesNothingOfWhatWasDrawn) {
    for (const double zoom : {0.48, 1.0, 2.12748}) {
        SCOPED_TRACE(zoom);
        QWidget window;
        DrawingSurface surface(&window, 5295, 3255);
        surface.setZoom(zoom);
        surface.resize(surface.outerSize().toSize());
        window.resize(surface.size());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        for (int i = 0; i < 60; ++i) {
            surface.line(5 + 4.7 * i, 7, 340 - 3.1 * i, 210, PaletteColour::Black);
            surface.circle(60 + 3.9 * i, 110, 3 + 1.3 * i, PaletteColour::Blue);
            surface.point(17 + 5.3 * i, 200 - 2.9 * i, PaletteColour::LightMagenta);
        }
        QApplication::processEvents();
        surface.clear();
        QApplication::processEvents();
        QImage white(surface.picture().size(), QImage::Format_RGB32);
        white.fill(Qt::white);
        EXPECT_TRUE(surface.picture().convertToFormat(QImage::Format_RGB32) == white);
        const QImage onScreen = window.screen()
                                    ->grabWindow(window.winId())
                                    .toImage()
                                    .convertToFormat(QImage::Format_RGB32);
        const int border = qCeil(DrawingSurface::borderWidth * zoom);
        const QRect inner =
            QRect(QPoint(0, 0), onScreen.size()).adjusted(border, border, -border, -border);
        const QImage shown = onScreen.copy(inner);
        white = QImage(shown.size(), QImage::Format_RGB32);
        white.fill(Qt::white);
        EXPECT_TRUE(shown == white);
    }
}

TEST(DrawingSurfaceZoom, LabelsOnTheDrawingFollowTheZoom) {
    QWidget parent;
    DrawingSurface surface(&parent, 5295, 3255);
    QLabel *label = makeLabel(&surface, QStringLiteral("z1=xxx.xxx"), 0, 0, 2295, 255,
                              proportionalFont(9, true), layoutRed);
    surface.placeChild(label, 16, 192, 153, 17);
    const QRect atOne = label->geometry();
    const double pointsAtOne = label->font().pointSizeF();
    EXPECT_EQ(atOne, QRect(18, 194, 153, 17));
    surface.setZoom(1.5);
    EXPECT_EQ(label->geometry(), QRect(24 + 3, 288 + 3, 230, 26));
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), pointsAtOne * 1.5);
    surface.setZoom(1);
    EXPECT_EQ(label->geometry(), atOne);
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), pointsAtOne);
}

// A window built from layouts, a drawing above a button, laid into a scroll
// area that gives it room, and taken out again.
class GrowingForm : public Form {
public:
    GrowingForm() {
        drawing = new DrawingSurface(this, 5295, 3255);
        button = new QPushButton(this);
        setLayoutSize(button, 975, 435);
        auto *column = new QVBoxLayout(this);
        setLayoutMargins(column, 120, 120, 120, 120);
        setLayoutSpacing(column, 105);
        column->addWidget(drawing, 1);
        column->addWidget(button, 0, Qt::AlignHCenter);
        setLayoutPlace(0, 0);
        setGrowsWhenLaidIn(drawing);
    }
    DrawingSurface *drawing;
    QPushButton *button;
};

TEST(DrawingSurfaceZoom, GrowsWithTheWindowItIsLaidInto) {
    GrowingForm form;
    EXPECT_EQ(form.size(), QSize(369, 269));
    const QRect drawingAlone = form.drawing->geometry();
    const QRect buttonAlone = form.button->geometry();
    QScrollArea area;
    area.setFrameShape(QFrame::NoFrame);
    area.setWidgetResizable(true);
    area.setWidget(&form);
    // Twice as wide and tall as laid out, less the margins and the button's
    // strip that do not grow: the height allows a zoom of 2, the width more.
    area.resize(2 * 353 + 16 + 100, 2 * 217 + 52);
    area.show();
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(form.drawing->zoom(), 2.0);
    // The drawing centred across, as tall as the room.
    const QRect drawn = form.drawing->drawnRect().translated(form.drawing->pos());
    EXPECT_EQ(drawn, QRect(8 + 50, 8, 706, 434));
    // The button as far below the drawing as laid out, centred under it.
    EXPECT_EQ(form.button->geometry().top() - drawn.bottom(),
              buttonAlone.top() - drawingAlone.bottom());
    EXPECT_NEAR(form.button->geometry().center().x(), drawn.center().x(), 1);
    EXPECT_EQ(area.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(area.verticalScrollBar()->maximum(), 0);

    // A click on the grown drawing is the drawing's.
    QSignalSpy clicks(form.drawing, &DrawingSurface::clicked);
    QTest::mouseClick(form.drawing, Qt::LeftButton, {}, QPoint(700, 430));
    EXPECT_EQ(clicks.count(), 1);

    // Narrower than the button's strip needs: the part scrolls sideways
    // rather than the strip leave the window.
    area.resize(60, 486);
    QApplication::processEvents();
    EXPECT_GT(area.horizontalScrollBar()->maximum(), 0);
    EXPECT_GE(form.button->geometry().left(), 0);

    // Out again: as laid out.
    area.takeWidget();
    EXPECT_TRUE(form.isWindow());
    EXPECT_EQ(form.size(), QSize(369, 269));
    EXPECT_EQ(form.drawing->geometry(), drawingAlone);
    EXPECT_EQ(form.button->geometry(), buttonAlone);
    EXPECT_DOUBLE_EQ(form.drawing->zoom(), 1.0);
}

} // namespace
