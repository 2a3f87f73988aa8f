/*
 * Draws a net with QPainter in millimetres, for any paint device. printNet sets up each page's
 * scale, paintSheet maps a region of the net onto the sheet, and paintNet draws the outlines and
 * then the texts over them. The painter's transform is the state they share: pen widths are worked
 * out from it, so a pen has to be made after the transform it is used with.
 */
#include "net/NetPainter.h"

#include "ui/PageFont.h"

#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace {

constexpr double cutWidth = 0.3;      // mm
constexpr double removedWidth = 0.15; // mm
const QColor fillGrey(0xe8, 0xe8, 0xe8);
const QColor removedGrey(0x80, 0x80, 0x80);
const QColor meetingRed(0xd0, 0x00, 0x00);

// At least one device pixel wide, whatever the scale.
double penWidth(const QPainter &painter, double millimetres) {
    // The length of the transformed unit x vector, which holds under rotation too. At 2 pixels per
    // unit a 0.3 mm line would be 0.6 pixels wide, so it is widened to 0.5 mm, one pixel.
    const QTransform t = painter.worldTransform();
    const double pixelsPerUnit = std::hypot(t.m11(), t.m12());
    return pixelsPerUnit > 0 ? std::max(millimetres, 1 / pixelsPerUnit) : millimetres;
}

QPen strokePen(const QPainter &painter, const QColor &colour, double millimetres) {
    QPen pen(colour, penWidth(painter, millimetres));
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

QPolygonF polygonOf(const Polyline &line) {
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(line.size()));
    for (const Point2 &p : line)
        polygon.append(QPointF(p.x, p.y));
    return polygon;
}

// The edges of a closed outline except its fold edges.
QPainterPath cutEdges(const NetOutline &o) {
    QPainterPath path;
    const Polyline &line = o.paths.front();
    bool drawing = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const Point2 a = line[i], b = line[(i + 1) % line.size()];
        if (std::find(o.foldEdges.begin(), o.foldEdges.end(), i) != o.foldEdges.end()) {
            drawing = false;
            continue;
        }
        // A new piece starts only at the beginning or after a fold edge; otherwise the line runs
        // on, so that its corners are joined.
        if (!drawing)
            path.moveTo(a.x, a.y);
        path.lineTo(b.x, b.y);
        drawing = true;
    }
    return path;
}

void paintOutline(QPainter &painter, const NetOutline &o) {
    // The fill goes down first and without a pen, so that the stroke lies on top. The brush is
    // then cleared, or drawPolygon below would fill again.
    if (o.filled) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(fillGrey);
        for (const Polyline &line : o.paths)
            painter.drawPolygon(polygonOf(line));
        painter.setBrush(Qt::NoBrush);
    }
    switch (o.stroke) {
    case NetStroke::Cut:
        painter.setPen(strokePen(painter, Qt::black, cutWidth));
        break;
    case NetStroke::Removed:
        painter.setPen(strokePen(painter, removedGrey, removedWidth));
        break;
    case NetStroke::Meeting:
        painter.setPen(strokePen(painter, meetingRed, cutWidth));
        break;
    case NetStroke::Matching: {
        QPen pen = strokePen(painter, meetingRed, cutWidth);
        // Dots of 0.3 mm every 1.3 mm.
        pen.setDashPattern({0.3 / pen.widthF(), 1 / pen.widthF()});
        // The round caps from strokePen would lengthen each dot by a pen width and shorten the
        // gaps by as much.
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        break;
    }
    case NetStroke::Mark:
        painter.setPen(strokePen(painter, Qt::black, 0.2));
        break;
    case NetStroke::Fold: {
        QPen pen = strokePen(painter, Qt::black, cutWidth);
        // Dashes of 2 mm with gaps of 1.5 mm, in units of the pen's width.
        pen.setDashPattern({2 / pen.widthF(), 1.5 / pen.widthF()});
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        break;
    }
    }
    // Fold edges are left out of the stroke here. The path covers the first outline path only, and
    // an open outline takes the plain way below.
    if (!o.foldEdges.empty() && o.closed) {
        painter.drawPath(cutEdges(o));
        return;
    }
    for (const Polyline &line : o.paths) {
        if (o.closed)
            painter.drawPolygon(polygonOf(line));
        else
            painter.drawPolyline(polygonOf(line));
    }
}

// A line of text with its baseline starting at `at`, `size` mm high.
void paintText(QPainter &painter, const QString &text, Point2 at, double size, bool bold) {
    // Fonts come in whole pixel sizes: the text is set at 100 units and
    // scaled down to its size.
    QFont font(QStringLiteral("Noto Sans CJK JP"));
    font.setPixelSize(100);
    font.setBold(bold);
    // Keeps this text's shift, scale, font and pen from reaching what is painted next.
    painter.save();
    painter.translate(at.x, at.y);
    // At size 3.5 the scale is 0.035, so the 100 units of the font become 3.5 mm.
    painter.scale(size / 100, size / 100);
    setPageFont(painter, font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(0, 0), text);
    painter.restore();
}

// A cross in a circle at p, the mark that two overlapping sheets share.
void paintMark(QPainter &painter, Point2 p) {
    painter.setPen(strokePen(painter, Qt::black, 0.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QPointF(p.x - 4, p.y), QPointF(p.x + 4, p.y));
    painter.drawLine(QPointF(p.x, p.y - 4), QPointF(p.x, p.y + 4));
    painter.drawEllipse(QPointF(p.x, p.y), 2.5, 2.5);
}

} // namespace

void paintNet(QPainter &painter, const Net &net, const QString &scaleText) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const NetOutline &o : net.outlines)
        paintOutline(painter, o);
    for (const NetText &t : net.texts) {
        // Only a caption flagged as the scale line is replaced, and only when there is a
        // replacement.
        const QString text =
            t.scaleLine && !scaleText.isEmpty() ? scaleText : QString::fromStdString(t.text);
        paintText(painter, text, t.at, t.size, t.bold);
    }
    painter.restore();
}

void paintSheet(QPainter &painter, const Net &net, const NetPage &page) {
    painter.save();
    // The last call acts on a point first: the source corner is subtracted, then the scale
    // applied, then the origin added. With origin (10, 10), scale 0.5 and source corner (100, 40),
    // the net point (120, 60) lands at (20, 20).
    painter.translate(page.origin.x, page.origin.y);
    painter.scale(page.scale, page.scale);
    painter.translate(-page.source.left, -page.source.top);
    // A sheet of text alone, the ordinate table, shows nothing of the net.
    if (!page.clip.empty()) {
        painter.setClipRect(
            QRectF(page.clip.left, page.clip.top, page.clip.width(), page.clip.height()));
        paintNet(painter, net, QString::fromStdString(page.scaleText));
        // Ended before the marks, so that a mark at the region's edge is drawn whole.
        painter.setClipping(false);
    }
    // Marks are in the net's coordinates and so must be painted before the restore; the sheet's
    // lines and texts are in sheet millimetres and come after it.
    for (const Point2 &m : page.marks)
        paintMark(painter, m);
    painter.restore();
    painter.setPen(strokePen(painter, Qt::black, 0.2));
    for (const Polyline &line : page.sheetLines)
        painter.drawPolyline(polygonOf(line));
    for (const NetText &t : page.sheetTexts)
        paintText(painter, QString::fromStdString(t.text), t.at, t.size, t.bold);
    // The baseline runs 3 mm above the top margin line, from the left margin on.
    paintText(painter, QString::fromStdString(page.heading), {pageMargin, pageMargin - 3}, 3.5,
              false);
}

bool printNet(QPagedPaintDevice &device, const Net &net, const std::vector<NetPage> &pages) {
    if (pages.empty())
        return false;
    const auto turn = [&](const NetPage &page) {
        device.setPageOrientation(page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    };
    // The orientation has to be set before the page it applies to starts: begin starts the first
    // page, newPage each later one.
    turn(pages.front());
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            turn(pages[i]);
            if (!device.newPage())
                return false;
        }
        // Without the reset, each page's scale would multiply that of the page before.
        painter.resetTransform();
        // Dots per inch over 25.4 gives dots per millimetre: 1200 dpi gives about 47.2.
        const double pixelsPerMm = device.logicalDpiX() / 25.4;
        painter.scale(pixelsPerMm, device.logicalDpiY() / 25.4);
        painter.fillRect(QRectF(0, 0, pages[i].width, pages[i].height), Qt::white);
        paintSheet(painter, net, pages[i]);
    }
    // Ending the painter can fail as well, so its result is the final answer.
    return painter.end();
}

void paintNetText(QPainter &painter, const QString &text, Point2 at, double size, bool bold) {
    paintText(painter, text, at, size, bold);
}
