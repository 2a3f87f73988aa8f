#include "ui/DrawingSurface.h"

#include "ui/DisplayScale.h"
#include "ui/Layout.h"
#include "ui/PainterCanvas.h"
#include "ui/PictureRole.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

OverlayLine::OverlayLine(DrawingSurface *owner, QColor colour, int width, bool dotted)
    : m_owner(owner), m_colour(colour), m_width(width), m_dotted(dotted) {}

void OverlayLine::setX1(double v) {
    setPoints(v, m_y1, m_x2, m_y2);
}
void OverlayLine::setY1(double v) {
    setPoints(m_x1, v, m_x2, m_y2);
}
void OverlayLine::setX2(double v) {
    setPoints(m_x1, m_y1, v, m_y2);
}
void OverlayLine::setY2(double v) {
    setPoints(m_x1, m_y1, m_x2, v);
}

void OverlayLine::setPoints(double x1, double y1, double x2, double y2) {
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    m_owner->update();
}

void OverlayLine::setVisible(bool visible) {
    m_visible = visible;
    m_owner->update();
}

OverlayShape::OverlayShape(DrawingSurface *owner, double left, double top, double width,
                           double height, QColor colour)
    : m_owner(owner), m_left(left), m_top(top), m_width(width), m_height(height), m_colour(colour) {
}

void OverlayShape::setLeft(double v) {
    m_left = v;
    m_owner->update();
}

void OverlayShape::setTop(double v) {
    m_top = v;
    m_owner->update();
}

void OverlayShape::centreOn(double x, double y) {
    setLeft(x - m_width / 2);
    setTop(y - m_height / 2);
}

void OverlayShape::setVisible(bool visible) {
    m_visible = visible;
    m_owner->update();
}

namespace {

void replayOne(Canvas &canvas, const DrawOp &op) {
    switch (op.kind) {
    case DrawOp::Line:
        canvas.line(op.x1, op.y1, op.x2, op.y2, op.colour);
        break;
    case DrawOp::Circle:
        canvas.circle(op.x1, op.y1, op.x2, op.colour);
        break;
    case DrawOp::Point:
        canvas.point(op.x1, op.y1, op.colour);
        break;
    case DrawOp::Clear:
        canvas.clear();
        break;
    }
}

} // namespace

DrawingSurface::DrawingSurface(QWidget *parent, double layoutWidth, double layoutHeight)
    : QWidget(parent), m_innerWidth(qRound(toDrawingPixels(layoutWidth)) - 2 * borderWidth),
      m_innerHeight(qRound(toDrawingPixels(layoutHeight)) - 2 * borderWidth) {
    readAsPicture(QStringLiteral("DrawingSurface"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_image = newImage(imageRatio());
}

qreal DrawingSurface::imageRatio() const {
    return devicePixelRatioF() * shownScale();
}

double DrawingSurface::shownScale() const {
    return displayScale() * m_zoom;
}

QSizeF DrawingSurface::outerSize() const {
    return QSizeF(m_innerWidth + 2 * borderWidth, m_innerHeight + 2 * borderWidth) * shownScale();
}

void DrawingSurface::setZoom(double zoom) {
    m_zoom = zoom;
    placeChildren();
    update();
}

void DrawingSurface::placeChildren() {
    const double s = shownScale();
    const int border = qRound(borderWidth * s);
    for (const PlacedChild &placed : m_children) {
        if (!placed.child)
            continue;
        const QRectF &r = placed.place;
        placed.child->setGeometry(qRound(r.left() * s) + border, qRound(r.top() * s) + border,
                                  qRound(r.width() * s), qRound(r.height() * s));
        if (hasLayoutFont(placed.child)) {
            QFont font = scaledLayoutFont(placed.child);
            font.setPointSizeF(font.pointSizeF() * m_zoom);
            placed.child->setFont(font);
        }
    }
}

QImage DrawingSurface::newImage(qreal ratio) const {
    QImage image(QSize(qRound(m_innerWidth * ratio), qRound(m_innerHeight * ratio)),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

const QImage &DrawingSurface::picture() const {
    ensureImageRatio();
    return m_image;
}

void DrawingSurface::ensureImageRatio() const {
    const qreal ratio = imageRatio();
    if (qFuzzyCompare(m_image.devicePixelRatio(), ratio))
        return;
    // Painted again at the new resolution, not enlarged.
    m_image = newImage(ratio);
    QPainter painter(&m_image);
    PainterCanvas canvas(painter, QRectF(0, 0, m_innerWidth, m_innerHeight));
    for (const DrawOp &op : m_ops)
        replayOne(canvas, op);
}

void DrawingSurface::paint(const DrawOp &op) {
    ensureImageRatio();
    {
        QPainter painter(&m_image);
        PainterCanvas canvas(painter, QRectF(0, 0, m_innerWidth, m_innerHeight));
        replayOne(canvas, op);
    }
    m_ops.push_back(op);
    update();
}

void DrawingSurface::replay(Canvas &canvas) const {
    canvas.clear();
    for (const DrawOp &op : m_ops)
        replayOne(canvas, op);
}

void DrawingSurface::clear() {
    if (m_tap)
        m_tap->clear();
    m_ops.clear();
    ensureImageRatio();
    m_image.fill(Qt::white);
    update();
}

void DrawingSurface::line(double x1, double y1, double x2, double y2, PaletteColour colour) {
    if (m_tap)
        m_tap->line(x1, y1, x2, y2, colour);
    paint({DrawOp::Line, x1, y1, x2, y2, colour});
}

void DrawingSurface::circle(double x, double y, double radius, PaletteColour colour) {
    if (m_tap)
        m_tap->circle(x, y, radius, colour);
    paint({DrawOp::Circle, x, y, radius, 0, colour});
}

void DrawingSurface::point(double x, double y, PaletteColour colour) {
    if (m_tap)
        m_tap->point(x, y, colour);
    paint({DrawOp::Point, x, y, 0, 0, colour});
}

OverlayLine *DrawingSurface::addLine(QColor colour, int width, bool dotted) {
    m_lines.push_back(std::unique_ptr<OverlayLine>(new OverlayLine(this, colour, width, dotted)));
    return m_lines.back().get();
}

OverlayShape *DrawingSurface::addShape(double left, double top, double width, double height,
                                       QColor colour) {
    m_shapes.push_back(
        std::unique_ptr<OverlayShape>(new OverlayShape(this, left, top, width, height, colour)));
    return m_shapes.back().get();
}

void DrawingSurface::placeChild(QWidget *child, double x, double y, double width, double height) {
    placeInDrawing(child, x, y, width, height, borderWidth);
    // A child placed again keeps one place, the last.
    const auto known = std::find_if(m_children.begin(), m_children.end(),
                                    [child](const PlacedChild &p) { return p.child == child; });
    if (known != m_children.end())
        known->place = QRectF(x, y, width, height);
    else
        m_children.push_back({child, QRectF(x, y, width, height)});
    if (m_zoom != 1)
        placeChildren();
}

void DrawingSurface::paintEvent(QPaintEvent *) {
    ensureImageRatio();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Everything in drawing pixels, at the display scale and the zoom.
    painter.scale(shownScale(), shownScale());
    // Sunken border: dark grey and black above and left, light grey and white
    // below and right, whatever the style would draw.
    const int w = m_innerWidth + 2 * borderWidth, h = m_innerHeight + 2 * borderWidth;
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(0, 0, w - 1, 0);
    painter.drawLine(0, 0, 0, h - 1);
    painter.setPen(QColor(255, 255, 255));
    painter.drawLine(0, h - 1, w - 1, h - 1);
    painter.drawLine(w - 1, 0, w - 1, h - 1);
    painter.setPen(QColor(64, 64, 64));
    painter.drawLine(1, 1, w - 2, 1);
    painter.drawLine(1, 1, 1, h - 2);
    painter.setPen(QColor(212, 208, 200));
    painter.drawLine(1, h - 2, w - 2, h - 2);
    painter.drawLine(w - 2, 1, w - 2, h - 2);

    painter.translate(borderWidth, borderWidth);
    painter.setClipRect(0, 0, m_innerWidth, m_innerHeight);
    painter.drawImage(QPointF(0, 0), m_image);
    paintOverlays(painter);
}

void DrawingSurface::paintOverlays(QPainter &painter) const {
    painter.save();
    for (const auto &line : m_lines) {
        if (!line->isVisible())
            continue;
        QPen pen(line->colour());
        pen.setWidth(line->width());
        pen.setStyle(line->dotted() ? Qt::DotLine : Qt::SolidLine);
        painter.setPen(pen);
        painter.drawLine(QPointF(line->x1(), line->y1()), QPointF(line->x2(), line->y2()));
    }
    for (const auto &shape : m_shapes) {
        if (!shape->isVisible())
            continue;
        painter.setPen(shape->colour());
        painter.setBrush(shape->colour());
        painter.drawEllipse(QRectF(shape->left(), shape->top(), shape->width(), shape->height()));
    }
    painter.restore();
}

void DrawingSurface::mousePressEvent(QMouseEvent *event) {
    // A press on a label lying on the surface is the label's, not the surface's.
    m_pressed = event->button() == Qt::LeftButton && !childAt(event->position().toPoint());
}

void DrawingSurface::mouseReleaseEvent(QMouseEvent *event) {
    if (m_pressed && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint()))
        emit clicked();
    m_pressed = false;
}
