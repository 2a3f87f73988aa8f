#pragma once

#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

// A view the program can save as a picture and print: a drawing surface, the
// solid view. The picture is painted anew for every file and every page, at
// the resolution of what it is painted on, never enlarged from the screen.
class PictureSource {
public:
    virtual ~PictureSource() = default;
    // The view's name, under its picture and in the file name offered.
    virtual QString pictureTitle() const = 0;
    // The picture's size in logical pixels, as the view stands on the screen.
    virtual QSizeF pictureSize() const = 0;
    // Paint the picture onto `painter`, filling `target` (the painter's
    // coordinates); the painter's transformation may scale it to any size.
    virtual void paintPicture(QPainter &painter, const QRectF &target) const = 0;
    // Whether paintPicture draws lines, shapes and text, which an SVG keeps as
    // such; a view that renders an image says no.
    virtual bool paintsVectors() const = 0;
};

// How many device pixels `target` covers on the painter's device: the size of
// the image a view that renders one should render for it.
inline QSize devicePixels(const QPainter &painter, const QRectF &target) {
    return painter.deviceTransform().mapRect(target).size().toSize();
}
