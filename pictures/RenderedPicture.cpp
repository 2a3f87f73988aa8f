/*
 * Paints a picture from an image made on demand: the render callback gets the target's size in
 * device pixels, and its result is drawn into the target.
 */
#include "pictures/RenderedPicture.h"

RenderedPicture::RenderedPicture(const QString &title, std::function<QSizeF()> size,
                                 std::function<QImage(const QSize &pixels)> render)
    : RenderedPicture([title] { return title; }, std::move(size), std::move(render)) {}

RenderedPicture::RenderedPicture(std::function<QString()> title, std::function<QSizeF()> size,
                                 std::function<QImage(const QSize &pixels)> render)
    : m_title(std::move(title)), m_size(std::move(size)), m_render(std::move(render)) {}

void RenderedPicture::paintPicture(QPainter &painter, const QRectF &target) const {
    const QImage image = m_render(devicePixels(painter, target));
    painter.save();
    // Smooths any scaling left when the returned image does not match the target pixel for pixel.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
    painter.restore();
}
