#pragma once

#include "ui/PictureSource.h"

#include <QImage>
#include <functional>

// The picture of a view that renders an image of itself (the solid view):
// `render` makes the image at the size in device pixels the picture covers,
// so that a picture file or a printed page gets an image as sharp as it can
// hold, not one enlarged from the screen; `size` is the view's size on the
// screen in logical pixels.
class RenderedPicture : public PictureSource {
public:
    RenderedPicture(const QString &title, std::function<QSizeF()> size,
                    std::function<QImage(const QSize &pixels)> render);
    // The same with the title given in the interface's language.
    RenderedPicture(std::function<QString()> title, std::function<QSizeF()> size,
                    std::function<QImage(const QSize &pixels)> render);

    QString pictureTitle() const override { return m_title(); }
    QSizeF pictureSize() const override { return m_size(); }
    void paintPicture(QPainter &painter, const QRectF &target) const override;
    bool paintsVectors() const override { return false; }

private:
    std::function<QString()> m_title;
    std::function<QSizeF()> m_size;
    std::function<QImage(const QSize &)> m_render;
};
