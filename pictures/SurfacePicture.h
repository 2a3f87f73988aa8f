#pragma once

#include "ui/PictureSource.h"

#include <functional>
#include <vector>

class DrawingSurface;
class QWidget;

// The picture of a drawing surface, without its border: the drawing painted
// again from the primitives drawn since its last clear, the line controls and
// shapes over it and the labels on it. `extras` are further controls of the
// surface's window (the graph's legend), painted where they stand beside the
// surface, the picture grown to take them in; they live as long as the
// surface. The picture's coordinates are the surface's pixels at the display
// scale, in which the drawing is painted at that scale. `title` gives the
// view's name in the interface's language.
class SurfacePicture : public PictureSource {
public:
    SurfacePicture(const DrawingSurface &surface, std::function<QString()> title,
                   std::vector<const QWidget *> extras = {});

    QString pictureTitle() const override { return m_title(); }
    QSizeF pictureSize() const override { return bounds().size(); }
    void paintPicture(QPainter &painter, const QRectF &target) const override;
    bool paintsVectors() const override { return true; }

private:
    // The inner area and the extras, in the picture's coordinates.
    QRectF bounds() const;
    QRectF innerArea() const;
    QPointF drawingPlace(const QWidget &control) const;

    const DrawingSurface &m_surface;
    std::function<QString()> m_title;
    std::vector<const QWidget *> m_extras;
};
