#include "panel/PanelPictures.h"

#include "ui/DisplayScale.h"
#include "ui/Layout.h"

#include <QDrag>
#include <QLinearGradient>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <cmath>

namespace {

// A dimension arrow between two points, with a head at each end.
void dimensionArrow(QPainter &p, QPointF from, QPointF to) {
    p.drawLine(from, to);
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    if (length == 0)
        return;
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    const double head = 5, halfWidth = 2.5;
    for (const auto &[tip, back] : {std::pair{to, -u}, std::pair{from, u}}) {
        const QPointF base = tip + back * head;
        p.drawPolygon(QPolygonF{tip, base + n * halfWidth, base - n * halfWidth});
    }
}

void dottedGuide(QPainter &p, QPointF from, QPointF to) {
    p.save();
    p.setPen(QPen(QColor(90, 90, 90), 1, Qt::DotLine));
    p.drawLine(from, to);
    p.restore();
}

} // namespace

FramedPicture::FramedPicture(QWidget *parent) : QFrame(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLayoutLineWidth(this, 1);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

void FramedPicture::beginPicture(QPainter &p) const {
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(contentsRect());
    p.translate(contentsRect().topLeft());
    p.scale(displayScale(), displayScale());
}

void ExplanationPicture::paintEvent(QPaintEvent *event) {
    QFrame::paintEvent(event);
    QPainter p(this);
    beginPicture(p);

    // The scene from the side, in pixels of the 343 x 215 picture.
    const double axisX = 130, apexY = 18, baseY = 180, halfBase = 90;
    const double cylAxisY = 118, cylHalf = 18, bandLeft = 8, bandRight = 250;

    const QPolygonF cone{{axisX, apexY}, {axisX + halfBase, baseY}, {axisX - halfBase, baseY}};
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QColor(255, 230, 40));
    p.drawPolygon(cone);

    QLinearGradient band(0, cylAxisY - cylHalf, 0, cylAxisY + cylHalf);
    band.setColorAt(0, QColor(120, 150, 120));
    band.setColorAt(0.35, QColor(190, 205, 180));
    band.setColorAt(1, QColor(105, 130, 105));
    p.setPen(QPen(QColor(60, 80, 60), 1));
    p.setBrush(band);
    p.drawRect(QRectF(bandLeft, cylAxisY - cylHalf, bandRight - bandLeft, 2 * cylHalf));

    p.setPen(QPen(QColor(40, 40, 40), 1, Qt::DashDotLine));
    p.drawLine(QPointF(bandLeft - 4, cylAxisY), QPointF(bandRight + 30, cylAxisY));
    p.drawLine(QPointF(axisX, apexY - 8), QPointF(axisX, baseY + 16));

    const double heightX = 22, cylHeightX = 278, radiusX = 240, baseArrowY = 193;
    dottedGuide(p, {axisX, apexY}, {heightX - 6, apexY});
    dottedGuide(p, {axisX - halfBase, baseY}, {heightX - 6, baseY});
    dottedGuide(p, {axisX + halfBase, baseY}, {cylHeightX + 6, baseY});
    dottedGuide(p, {axisX + halfBase, baseY}, {axisX + halfBase, baseArrowY + 5});

    p.setPen(QPen(QColor(0, 0, 160), 1.2));
    p.setBrush(QColor(0, 0, 160));
    dimensionArrow(p, {heightX, baseY}, {heightX, apexY});
    dimensionArrow(p, {cylHeightX, baseY}, {cylHeightX, cylAxisY});
    dimensionArrow(p, {radiusX, cylAxisY}, {radiusX, cylAxisY - cylHalf});
    dimensionArrow(p, {axisX, baseArrowY}, {axisX + halfBase, baseArrowY});

    p.setFont(proportionalFont(9, true));
    p.setPen(QColor(0, 0, 160));
    const QStringList texts = captions();
    p.drawText(QPointF(heightX + 6, 50), texts[0]);
    p.drawText(QPointF(cylHeightX - 64, 166), texts[1]);
    p.drawText(QPointF(bandRight - 44, cylAxisY - cylHalf - 7), texts[2]);
    p.drawText(QPointF(axisX + 14, baseArrowY + 16), texts[3]);
}

QStringList ExplanationPicture::captions() const {
    return {tr("円錐の高さ"), tr("円柱の高さ"), tr("円柱の太さ"), tr("円錐の底辺")};
}

void PiercedConePicture::paintEvent(QPaintEvent *event) {
    QFrame::paintEvent(event);
    QPainter p(this);
    beginPicture(p);

    // A cone seen a little from above, in pixels of the 295 x 183 picture.
    const double axisX = 148, apexY = 14, baseY = 150, halfBase = 92, baseTilt = 18;
    QPainterPath cone;
    cone.moveTo(axisX, apexY);
    cone.lineTo(axisX + halfBase, baseY);
    cone.arcTo(QRectF(axisX - halfBase, baseY - baseTilt, 2 * halfBase, 2 * baseTilt), 0, -180);
    cone.closeSubpath();
    QLinearGradient skin(axisX - halfBase, 0, axisX + halfBase, 0);
    skin.setColorAt(0, QColor(255, 150, 190));
    skin.setColorAt(0.4, QColor(255, 215, 230));
    skin.setColorAt(1, QColor(215, 90, 140));
    p.setPen(QPen(QColor(160, 60, 100), 1.2));
    p.setBrush(skin);
    p.drawPath(cone);

    // The cylinder runs through the cone. Seen from the front, its surface
    // meets the cone a little inside the cone's outline: at height y the
    // cylinder's front lies at depth sqrt(r^2 - (y - axis)^2), where the cone's
    // surface is sqrt(R(y)^2 - depth^2) off its axis.
    const double cylY = 98, cylHalf = 24, cylLeft = 22, cylRight = 272, endTilt = 8;
    // The hidden part reaches a step beyond the band, so that it also hides
    // the band's edge lines inside the cone.
    QPolygonF left, right, hiddenLeft, hiddenRight;
    const int steps = 24;
    for (int i = -1; i <= steps + 1; ++i) {
        const double y = cylY - cylHalf + 2 * cylHalf * i / steps;
        const double coneHalf = halfBase * (y - apexY) / (baseY - apexY);
        const double depth2 = cylHalf * cylHalf - (y - cylY) * (y - cylY);
        const double x = std::sqrt(std::max(0.0, coneHalf * coneHalf - depth2));
        hiddenLeft << QPointF(axisX - x, y);
        hiddenRight.prepend(QPointF(axisX + x, y));
        if (i >= 0 && i <= steps) {
            left << QPointF(axisX - x, y);
            right << QPointF(axisX + x, y);
        }
    }
    QPainterPath inside;
    inside.addPolygon(hiddenLeft + hiddenRight);
    inside.closeSubpath();
    QPainterPath picture;
    picture.addRect(QRectF(0, 0, 295, 183));

    QLinearGradient green(0, cylY - cylHalf, 0, cylY + cylHalf);
    green.setColorAt(0, QColor(40, 150, 40));
    green.setColorAt(0.3, QColor(150, 230, 140));
    green.setColorAt(1, QColor(20, 100, 30));
    p.save();
    p.setClipPath(picture.subtracted(inside), Qt::IntersectClip);
    p.setPen(QPen(QColor(20, 90, 20), 1.2));
    p.setBrush(green);
    p.drawRect(QRectF(cylLeft, cylY - cylHalf, cylRight - cylLeft, 2 * cylHalf));
    p.restore();
    p.setPen(QPen(QColor(20, 90, 20), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(left);
    p.drawPolyline(right);

    // The front face of the cylinder, towards the viewer.
    p.setPen(QPen(QColor(20, 90, 20), 1.2));
    p.setBrush(QColor(170, 240, 160));
    p.drawEllipse(QRectF(cylLeft - endTilt, cylY - cylHalf, 2 * endTilt, 2 * cylHalf));
}

KnobPicture::KnobPicture(QWidget *parent, const QString &tag) : QWidget(parent), m_tag(tag) {}

void KnobPicture::setColour(const QColor &colour) {
    m_colour = colour;
    update();
}

void KnobPicture::paintEvent(QPaintEvent *) {
    // Painted here rather than from the palette, so that a disabled knob
    // shows its colour too.
    QPainter p(this);
    p.fillRect(rect(), QColor(64, 64, 64));
    p.fillRect(rect().adjusted(1, 1, -1, -1), m_colour);
}

void KnobPicture::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The knob stays where it is; its image follows the pointer until the
    // panel takes the drop.
    auto *payload = new QMimeData;
    payload->setData(knobMimeType, m_tag.toUtf8());
    auto *drag = new QDrag(this);
    drag->setMimeData(payload);
    drag->setPixmap(grab());
    drag->setHotSpot(event->position().toPoint());
    drag->exec(Qt::MoveAction);
}
