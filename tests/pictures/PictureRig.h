#pragma once

#include "app/Program.h"
#include "graph/GraphWindow.h"
#include "pictures/PictureMenu.h"
#include "tests/support/TestPlatform.h"
#include "ui/DrawingSurface.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QImage>
#include <QLineF>
#include <QMenu>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

// The whole program on the recording seams, started as the real one is, the
// primitives of its views recorded; the solid view, which needs OpenGL, put
// away unless a test shows it again.
struct PictureRig {
    TestPlatform test;
    Program program{test.platform};
    RecordingCanvas plan;  // planSideDrawing
    RecordingCanvas front; // frontDrawing
    RecordingCanvas graph; // graphDrawing
    QTemporaryDir dir;

    PictureRig() {
        program.draw.planSideDrawing()->setTap(&plan);
        program.draw2.frontDrawing()->setTap(&front);
        program.graph.setTap(&graph);
        program.start();
        program.solid.hide();
    }

    QString file(const char *name) const { return dir.filePath(QString::fromUtf8(name)); }

    // The analysis graph after a whole run, open.
    GraphWindow &openGraph() {
        program.config.drawButton->click();
        while (test.timers.created.at(0)->tick()) {
        }
        program.draw.graphButton()->click();
        return *program.graph.window();
    }
};

inline PictureMenu *menuOf(const QWidget *view) {
    return view->findChild<PictureMenu *>(QString(), Qt::FindDirectChildrenOnly);
}

// The primitives since the last clear.
inline std::vector<Primitive> lastDrawing(const RecordingCanvas &canvas) {
    const auto clear = std::find(canvas.ops.rbegin(), canvas.ops.rend(), clearOp());
    return std::vector<Primitive>(clear.base(), canvas.ops.end());
}

// Whether a pixel within one device pixel of (x, y) logical pixels has `colour`.
inline bool colourNear(const QImage &image, double x, double y, const QColor &colour) {
    const qreal ratio = image.devicePixelRatio();
    const int cx = static_cast<int>(x * ratio), cy = static_cast<int>(y * ratio);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.valid(cx + dx, cy + dy) && image.pixelColor(cx + dx, cy + dy) == colour)
                return true;
    return false;
}

// How far `q` lies from the segment `line` (logical pixels).
inline double distanceTo(const QLineF &line, const QPointF &q) {
    const QPointF d = line.p2() - line.p1();
    const double length2 = QPointF::dotProduct(d, d);
    const double t =
        length2 == 0 ? 0 : std::clamp(QPointF::dotProduct(q - line.p1(), d) / length2, 0.0, 1.0);
    const QPointF foot = line.p1() + t * d;
    return std::hypot(q.x() - foot.x(), q.y() - foot.y());
}

// Every line and circle of `drawing` shows in `image` (offset by `at` logical
// pixels) in its colour at one of three places along it: of those places, not
// the ones that a later line of the drawing or one of the line controls
// `over` lies on.
inline void expectDrawnIn(const QImage &image, const std::vector<Primitive> &drawing,
                          const std::vector<QLineF> &over, QPointF at = {}) {
    int judged = 0;
    for (std::size_t i = 0; i < drawing.size(); ++i) {
        const Primitive &p = drawing[i];
        std::vector<QPointF> places;
        if (p.kind == Primitive::Line)
            for (const double t : {0.25, 0.5, 0.75})
                places.push_back({p.x1 + t * (p.x2 - p.x1), p.y1 + t * (p.y2 - p.y1)});
        else if (p.kind == Primitive::Circle)
            places = {{p.x1 - p.x2, p.y1}, {p.x1 + p.x2, p.y1}, {p.x1, p.y1 + p.x2}};
        const auto covered = [&](const QPointF &q) {
            for (const QLineF &line : over)
                if (distanceTo(line, q) < 1.5)
                    return true;
            for (std::size_t j = i + 1; j < drawing.size(); ++j)
                if (drawing[j].kind == Primitive::Line &&
                    distanceTo(QLineF(drawing[j].x1, drawing[j].y1, drawing[j].x2, drawing[j].y2),
                               q) < 1.5)
                    return true;
            return false;
        };
        places.erase(std::remove_if(places.begin(), places.end(), covered), places.end());
        if (places.empty())
            continue;
        ++judged;
        const QColor colour = paletteColour(static_cast<PaletteColour>(p.colour));
        EXPECT_TRUE(std::any_of(places.begin(), places.end(),
                                [&](const QPointF &q) {
                                    return colourNear(image, at.x() + q.x(), at.y() + q.y(),
                                                      colour);
                                }))
            << "not drawn: " << p;
    }
    EXPECT_GT(judged, 0);
}

// The line controls of a view as segments, its shapes by their diagonals.
inline std::vector<QLineF> segments(std::initializer_list<const OverlayLine *> lines,
                                    std::initializer_list<const OverlayShape *> shapes = {}) {
    std::vector<QLineF> found;
    for (const OverlayLine *l : lines)
        found.push_back(QLineF(l->x1(), l->y1(), l->x2(), l->y2()));
    for (const OverlayShape *s : shapes) {
        const QRectF box(s->left(), s->top(), s->width(), s->height());
        found.push_back(QLineF(box.topLeft(), box.bottomRight()));
        found.push_back(QLineF(box.topRight(), box.bottomLeft()));
    }
    return found;
}

// What lies over the plan and side view's drawing: movement lines and markers.
inline std::vector<QLineF> planSideControls(const PlanSideWindow &draw) {
    return segments({draw.farGuideLine(0), draw.farGuideLine(1), draw.farGuideLine(2),
                     draw.nearGuideLine(0), draw.nearGuideLine(1), draw.nearGuideLine(2)},
                    {draw.headMarker(0), draw.headMarker(1)});
}
