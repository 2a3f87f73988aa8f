#include "graph/GraphMapping.h"
#include "graph/GraphOpener.h"
#include "graph/GraphWindow.h"
#include "model/geometry/Characteristics.h"
#include "model/parameters/Reset.h"
#include "model/parameters/Startup.h"
#include "model/run/RunTable.h"
#include "tests/support/ModelAfterRun.h"
#include "tests/support/TestPlatform.h"
#include "ui/DisplayScale.h"
#include "ui/DrawingSurface.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

constexpr double tolerance = 1e-9;

// The graph's scale: the x axis runs from 24 to 324 pixels for 0 to 180
// degrees, the y axis from 196 up to 16 for values 0 to 300.
double xOf(double degrees) {
    return 24 + degrees * 300 / 180;
}
double yOf(double value) {
    return 196 - value * 180 / 300;
}

void expectLine(const Primitive &p, double x1, double y1, double x2, double y2, int colour,
                const std::string &what) {
    EXPECT_EQ(p.kind, Primitive::Line) << what;
    EXPECT_NEAR(p.x1, x1, tolerance) << what;
    EXPECT_NEAR(p.y1, y1, tolerance) << what;
    EXPECT_NEAR(p.x2, x2, tolerance) << what;
    EXPECT_NEAR(p.y2, y2, tolerance) << what;
    EXPECT_EQ(RecordingCanvas::index(p.colour), colour) << what;
}

constexpr int xTicks = 19, yTicks = 31, markers = 4;

// The ticks every 10 degrees and every 10 value units, then the three
// markers and the diameter line, which end the drawing.
void expectFrameAndMarkers(const std::vector<Primitive> &ops) {
    ASSERT_GE(ops.size(), std::size_t(xTicks + yTicks + markers));
    for (int i = 0; i < xTicks; ++i)
        expectLine(ops[i], xOf(10 * i), 194, xOf(10 * i), 198, 0, "x tick " + std::to_string(i));
    for (int i = 0; i < yTicks; ++i)
        expectLine(ops[xTicks + i], 22, yOf(10 * i), 26, yOf(10 * i), 0,
                   "y tick " + std::to_string(i));
    const std::size_t end = ops.size();
    const double degree = 180 / std::numbers::pi;
    expectLine(ops[end - 4], xOf(std::atan(0.5) * degree + 90), 16,
               xOf(std::atan(0.5) * degree + 90), 196, 10, "gap marker");
    const double fullContact = std::acos(-145.0 / 275) * degree;
    expectLine(ops[end - 3], xOf(fullContact), 16, xOf(fullContact), 196, 9, "full contact marker");
    const double topContact = std::acos(-3.0 / 55) * degree;
    expectLine(ops[end - 2], xOf(topContact), 16, xOf(topContact), 196, 12, "top contact marker");
    expectLine(ops[end - 1], 24, yOf(110), 324, yOf(110), 12, "diameter");
}

} // namespace

TEST(GraphTest, DefaultsDrawAxesCurvesAndMarkers) {
    const AfterRun m = afterRun();
    RecordingCanvas tap;
    GraphWindow graph(graphData(m.characteristics, m.table), &tap);

    EXPECT_EQ(graph.xCursor->x1(), 24);
    EXPECT_EQ(graph.xCursor->x2(), 324);
    EXPECT_EQ(graph.xCursor->y1(), 196);
    EXPECT_EQ(graph.yCursor->y1(), 16);
    EXPECT_EQ(graph.yCursor->y2(), 196);
    for (int i = 0; i < 7; ++i) {
        // Left edges at the ticks of 0, 30 ... 180 degrees; tops centred on
        // 0, 50 ... 300 (pixels inside the two-pixel border).
        EXPECT_EQ(graph.xScaleLabels[i]->geometry(), QRect(2 + 24 + 50 * i, 2 + 200, 17, 9)) << i;
        EXPECT_EQ(graph.yScaleLabels[i]->geometry(), QRect(2 + 4, 2 + 192 - 30 * i, 17, 9)) << i;
    }

    const auto &ops = tap.ops;
    expectFrameAndMarkers(ops);
    // 180 segments each of insertion length and head point, and the gap
    // drawn 90 degrees on for the segments ending at 90 degrees at most: the
    // swept angle reaches 90 a hair above it, so those ending at 1 to 89.
    ASSERT_EQ(ops.size(), std::size_t(xTicks + yTicks + 180 * 2 + 89 + markers));
    const std::size_t first = xTicks + yTicks;
    expectLine(ops[first], xOf(0), yOf(0), xOf(1), yOf(m.table.analysis[1].insertedLength), 9,
               "length 0-1");
    expectLine(ops[first + 1], xOf(0), yOf(0), xOf(1), yOf(m.table.analysis[1].headPoint), 12,
               "head point 0-1");
    expectLine(ops[first + 2], xOf(90), yOf(17.5), xOf(91), yOf(m.table.analysis[1].gap), 10,
               "gap 0-1");
    std::vector<Primitive> gap;
    for (std::size_t i = first; i < ops.size() - markers; ++i) {
        if (ops[i].colour == PaletteColour::LightGreen)
            gap.push_back(ops[i]);
    }
    ASSERT_EQ(gap.size(), 89u);
    EXPECT_NEAR(gap.back().x2, xOf(179), tolerance);
    const Primitive &lastHead = ops[ops.size() - markers - 1];
    expectLine(lastHead, xOf(179), yOf(m.table.analysis[179].headPoint), xOf(180), yOf(110), 12,
               "head point 179-180");
}

// The legend: its captions beside their lines, each label as high as its
// face's line about the laid-out centre, so no glyph is cut off.
TEST(GraphTest, LegendCaptionsAreWhole) {
    const AfterRun m = afterRun();
    GraphWindow graph(graphData(m.characteristics, m.table));
    const char *const captions[3] = {"円柱と円錐の間隔", "円柱の挿入長",
                                     "円柱先端面の最上端接触点"};
    for (int i = 0; i < 3; ++i) {
        const QLabel *label = graph.legendLabels[i];
        EXPECT_EQ(label->text(), QString::fromUtf8(captions[i])) << i;
        EXPECT_GE(label->height(), label->fontMetrics().height()) << i;
        const double centre = (3480 + 180 * i + 135 / 2.0) / 15;
        EXPECT_NEAR(label->geometry().top() + label->height() / 2.0, centre, 1) << i;
        EXPECT_EQ(label->geometry().left(), 56) << i;
    }
}

TEST(GraphTest, FewerThanTwoContactsDrawNoCurve) {
    for (std::size_t count : {0, 1}) {
        AfterRun m = afterRun();
        m.table.contacts.resize(count);
        m.table.analysis.resize(count);
        RecordingCanvas tap;
        GraphWindow graph(graphData(m.characteristics, m.table), &tap);
        EXPECT_EQ(tap.ops.size(), std::size_t(xTicks + yTicks + markers)) << count;
        expectFrameAndMarkers(tap.ops);
    }
}

// "graph" pressed twice gives one window and one drawing; "close" destroys
// it, and the next opening builds and draws it afresh; a reset destroys it.
TEST(GraphTest, OpenTwiceCloseAndOpenAgain) {
    const AfterRun m = afterRun();
    RecordingCanvas tap;
    GraphOpener graph(m.characteristics, m.table);
    graph.setTap(&tap);
    EXPECT_EQ(graph.window(), nullptr);

    graph.open();
    QPointer<GraphWindow> first = graph.window();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    const std::size_t oneDrawing = tap.ops.size();
    graph.open();
    EXPECT_EQ(graph.window(), first.data());
    EXPECT_EQ(tap.ops.size(), oneDrawing);

    EXPECT_EQ(first->defaultButton(), first->closeButton);
    first->closeButton->click();
    EXPECT_EQ(graph.window(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());

    graph.open();
    QPointer<GraphWindow> second = graph.window();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(tap.ops.size(), 2 * oneDrawing);

    graph.close();
    EXPECT_EQ(graph.window(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(second.isNull());
}

// A run whose insertion reaches beyond the laid-out 300 mm gets a lengths
// axis that holds it: the captions, the ticks and the curve follow.
TEST(GraphTest, LengthsBeyondTheLayoutWidenTheScale) {
    AfterRun m = afterRun();
    m.table.analysis[10].insertedLength = 420;
    RecordingCanvas tap;
    GraphWindow graph(graphData(m.characteristics, m.table), &tap);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(graph.yScaleLabels[i]->text(), QString::number(100 * i)) << i;
        EXPECT_EQ(graph.xScaleLabels[i]->text(), QString::number(30 * i)) << i;
    }
    // A tick every 20 mm: 31 of them, the top one at the axis' top.
    const Primitive &topTick = tap.ops[xTicks + yTicks - 1];
    expectLine(topTick, 22, 16, 26, 16, 0, "top tick");
    // The insertion length into row 10: 420 of 600 mm up the 180 pixels.
    const std::size_t into10 = xTicks + yTicks + 9 * 3;
    expectLine(tap.ops[into10], xOf(9), 196 - m.table.analysis[9].insertedLength * 0.3, xOf(10),
               196 - 420 * 0.3, 9, "length 9-10");
    expectLine(tap.ops.back(), 24, 196 - 110 * 0.3, 324, 196 - 110 * 0.3, 12, "diameter");
}

// The window made larger gives a drawing as much larger, painted again from
// the run's data through the mapping: the axes reach the new corners, every
// caption stands inside the drawing at its value, the legend and the button
// stay below it. Back at its laid-out size it is the laid-out graph again.
TEST(GraphTest, GrowsWithItsWindow) {
    for (const double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        setDisplayScale(scale);
        const AfterRun m = afterRun();
        RecordingCanvas tap;
        GraphWindow graph(graphData(m.characteristics, m.table), &tap);
        graph.show();
        const QSize laidOut = graph.size();
        const std::vector<Primitive> laidOutDrawing = tap.ops;
        int remade = 0;
        QObject::connect(&graph, &GraphWindow::drawingRemade, [&] { ++remade; });

        graph.resize(laidOut + QSize(150, 90) * scale);
        ASSERT_EQ(remade, 1);
        const DrawingSurface *drawing = graph.graphDrawing;
        EXPECT_EQ(drawing->innerWidth(), 349 + 150);
        EXPECT_EQ(drawing->innerHeight(), 213 + 90);
        EXPECT_EQ(drawing->geometry().right(), graph.width() - 1 - qRound(8 * scale));
        // The axes: 24 to 474 across at 286, 16 to 286 up.
        EXPECT_EQ(graph.xCursor->x1(), 24);
        EXPECT_EQ(graph.xCursor->x2(), 474);
        EXPECT_EQ(graph.xCursor->y1(), 286);
        EXPECT_EQ(graph.yCursor->y1(), 16);
        EXPECT_EQ(graph.yCursor->y2(), 286);
        const GraphMapping &map = graph.mapping();
        EXPECT_DOUBLE_EQ(map.x(90), 24 + 225);
        EXPECT_DOUBLE_EQ(map.y(150), 286 - 135);
        const QRect inner(qRound(2 * scale), qRound(2 * scale), qRound(499 * scale),
                          qRound(303 * scale));
        for (int i = 0; i < 7; ++i) {
            const QRect x = graph.xScaleLabels[i]->geometry(),
                        y = graph.yScaleLabels[i]->geometry();
            EXPECT_TRUE(inner.contains(x)) << i;
            EXPECT_TRUE(inner.contains(y)) << i;
            EXPECT_EQ(x.left(), qRound((2 + 24 + 75 * i) * scale)) << i;
            EXPECT_NEAR(y.center().y() / scale, 2 + 286 - 45 * i, 1) << i;
        }
        for (const QLabel *title : {graph.xAxisTitle, graph.yAxisTitle})
            EXPECT_TRUE(inner.contains(title->geometry())) << title->objectName().toStdString();

        // The new drawing, in the surface's own list and handed to the tap
        // after a clear: the ticks, curves and markers on the mapped places.
        const std::vector<DrawOp> &ops = drawing->drawing();
        ASSERT_EQ(ops.size(), laidOutDrawing.size());
        ASSERT_EQ(tap.ops.size(), 2 * laidOutDrawing.size() + 1);
        EXPECT_EQ(tap.ops[laidOutDrawing.size()].kind, Primitive::Clear);
        const double x18 = 24 + 18 * 25.0;
        EXPECT_DOUBLE_EQ(ops[18].x1, x18);
        EXPECT_DOUBLE_EQ(ops[18].y1, 286 - 2);
        EXPECT_DOUBLE_EQ(ops[xTicks + 30].y1, 16);
        const DrawOp &diameter = ops.back();
        EXPECT_DOUBLE_EQ(diameter.x1, 24);
        EXPECT_DOUBLE_EQ(diameter.x2, 474);
        EXPECT_DOUBLE_EQ(diameter.y1, 286 - 110 * 0.9);

        for (int i = 0; i < 3; ++i)
            EXPECT_GT(graph.legendLabels[i]->geometry().top(), drawing->geometry().bottom()) << i;
        EXPECT_EQ(graph.closeButton->geometry().right(), graph.width() - 1 - qRound(24 * scale));
        EXPECT_LT(graph.closeButton->geometry().bottom(), graph.height());

        graph.resize(laidOut);
        ASSERT_EQ(remade, 2);
        EXPECT_EQ(graph.graphDrawing->innerWidth(), 349);
        EXPECT_EQ(graph.xScaleLabels[6]->geometry(),
                  QRect(qRound(26 * scale + 300 * scale), qRound(202 * scale), qRound(17 * scale),
                        qRound(9 * scale)));
        const std::vector<Primitive> again(tap.ops.end() - laidOutDrawing.size(), tap.ops.end());
        EXPECT_EQ(again, laidOutDrawing);
    }
    setDisplayScale(1);
}

// The opener hands a drawing made anew to its `built` like the first one, so
// that what was attached to the drawing is attached again.
TEST(GraphTest, OpenerHandsOnTheRemadeDrawing) {
    const AfterRun m = afterRun();
    GraphOpener opener(m.characteristics, m.table);
    std::vector<const DrawingSurface *> handed;
    opener.setOnBuilt([&](GraphWindow &w) { handed.push_back(w.graphDrawing); });
    opener.open();
    GraphWindow *graph = opener.window();
    ASSERT_NE(graph, nullptr);
    ASSERT_EQ(handed.size(), 1u);
    graph->resize(graph->size() + QSize(40, 40));
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(handed.back(), graph->graphDrawing);
    EXPECT_NE(handed.front(), handed.back());
}
