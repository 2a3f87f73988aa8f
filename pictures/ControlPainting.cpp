#include "pictures/ControlPainting.h"

#include "ui/PageFont.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QPainter>

namespace {

QColor foreground(const QWidget &control) {
    return control.palette().color(control.foregroundRole());
}

// A plain single border as QFrame draws it: one pixel inside the edge.
void paintBorder(QPainter &painter, const QFrame &frame, const QRectF &box) {
    if (frame.frameShape() == QFrame::NoFrame || frame.lineWidth() <= 0)
        return;
    QPen pen(foreground(frame));
    pen.setWidth(frame.lineWidth());
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const double inset = frame.lineWidth() / 2.0;
    painter.drawRect(box.adjusted(inset, inset, -inset, -inset));
}

void paintLabel(QPainter &painter, const QLabel &label, const QRectF &box) {
    paintBorder(painter, label, box);
    QRectF text = QRectF(label.contentsRect()).translated(box.topLeft());
    text.adjust(label.margin(), label.margin(), -label.margin(), -label.margin());
    const Qt::Alignment align = label.alignment();
    // A framed label keeps half an "x" between its border and text set to
    // the left or the right, as QLabel does.
    if (label.indent() < 0 && label.frameWidth() > 0) {
        const double indent = QFontMetricsF(label.font()).horizontalAdvance(QLatin1Char('x')) / 2;
        if (align & Qt::AlignLeft)
            text.adjust(indent, 0, 0, 0);
        else if (align & Qt::AlignRight)
            text.adjust(0, 0, -indent, 0);
    } else if (label.indent() > 0) {
        text.adjust(align & Qt::AlignLeft ? label.indent() : 0, 0,
                    align & Qt::AlignRight ? -label.indent() : 0, 0);
    }
    setPageFont(painter, pictureFont(label.font()));
    painter.setPen(foreground(label));
    painter.drawText(text, static_cast<int>(align), label.text());
}

// A line control: a plain horizontal or vertical line filling its place.
void paintLine(QPainter &painter, const QFrame &line, const QRectF &box) {
    painter.fillRect(box, foreground(line));
}

} // namespace

QFont pictureFont(const QFont &font) {
    // The face the screen found, by name: an SVG names the font its text
    // was measured with, not the first wish of the program's list.
    const QFontInfo found(font);
    QFont sized(font);
    sized.setFamilies({found.family()});
    sized.setPixelSize(found.pixelSize());
    return sized;
}

void paintControl(QPainter &painter, const QWidget &control, const QPointF &at) {
    if (control.isHidden())
        return;
    const QRectF box(at, QSizeF(control.size()));
    painter.save();
    if (const auto *label = qobject_cast<const QLabel *>(&control)) {
        paintLabel(painter, *label, box);
    } else if (const auto *frame = qobject_cast<const QFrame *>(&control)) {
        if (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine)
            paintLine(painter, *frame, box);
    }
    painter.restore();
}
