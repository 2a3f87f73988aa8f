#include "ui/DrawingSurface.h"

#include "model/placement/LessonArrangement.h"
#include "ui/DisplayScale.h"
#include "ui/Layout.h"
#include "ui/PainterCanvas.h"
#include "ui/PictureRole.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <numbers>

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
    m_owner->updateDrawingArea(bounds());
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    m_owner->updateDrawingArea(bounds());
}

void OverlayLine::setVisible(bool visible) {
    m_visible = visible;
    m_owner->updateDrawingArea(bounds());
}

QRectF OverlayLine::bounds() const {
    return QRectF(QPointF(m_x1, m_y1), QPointF(m_x2, m_y2))
        .normalized()
        .adjusted(-m_width, -m_width, m_width, m_width);
}

OverlayShape::OverlayShape(DrawingSurface *owner, double left, double top, double width,
                           double height, QColor colour)
    : m_owner(owner), m_left(left), m_top(top), m_width(width), m_height(height), m_colour(colour) {
}

void OverlayShape::setLeft(double v) {
    m_owner->updateDrawingArea(bounds());
    m_left = v;
    m_owner->updateDrawingArea(bounds());
}

void OverlayShape::setTop(double v) {
    m_owner->updateDrawingArea(bounds());
    m_top = v;
    m_owner->updateDrawingArea(bounds());
}

void OverlayShape::centreOn(double x, double y) {
    setLeft(x - m_width / 2);
    setTop(y - m_height / 2);
}

void OverlayShape::setVisible(bool visible) {
    m_visible = visible;
    m_owner->updateDrawingArea(bounds());
}

QRectF OverlayShape::bounds() const {
    return QRectF(m_left, m_top, m_width, m_height).adjusted(-1, -1, 1, 1);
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

// What a primitive may cover, in drawing pixels: its points, and around them
// half its one-pixel pen with the square cap and a pixel for rounding. A
// circle covers its outline only, taken as sixteen arcs, not its inside.
// Each part is handed to `take`; nothing is kept, as this runs for every
// primitive of a tick.
template <typename Take> void forEachPart(const DrawOp &op, Take take) {
    const auto around = [&take](QPointF a, QPointF b) {
        take(QRectF(a, b).normalized().adjusted(-2, -2, 2, 2));
    };
    switch (op.kind) {
    case DrawOp::Line: {
        // A slanting line is taken piece by piece: the box of the whole
        // would hold a triangle of untouched pixels either side of it.
        const QPointF a(op.x1, op.y1), b(op.x2, op.y2);
        const double across = std::min(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
        const int pieces = std::clamp(int(std::ceil(across / 8)), 1, 64);
        for (int i = 0; i < pieces; ++i)
            around(a + (b - a) * (double(i) / pieces), a + (b - a) * (double(i + 1) / pieces));
        break;
    }
    case DrawOp::Circle: {
        constexpr int arcs = 16;
        const QPointF centre(op.x1, op.y1);
        const auto at = [&](int i) {
            const double a = 2 * std::numbers::pi * i / arcs;
            return centre + op.x2 * QPointF(std::cos(a), std::sin(a));
        };
        // An arc of a sixteenth lies within the box of its ends, widened by
        // its sagitta (under 2 % of the radius).
        const double sagitta = op.x2 * (1 - std::cos(std::numbers::pi / arcs));
        for (int i = 0; i < arcs; ++i)
            take(QRectF(at(i), at(i + 1))
                     .normalized()
                     .adjusted(-2 - sagitta, -2 - sagitta, 2 + sagitta, 2 + sagitta));
        break;
    }
    case DrawOp::Point:
    case DrawOp::Clear:
        around(QPointF(op.x1, op.y1), QPointF(op.x1, op.y1));
        break;
    }
}

// A painter on an image paints in the image's logical pixels: Qt scales by
// the image's pixel ratio only when it is above one, and a drawing shown
// smaller than laid out has a ratio below one.
void scaleToImage(QPainter &painter, const QImage &image) {
    const qreal applied = painter.deviceTransform().m11();
    const qreal wanted = image.devicePixelRatio();
    if (!qFuzzyCompare(applied, wanted))
        painter.scale(wanted / applied, wanted / applied);
}

} // namespace

DrawingSurface::DrawingSurface(QWidget *parent, double layoutWidth, double layoutHeight)
    : QWidget(parent), m_layoutWidth(layoutWidth), m_layoutHeight(layoutHeight),
      m_innerWidth(qRound(toDrawingPixels(layoutWidth)) - 2 * borderWidth),
      m_innerHeight(qRound(toDrawingPixels(layoutHeight)) - 2 * borderWidth) {
    readAsPicture(QStringLiteral("DrawingSurface"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_image = newImage(imageRatio());
}

QSize DrawingSurface::sizeHint() const {
    return {toPixels(m_layoutWidth), toPixels(m_layoutHeight)};
}

QSize DrawingSurface::minimumSizeHint() const {
    const QSize laidOut = sizeHint();
    return {qCeil(laidOut.width() * leastZoom), qCeil(laidOut.height() * leastZoom)};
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

QRect DrawingSurface::drawnRect() const {
    return {m_origin, outerSize().toSize()};
}

void DrawingSurface::setZoom(double zoom) {
    m_zoom = zoom;
    placeChildren();
    update();
}

void DrawingSurface::setZoomFollowsSize(bool follows) {
    m_zoomFollowsSize = follows;
    fitToSize();
}

void DrawingSurface::layOutAgain() {
    fitToSize();
    placeChildren();
    update();
}

void DrawingSurface::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    fitToSize();
}

void DrawingSurface::fitToSize() {
    if (!m_zoomFollowsSize)
        return;
    // At the laid-out size exactly 1, whatever the rounding of that size.
    const QSize laidOut = sizeHint();
    const double zoom =
        std::min(double(width()) / laidOut.width(), double(height()) / laidOut.height());
    const QSizeF drawn = QSizeF(m_innerWidth + 2 * borderWidth, m_innerHeight + 2 * borderWidth) *
                         displayScale() * zoom;
    // On whole pixels, so that the picture is copied pixel for pixel.
    const QPoint origin(std::max(0, qRound((width() - drawn.width()) / 2)),
                        std::max(0, qRound((height() - drawn.height()) / 2)));
    if (zoom == m_zoom && origin == m_origin)
        return;
    m_zoom = zoom;
    m_origin = origin;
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
        placed.child->setGeometry(m_origin.x() + qRound(r.left() * s) + border,
                                  m_origin.y() + qRound(r.top() * s) + border,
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
    finishPainting();
    return m_image;
}

void DrawingSurface::finishPainting() const {
    m_imagePainter.reset();
}

void DrawingSurface::ensureImageRatio() const {
    const qreal ratio = imageRatio();
    if (qFuzzyCompare(m_image.devicePixelRatio(), ratio))
        return;
    // Painted again at the new resolution, not enlarged.
    finishPainting();
    m_image = newImage(ratio);
    QPainter painter(&m_image);
    scaleToImage(painter, m_image);
    PainterCanvas canvas(painter, QRectF(0, 0, m_innerWidth, m_innerHeight));
    for (const DrawOp &op : m_ops)
        replayOne(canvas, op);
}

void DrawingSurface::paint(const DrawOp &op) {
    ensureImageRatio();
    // One painter for the primitives of a tick, not one each: it is
    // finished before the image is shown or read.
    if (!m_imagePainter) {
        m_imagePainter = std::make_unique<QPainter>(&m_image);
        scaleToImage(*m_imagePainter, m_image);
    }
    PainterCanvas canvas(*m_imagePainter, QRectF(0, 0, m_innerWidth, m_innerHeight));
    replayOne(canvas, op);
    m_ops.push_back(op);
    forEachPart(op, [this](const QRectF &part) { updateDrawingArea(part); });
}

void DrawingSurface::updateDrawingArea(const QRectF &area) {
    // Only the part of the widget that shows the area is painted again: a
    // tick changes a few pixels of a large picture.
    const double s = shownScale();
    const QRectF shown(QPointF(area.left() + borderWidth, area.top() + borderWidth) * s +
                           QPointF(m_origin),
                       area.size() * s);
    const QRect part = shown.toAlignedRect().adjusted(-1, -1, 1, 1);
    // A part that overlaps or touches the last one, with little left over,
    // joins it: the chords of a section come as a stack of thin lines.
    if (m_lastChanged.contains(part))
        return;
    const auto pixels = [](const QRect &r) { return qint64(r.width()) * r.height(); };
    if (!m_lastChanged.isEmpty()) {
        const QRect joined = m_lastChanged | part;
        if (pixels(joined) <= pixels(m_lastChanged) + 2 * pixels(part)) {
            m_lastChanged = joined;
            update(joined);
            return;
        }
    }
    m_lastChanged = part;
    update(part);
}

void DrawingSurface::replay(Canvas &canvas) const {
    canvas.clear();
    for (const DrawOp &op : m_ops)
        replayOne(canvas, op);
}

void DrawingSurface::clear() {
    if (m_tap)
        m_tap->clear();
    ensureImageRatio();
    finishPainting();
    // Outside what its primitives cover the picture is white already: a
    // drawing of a few primitives is wiped where they lie, and only there
    // painted again; a larger one is wiped whole.
    constexpr std::size_t wipedPieceByPiece = 512;
    if (m_ops.size() <= wipedPieceByPiece) {
        const qreal ratio = m_image.devicePixelRatio();
        const QRect whole = m_image.rect();
        for (const DrawOp &op : m_ops)
            forEachPart(op, [&](const QRectF &part) {
                const QRect pixels =
                    QRectF(part.topLeft() * ratio, part.size() * ratio).toAlignedRect() & whole;
                for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
                    QRgb *row = reinterpret_cast<QRgb *>(m_image.scanLine(y));
                    std::fill(row + pixels.left(), row + pixels.right() + 1, qRgb(255, 255, 255));
                }
                updateDrawingArea(part);
            });
    } else {
        m_image.fill(Qt::white);
        update();
    }
    m_ops.clear();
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
    forgetLayoutPlace(child);
    // A child placed again keeps one place, the last.
    const auto known = std::find_if(m_children.begin(), m_children.end(),
                                    [child](const PlacedChild &p) { return p.child == child; });
    if (known != m_children.end())
        known->place = QRectF(x, y, width, height);
    else
        m_children.push_back({child, QRectF(x, y, width, height)});
    placeChildren();
}

void DrawingSurface::paintEvent(QPaintEvent *event) {
    m_lastChanged = QRect();
    ensureImageRatio();
    finishPainting();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Around a drawing narrower or lower than the widget, the window's ground.
    const QRegion around = event->region() - QRegion(drawnRect());
    for (const QRect &rect : around)
        painter.fillRect(rect, palette().color(QPalette::Window));
    // Everything in drawing pixels, at the display scale and the zoom.
    painter.translate(m_origin);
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
    blitPicture(painter, event->region());
    painter.setClipRect(0, 0, m_innerWidth, m_innerHeight);
    paintOverlays(painter);
}

void DrawingSurface::blitPicture(QPainter &painter, const QRegion &region) const {
    // The image already holds a pixel for every pixel of the screen: it is
    // copied as it is, on whole device pixels, rather than through the
    // painter's scaling, which would resample it at every paint. Each
    // rectangle of what has changed is copied on its own: a region of many
    // would be copied span by span.
    const QTransform drawing = painter.worldTransform();
    const qreal dpr = devicePixelRatioF();
    const QPointF origin = drawing.map(QPointF(0, 0)) * dpr;
    // The same pixels, not copied, at the widget's own device pixel ratio.
    QImage shown(m_image.constBits(), m_image.width(), m_image.height(), m_image.bytesPerLine(),
                 m_image.format());
    shown.setDevicePixelRatio(dpr);
    painter.resetTransform();
    const QPointF at = QPointF(qRound(origin.x()), qRound(origin.y())) / dpr;
    for (const QRect &rect : region) {
        painter.setClipRect(rect);
        painter.drawImage(at, shown);
    }
    painter.setClipping(false);
    painter.setWorldTransform(drawing);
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
