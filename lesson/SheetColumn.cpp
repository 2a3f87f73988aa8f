/*
 * Sets text line by line down a page and paints the questions' figures, in millimetres throughout.
 * A column keeps one state, the height m_y: line, row and rule move it down and paint there, so
 * the order of the calls is the order on the page. Paragraphs are broken by wrappedLines in a type
 * of 100 pixels and handed on to line one by one. paintFigure stands apart from the column: it
 * moves the painter's origin to the figure for the shapes, and sets the texts in page coordinates
 * afterwards.
 */
#include "lesson/SheetColumn.h"

#include "net/NetPainter.h"
#include "ui/PageFont.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTextLayout>
#include <cmath>

namespace {

// Text of 3.3 mm steps down 3.3 * 1.45 = 4.785 mm a line.
constexpr double lineFactor = 1.45; // of the text's size, from one baseline to the next

// No closing point is added: drawPolygon joins the last point to the first itself, while
// drawPolyline leaves the same points open.
QPolygonF polygonOf(const Polyline &line) {
    QPolygonF polygon;
    for (const Point2 &p : line)
        polygon.append(QPointF(p.x, p.y));
    return polygon;
}

QFont typeOf(QPainter &painter, bool bold) {
    // The net's type: 100 pixels, scaled to the size.
    QFont font(QStringLiteral("Noto Sans CJK JP"));
    font.setPixelSize(100);
    font.setBold(bold);
    return pageFont(painter, font);
}

// The width of one line of `text` set `size` high, mm.
double textAdvance(QPainter &painter, const QString &text, double size) {
    QTextLayout layout(text, typeOf(painter, false), painter.device());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    const double width = line.isValid() ? line.naturalTextWidth() : 0;
    layout.endLayout();
    // From the type's 100 pixels back to millimetres: 250 at a size of 3.3 is 8.25 mm.
    return width * size / 100;
}

// An arrow's head at the end of `line`, 1.2 mm long.
void paintHead(QPainter &painter, const Polyline &line) {
    if (line.size() < 2)
        return;
    const Point2 a = line[line.size() - 2], b = line.back();
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    // Two equal last points give no direction, and the division below would be by zero.
    if (length <= 0)
        return;
    const double ux = (b.x - a.x) / length, uy = (b.y - a.y) / length;
    const double l = 1.2, w = 0.45;
    QPolygonF head;
    // The tip is the line's last point, the back corners lie 1.2 behind it and 0.45 to either
    // side: a line from (0, 0) to (10, 0) gets corners at (8.8, 0.45) and (8.8, -0.45).
    head << QPointF(b.x, b.y) << QPointF(b.x - l * ux - w * uy, b.y - l * uy + w * ux)
         << QPointF(b.x - l * ux + w * uy, b.y - l * uy - w * ux);
    painter.setBrush(Qt::black);
    painter.drawPolygon(head);
    painter.setBrush(Qt::NoBrush);
}

} // namespace

void SheetColumn::line(const QString &text, double size, bool bold, double indent) {
    // The step comes before the painting, so a first line of 3.3 mm below a `top` of 10 stands at
    // 14.785, and y() then gives the height of the line last painted.
    m_y += size * lineFactor;
    paintNetText(m_painter, text, {sheetMargin + indent, m_y}, size, bold);
}

void SheetColumn::paragraph(const QString &text, double size, bool bold, double indent,
                            double width) {
    const double w = width > 0 ? width : textWidth() - indent;
    // The lines are measured with the same `bold` they are painted with; bold letters run wider
    // and would overshoot a width measured in the regular type.
    for (const QString &l : wrappedLines(m_painter, text, size, w, bold))
        line(l, size, bold, indent);
}

void SheetColumn::row(const std::vector<std::pair<double, QString>> &cells) {
    // One step for the whole row, even with no cells. Cells are neither wrapped nor moved apart,
    // so the caller's lefts must leave each text its room.
    m_y += sheetTextSize * lineFactor;
    for (const auto &[left, text] : cells)
        paintNetText(m_painter, text, {sheetMargin + left, m_y}, sheetTextSize);
}

void SheetColumn::rule() {
    m_y += 2;
    m_painter.setPen(QPen(Qt::black, 0.2));
    m_painter.drawLine(QPointF(sheetMargin, m_y), QPointF(m_width - sheetMargin, m_y));
    m_y += 1;
}

std::vector<QString> wrappedLines(QPainter &painter, const QString &text, double size, double width,
                                  bool bold) {
    QTextLayout layout(text, typeOf(painter, bold), painter.device());
    layout.beginLayout();
    std::vector<QString> lines;
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
        // The width in the units of the 100 pixel type: 33 mm at a size of 3.3 is 1000. It has to
        // be set before the next createLine, since it decides where this line ends and the next
        // begins.
        l.setLineWidth(width * 100 / size);
        // Trimming drops the space left at a break, and any indent made of spaces at the
        // paragraph's start.
        lines.push_back(text.mid(l.textStart(), l.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

void paintFigure(QPainter &painter, const QuestionFigure &figure, double left, double top) {
    painter.save();
    painter.translate(left, top);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xd8, 0xd8, 0xd8));
    for (const Polyline &area : figure.hatched) {
        painter.drawPolygon(polygonOf(area));
        // Hatched across, so that it reads in black and white too.
        QPainterPath clip;
        clip.addPolygon(polygonOf(area));
        // The clip holds for this area alone; restore also brings back the grey brush and the
        // absent pen for the next one.
        painter.save();
        painter.setClipPath(clip);
        painter.setPen(QPen(Qt::black, 0.12));
        // Each line rises to the right at 45 degrees over the figure's full height. Starting at
        // -height covers the upper left corner: for a figure 30 high the first line runs from
        // (-30, 30) to (0, 0).
        for (double x = -figure.height; x < figure.width; x += 1.2)
            painter.drawLine(QPointF(x, figure.height), QPointF(x + figure.height, 0));
        painter.restore();
    }
    painter.setBrush(Qt::NoBrush);
    QPen solid(Qt::black, 0.2);
    solid.setCapStyle(Qt::RoundCap);
    painter.setPen(solid);
    for (const Polyline &l : figure.lines)
        painter.drawPolyline(polygonOf(l));
    for (const Polyline &l : figure.arrows) {
        painter.drawPolyline(polygonOf(l));
        paintHead(painter, l);
    }
    QPen dashed(Qt::black, 0.15);
    // Qt counts dashes in pen widths: at 0.15 mm these are dashes of 0.9 mm and gaps of 0.6 mm.
    dashed.setDashPattern({6, 4});
    painter.setPen(dashed);
    for (const Polyline &l : figure.dashed)
        painter.drawPolyline(polygonOf(l));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const Point2 &p : figure.dots)
        painter.drawEllipse(QPointF(p.x, p.y), 0.55, 0.55);
    painter.restore();
    // After restore the origin is the page's again, so `left` and `top` are added by hand.
    for (const FigureText &t : figure.texts) {
        const QString text = QString::fromStdString(t.text);
        const double advance = textAdvance(painter, text, t.size);
        // The baseline lies 0.35 of the size below the text's point, 1.05 mm for a size of 3,
        // which brings the letters' middle near the point.
        paintNetText(painter, text, {left + t.at.x - advance / 2, top + t.at.y + 0.35 * t.size},
                     t.size);
    }
}
