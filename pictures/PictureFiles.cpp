/*
 * Has a picture source paint itself through a QPainter onto an image, an SVG generator or a
 * printer. Saving picks the format from the path, builds the whole file in memory and hands it to
 * writeFile last, so a failed encoding never reaches the disk. The source's logical size sets the
 * coordinates, and only the PNG is enlarged by the pixel ratio.
 */
#include "pictures/PictureFiles.h"

#include "model/run/Picture.h"
#include "model/run/PictureLayout.h"
#include "ui/FileErrorBox.h"
#include "ui/FileWrite.h"
#include "ui/PictureSource.h"

#include <QBuffer>
#include <QPainter>
#include <QPrinter>
#include <QSvgGenerator>
#include <cerrno>
#include <cmath>

namespace {

// Rounds up so that no part of a pixel is cut at the right or bottom edge: 100.3 by 50 at ratio 2
// gives 201 by 100.
QSize wholePixels(const QSizeF &size, qreal ratio) {
    return QSize(static_cast<int>(std::ceil(size.width() * ratio)),
                 static_cast<int>(std::ceil(size.height() * ratio)));
}

QByteArray pngBytes(const QImage &image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Quality 80 is zlib's fastest level that still compresses: the file a
    // little larger, its writing a third quicker than at the default.
    if (!image.save(&buffer, "PNG", 80))
        return {};
    return bytes;
}

} // namespace

QImage pictureImage(const PictureSource &picture, qreal pixelRatio) {
    const QSizeF size = picture.pictureSize();
    QImage image(wholePixels(size, pixelRatio), QImage::Format_RGB32);
    // Set before the painter starts, which then works in logical units, so the target below is the
    // unscaled size.
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::white);
    QPainter painter(&image);
    picture.paintPicture(painter, QRectF(QPointF(0, 0), size));
    return image;
}

QByteArray pictureSvg(const PictureSource &picture) {
    const QSizeF size = picture.pictureSize();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setResolution(96);
    svg.setSize(wholePixels(size, 1));
    svg.setViewBox(QRectF(QPointF(0, 0), size));
    svg.setTitle(picture.pictureTitle());
    svg.setDescription(QStringLiteral("Tobrane"));
    QPainter painter(&svg);
    picture.paintPicture(painter, QRectF(QPointF(0, 0), size));
    // The generator completes the document when painting ends; read earlier, the bytes would be
    // unfinished.
    painter.end();
    return bytes;
}

std::optional<FileError> savePicture(const QString &path, const PictureSource &picture,
                                     qreal pixelRatio) {
    QByteArray bytes;
    switch (pictureFormat(path.toStdString())) {
    case PictureFormat::Png:
        bytes = pngBytes(pictureImage(picture, pixelRatio));
        break;
    case PictureFormat::Svg:
        bytes = pictureSvg(picture);
        break;
    case PictureFormat::None:
        return FileError{fileErrorCode(EINVAL), {}};
    }
    // pngBytes reports a failed encoding as an empty array.
    if (bytes.isEmpty())
        return FileError{fileErrorCode(EIO), {}};
    return writeFile(path, bytes.toStdString());
}

bool printPicture(QPrinter &printer, const PictureSource &picture) {
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // The painter's origin is the corner of the page inside its margins.
    const QSizeF page = printer.pageRect(QPrinter::DevicePixel).size();
    const QSizeF size = picture.pictureSize();
    const PictureRect place =
        fitPicture({size.width(), size.height()}, {0, 0, page.width(), page.height()});
    picture.paintPicture(painter, QRectF(place.left, place.top, place.width, place.height));
    return painter.end();
}
