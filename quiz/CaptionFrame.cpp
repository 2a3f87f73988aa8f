/*
 * Draws a captioned etched frame and keeps the accessible name equal to the caption, both at
 * construction and in setCaption().
 */
#include "quiz/CaptionFrame.h"

#include "ui/Layout.h"

#include <QPainter>

CaptionFrame::CaptionFrame(QWidget *parent, const QString &caption, const QColor &colour,
                           double left, double top, double width, double height)
    : QWidget(parent), m_caption(caption), m_colour(colour) {
    setAccessibleName(caption);
    placeControl(this, left, top, width, height);
}

void CaptionFrame::setCaption(const QString &caption) {
    m_caption = caption;
    setAccessibleName(caption);
    update();
}

void CaptionFrame::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int edge = metrics.height() / 2;
    // Half a text height down puts the top edge behind the caption's middle: a height of 16 gives
    // 8.
    const QRect outer = rect().adjusted(0, edge, -1, -1);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(outer.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    // One pixel right and down of the dark rectangle: in a frame 100 wide, dark sides fall at 0
    // and 98, light ones at 1 and 99.
    painter.drawRect(outer.adjusted(1, 1, 0, 0));
    if (m_caption.isEmpty())
        return;
    const QRect captionRect(6, 0, metrics.horizontalAdvance(m_caption) + 4, metrics.height());
    // Erases the edge behind the text.
    painter.fillRect(captionRect, palette().color(QPalette::Window));
    painter.setPen(m_colour);
    painter.drawText(captionRect, Qt::AlignCenter, m_caption);
}
