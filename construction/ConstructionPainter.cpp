/*
 * Draws a construction sheet with QPainter. For paper, printConstruction sets the painter to
 * millimetres and calls paintConstructionPage, which fits the sheet above its caption and calls
 * paintConstruction; a view can call paintConstruction directly with its own scale. Circles,
 * lines, points and labels carry the step they belong to, and those later than `shown` are
 * skipped, so one sheet serves every step. Stroke widths are multiples of penUnit, so a caller
 * that scales the painter has to divide that scale out of it.
 */
#include "construction/ConstructionPainter.h"

#include "ui/PageFont.h"

#include <QFont>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>

namespace {

const QColor outlineBlue(0, 0, 128);
const QColor centreCyan(0, 150, 150);
const QColor cutGreen(0, 128, 0);
const QColor labelGreen(0, 96, 0);
const QColor projectionGrey(140, 140, 140);
const QColor curveRed(208, 0, 0);

// Width (in pen units) and look of each stroke.
QPen strokePen(SheetStroke s, double penUnit) {
    QPen pen;
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    switch (s) {
    case SheetStroke::Outline:
        pen.setColor(outlineBlue);
        pen.setWidthF(penUnit);
        break;
    case SheetStroke::CentreLine:
        pen.setColor(centreCyan);
        pen.setWidthF(0.5 * penUnit);
        // Dash lengths count in pen widths, not in sheet units: at half a penUnit the 24 is a dash
        // of 12 penUnits and each 6 a gap of 3. Changing a stroke's width therefore stretches its
        // dashes too.
        pen.setDashPattern({24, 6, 4, 6});
        break;
    case SheetStroke::Trace:
    case SheetStroke::Generator:
        // Thin and dash-dotted: where it runs along an outline the outline
        // still reads as stopping at the cone.
        pen.setColor(cutGreen);
        pen.setWidthF(0.35 * penUnit);
        pen.setDashPattern({24, 6, 3, 6});
        break;
    case SheetStroke::Cut:
        pen.setColor(cutGreen);
        pen.setWidthF(0.5 * penUnit);
        break;
    case SheetStroke::Projection:
        pen.setColor(projectionGrey);
        pen.setWidthF(0.4 * penUnit);
        pen.setDashPattern({6, 6});
        break;
    case SheetStroke::CurveVisible:
        pen.setColor(curveRed);
        pen.setWidthF(1.8 * penUnit);
        break;
    case SheetStroke::CurveHidden:
        pen.setColor(curveRed);
        pen.setWidthF(1.1 * penUnit);
        // The round caps lengthen each dash by half a pen width at both ends, so 4 on and 3 off
        // shows as about 5 drawn and 2 open. A gap of 1 would close up.
        pen.setDashPattern({4, 3});
        break;
    }
    return pen;
}

QPolygonF polygonOf(const Polyline &line) {
    QPolygonF polygon;
    for (const Point2 &p : line)
        polygon.append(QPointF(p.x, p.y));
    return polygon;
}

// Draws one line of text with its baseline starting at `at`. Position and size are in the caller's
// units, because the scaling happens between save and restore: size 4.5 gives a scale of 0.045,
// which brings the 100-pixel font down to 4.5 units.
void paintText(QPainter &painter, const QString &text, QPointF at, double size, QColor colour) {
    // Fonts come in whole pixel sizes: the text is set at 100 units and
    // scaled down to its size.
    QFont font(QStringLiteral("Noto Sans CJK JP"));
    font.setPixelSize(100);
    painter.save();
    painter.translate(at);
    painter.scale(size / 100, size / 100);
    setPageFont(painter, font);
    painter.setPen(colour);
    painter.drawText(QPointF(0, 0), text);
    painter.restore();
}

// The strokes of one layer: the circles, then the lines.
void paintLayer(QPainter &painter, const ConstructionSheet &sheet, std::size_t shown,
                double penUnit, int layer) {
    painter.setBrush(Qt::NoBrush);
    for (const SheetCircle &o : sheet.circles) {
        // The whole sheet is scanned once for each layer, and an item is painted in the pass that
        // matches its stroke. A stroke of a higher layer thus covers the lower ones, whatever
        // their order in the lists.
        if (o.step > shown || strokeLayer(o.stroke) != layer)
            continue;
        painter.setPen(strokePen(o.stroke, penUnit));
        painter.drawEllipse(QPointF(o.centre.x, o.centre.y), o.radius, o.radius);
    }
    for (const SheetLine &l : sheet.lines) {
        if (l.step > shown || strokeLayer(l.stroke) != layer)
            continue;
        painter.setPen(strokePen(l.stroke, penUnit));
        painter.drawPolyline(polygonOf(l.points));
    }
}

} // namespace

void paintConstruction(QPainter &painter, const ConstructionSheet &sheet, std::size_t shown,
                       double penUnit) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The layers in turn; then the points, and the labels with their leaders.
    for (int layer = 0; layer < strokeLayers; ++layer)
        paintLayer(painter, sheet, shown, penUnit, layer);
    painter.setPen(QPen(Qt::black, 0.5 * penUnit));
    for (const SheetPoint &p : sheet.points) {
        if (p.step > shown)
            continue;
        // A hidden point is filled with white, not left unfilled, so that the strokes painted
        // before it do not show through its ring.
        painter.setBrush(p.visible ? QBrush(Qt::black) : QBrush(Qt::white));
        painter.drawEllipse(QPointF(p.at.x, p.at.y), sheet.pointRadius, sheet.pointRadius);
    }
    for (const SheetLabel &l : sheet.labels) {
        if (l.step > shown)
            continue;
        if (!l.leader.empty()) {
            painter.setPen(QPen(projectionGrey, 0.4 * penUnit));
            painter.drawPolyline(polygonOf(l.leader));
        }
        // The hidden flag counts only for point names; other labels stay green even when it is
        // set.
        const QColor colour = l.kind != LabelKind::PointName ? labelGreen
                              : l.hidden                     ? QColor(90, 90, 90)
                                                             : Qt::black;
        paintText(painter, QString::fromStdString(l.text), QPointF(l.at.x, l.at.y), sheet.labelSize,
                  colour);
    }
    painter.restore();
}

void paintConstructionPage(QPainter &painter, const ConstructionSheet &sheet, std::size_t shown,
                           const std::vector<QString> &caption, double pageWidth,
                           double pageHeight) {
    const double margin = 12;
    const double line = 6; // mm between the caption's lines
    const double captionHeight = line * static_cast<double>(caption.size()) + 4;
    // The tighter direction decides, which keeps the proportions. On a 297 by 210 mm page with two
    // caption lines, captionHeight is 16 and 273 by 170 mm remain; a sheet of 546 by 500 units
    // would allow 0.5 across but 0.34 down, so 0.34 is used.
    const double scale = std::min((pageWidth - 2 * margin) / sheet.width,
                                  (pageHeight - 2 * margin - captionHeight) / sheet.height);
    painter.save();
    painter.translate(margin, margin);
    painter.scale(scale, scale);
    // An outline 0.35 mm wide on paper.
    paintConstruction(painter, sheet, shown, 0.35 / scale);
    painter.restore();
    // The baseline of the first caption line. The last of n lines ends 4 + 6n mm below the sheet,
    // exactly captionHeight, so where the height decided the scale it stands on the lower margin.
    double y = margin + sheet.height * scale + 4 + line;
    for (std::size_t i = 0; i < caption.size(); ++i, y += line)
        paintText(painter, caption[i], QPointF(margin, y), i == 0 ? 4.5 : 3.5, Qt::black);
}

bool printConstruction(QPagedPaintDevice &device, const Construction &c, std::size_t shown,
                       const std::vector<QString> &caption) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The painter's unit a millimetre from the corner of the printable area.
    const QRectF area = device.pageLayout().paintRect(QPageLayout::Millimeter);
    // At 1200 dots per inch a millimetre is 1200 / 25.4, about 47.2 device units; from here on all
    // lengths are millimetres.
    painter.scale(device.logicalDpiX() / 25.4, device.logicalDpiY() / 25.4);
    painter.fillRect(QRectF(0, 0, area.width(), area.height()), Qt::white);
    paintConstructionPage(painter, constructionSheet(c), shown, caption, area.width(),
                          area.height());
    // The result of closing the device is passed on, so a failure at the end is reported like one
    // at the start.
    return painter.end();
}
