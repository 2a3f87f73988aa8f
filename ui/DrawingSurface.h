#pragma once

#include "ui/Canvas.h"

#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

class DrawingSurface;

// A line control lying over a drawing surface (pixels of the surface's inner
// area). It is moved, not drawn: the surface paints it over its picture.
class OverlayLine {
public:
    double x1() const { return m_x1; }
    double y1() const { return m_y1; }
    double x2() const { return m_x2; }
    double y2() const { return m_y2; }
    void setX1(double v);
    void setY1(double v);
    void setX2(double v);
    void setY2(double v);
    void setPoints(double x1, double y1, double x2, double y2);
    QColor colour() const { return m_colour; }
    int width() const { return m_width; }
    bool dotted() const { return m_dotted; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);

private:
    friend class DrawingSurface;
    // What the line covers, in pixels of the inner area.
    QRectF bounds() const;
    OverlayLine(DrawingSurface *owner, QColor colour, int width, bool dotted);
    DrawingSurface *m_owner;
    double m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    QColor m_colour;
    int m_width;
    bool m_dotted;
    bool m_visible = true;
};

// A filled circle shape over a drawing surface, placed by its left and top
// edges in pixels of the surface's inner area.
class OverlayShape {
public:
    double left() const { return m_left; }
    double top() const { return m_top; }
    double width() const { return m_width; }
    double height() const { return m_height; }
    void setLeft(double v);
    void setTop(double v);
    // Centre the shape on (x, y): left and top less half its width and height.
    void centreOn(double x, double y);
    QColor colour() const { return m_colour; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);

private:
    friend class DrawingSurface;
    // What the shape covers, in pixels of the inner area.
    QRectF bounds() const;
    OverlayShape(DrawingSurface *owner, double left, double top, double width, double height,
                 QColor colour);
    DrawingSurface *m_owner;
    double m_left, m_top, m_width, m_height;
    QColor m_colour;
    bool m_visible = true;
};

// One primitive of a drawing as it was asked for. A surface's list starts
// after its last clear and so never holds a Clear; a record of everything a
// canvas was asked for does.
struct DrawOp {
    enum Kind { Line, Circle, Point, Clear } kind;
    double x1, y1, x2, y2; // a circle: centre (x1, y1), radius x2
    PaletteColour colour;
    bool operator==(const DrawOp &) const = default;
};

// A drawing surface with persistent drawing: every primitive is painted into
// an image that the widget shows, so the picture survives covering and is
// there before the window is first shown. The drawing area lies inside a
// two-pixel sunken border; drawing coordinates are its logical pixels. The
// primitives since the last clear are kept, so that the drawing can be
// painted again at any resolution (a new device pixel ratio, a picture file,
// a printed page, a new display scale) instead of being enlarged as a
// bitmap. Given more room, the surface can grow: its zoom paints the
// drawing, its border, the line controls, the shapes and the labels on it
// that much larger, still in the same drawing coordinates.
class DrawingSurface : public QWidget, public Canvas {
    Q_OBJECT
public:
    static constexpr int borderWidth = 2;

    // Outer size in layout units: the size it asks of a layout (sizeHint) at
    // the display scale, or its place with placeControl.
    DrawingSurface(QWidget *parent, double layoutWidth, double layoutHeight);

    int innerWidth() const { return m_innerWidth; }
    int innerHeight() const { return m_innerHeight; }

    // How many times its laid-out size at the display scale the surface is
    // shown: the drawing is painted again at that size, the labels placed
    // with placeChild are placed and lettered that much larger.
    void setZoom(double zoom);
    double zoom() const { return m_zoom; }
    // Whether the zoom follows the widget's size: the largest at which the
    // drawing fits, 1 at the laid-out size, the drawing centred where the
    // widget's proportions differ from its own. Otherwise the owner sets the
    // zoom and sizes the widget (outerSize), and the drawing fills it.
    void setZoomFollowsSize(bool follows);
    // The surface's outer size (border included) in logical pixels at the
    // display scale and the zoom, unrounded.
    QSizeF outerSize() const;
    // Where the drawing, border included, is shown in the widget.
    QRect drawnRect() const;

    // The laid-out size at the display scale in force; a layout shrinks the
    // surface down to a quarter of it.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The zoom fitted to the widget's size and the labels placed anew: after
    // a new display scale, or a new size while hidden (a hidden widget hears
    // of its new size only once shown).
    void layOutAgain();

    void clear() override;
    void line(double x1, double y1, double x2, double y2, PaletteColour colour) override;
    void circle(double x, double y, double radius, PaletteColour colour) override;
    void point(double x, double y, PaletteColour colour) override;

    // Every primitive is also handed to `tap` (tests record the drawing).
    void setTap(Canvas *tap) { m_tap = tap; }

    OverlayLine *addLine(QColor colour, int width, bool dotted);
    OverlayShape *addShape(double left, double top, double width, double height, QColor colour);

    // Place a child control by pixels of the inner area; a child with a
    // laid-out font (setLayoutFont) is lettered at the zoom too.
    void placeChild(QWidget *child, double x, double y, double width, double height);

    // The picture as drawn (without overlays), at the device pixel ratio times
    // the display scale and the zoom.
    const QImage &picture() const;

    // The primitives since the last clear, in drawing order.
    const std::vector<DrawOp> &drawing() const { return m_ops; }
    // The whole drawing again onto `canvas`: a clear, then every primitive.
    void replay(Canvas &canvas) const;
    // The line controls, shapes and visible labels lying over the drawing,
    // painted onto `painter` in drawing coordinates.
    void paintOverlays(QPainter &painter) const;

signals:
    // A left press and release on the surface itself, not on a label on it.
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    friend class OverlayLine;
    friend class OverlayShape;
    // The image's pixels per drawing pixel: the device pixel ratio times the
    // display scale and the zoom.
    qreal imageRatio() const;
    // Logical pixels per drawing pixel: the display scale times the zoom.
    double shownScale() const;
    void placeChildren();
    // The zoom and the drawing's place for the widget's size, where the zoom
    // follows it.
    void fitToSize();
    // The image painted again when the ratio has changed since.
    void ensureImageRatio() const;
    // The painter on the image ended, so that the image may be shown or read.
    void finishPainting() const;
    QImage newImage(qreal ratio) const;
    void paint(const DrawOp &op);
    // The part of the widget showing `area` (pixels of the inner area) to be
    // painted again.
    void updateDrawingArea(const QRectF &area);
    // The picture within `region` (widget pixels) onto the widget's painter,
    // whose transform is in drawing pixels.
    void blitPicture(QPainter &painter, const QRegion &region) const;

    double m_layoutWidth;
    double m_layoutHeight;
    int m_innerWidth;
    int m_innerHeight;
    double m_zoom = 1;
    bool m_zoomFollowsSize = false;
    QPoint m_origin; // the drawing's top left corner in the widget
    struct PlacedChild {
        QPointer<QWidget> child;
        QRectF place; // drawing pixels of the inner area
    };
    std::vector<PlacedChild> m_children;
    mutable QImage m_image; // a cache of the primitives at the image ratio
    QRect m_lastChanged;    // the last part to be painted again, in widget pixels
    // Open on the image while primitives come; declared after it, so ended first.
    mutable std::unique_ptr<QPainter> m_imagePainter;
    Canvas *m_tap = nullptr;
    std::vector<DrawOp> m_ops;
    bool m_pressed = false;
    std::vector<std::unique_ptr<OverlayLine>> m_lines;
    std::vector<std::unique_ptr<OverlayShape>> m_shapes;
};
