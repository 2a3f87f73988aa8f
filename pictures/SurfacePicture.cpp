/*
 * Repaints a drawing surface into a target rectangle by replaying its primitives instead of
 * copying its screen image. bounds() joins the inner area with the extras that are not hidden,
 * drawingPlace() gives labels and extras their place in those coordinates, and paintPicture() maps
 * the joined area onto the target. The surface's own content is painted first, clipped to the
 * inner area, and the extras follow without that clip.
 */
#include "pictures/SurfacePicture.h"

#include "pictures/ControlPainting.h"
#include "ui/DisplayScale.h"
#include "ui/DrawingSurface.h"
#include "ui/PainterCanvas.h"

#include <QLabel>

namespace {

// The surface's primitives onto a picture: as on the surface's own image,
// except that the clear only paints white, which every device can do.
class PictureCanvas : public Canvas {
public:
    PictureCanvas(QPainter &painter, const QRectF &area)
        : m_painter(painter), m_area(area), m_lines(painter, area) {}
    void clear() override { m_painter.fillRect(m_area, Qt::white); }
    void line(double x1, double y1, double x2, double y2, PaletteColour colour) override {
        m_lines.line(x1, y1, x2, y2, colour);
    }
    void circle(double x, double y, double radius, PaletteColour colour) override {
        m_lines.circle(x, y, radius, colour);
    }
    void point(double x, double y, PaletteColour colour) override { m_lines.point(x, y, colour); }

private:
    QPainter &m_painter;
    QRectF m_area;
    PainterCanvas m_lines;
};

} // namespace

SurfacePicture::SurfacePicture(const DrawingSurface &surface, std::function<QString()> title,
                               std::vector<const QWidget *> extras)
    : m_surface(surface), m_title(std::move(title)), m_extras(std::move(extras)) {}

QRectF SurfacePicture::innerArea() const {
    return QRectF(0, 0, m_surface.innerWidth() * displayScale(),
                  m_surface.innerHeight() * displayScale());
}

QPointF SurfacePicture::drawingPlace(const QWidget &control) const {
    // Drawing coordinates start inside the surface's border.
    const int border = qRound(DrawingSurface::borderWidth * displayScale());
    // Both places go through the window because an extra need not be a child of the surface, and
    // mapTo() needs a common ancestor.
    const QPoint origin = m_surface.mapTo(m_surface.window(), QPoint(border, border));
    return QPointF(control.mapTo(m_surface.window(), QPoint(0, 0)) - origin);
}

QRectF SurfacePicture::bounds() const {
    QRectF area = innerArea();
    for (const QWidget *extra : m_extras)
        if (!extra->isHidden())
            area |= QRectF(drawingPlace(*extra), QSizeF(extra->size()));
    return area;
}

void SurfacePicture::paintPicture(QPainter &painter, const QRectF &target) const {
    const QRectF area = bounds();
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / area.width(), target.height() / area.height());
    // The last transform applies first: a point loses the area's corner, is scaled, then moves to
    // the target. With an area from x = -100, 500 wide, and a target 1000 wide at 50, x = 0 lands
    // at 50 + 100 * 2 = 250.
    painter.translate(-area.topLeft());
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(area, Qt::white);

    painter.save();
    painter.setClipRect(innerArea());
    painter.save();
    // Only the primitives and overlays use unscaled units; the labels are placed in scaled pixels,
    // so this scale is undone before they are painted.
    painter.scale(displayScale(), displayScale());
    PictureCanvas canvas(painter, QRectF(0, 0, m_surface.innerWidth(), m_surface.innerHeight()));
    m_surface.replay(canvas);
    m_surface.paintOverlays(painter);
    painter.restore();
    for (const QLabel *label : m_surface.findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        paintControl(painter, *label, drawingPlace(*label));
    painter.restore();

    for (const QWidget *extra : m_extras)
        paintControl(painter, *extra, drawingPlace(*extra));
    painter.restore();
}
