#pragma once

#include "ui/FileErrorBox.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

class PictureSource;
class QPrinter;

// Pictures written to files and printed. The picture is painted anew for
// each, from what the views drew.

// The picture as an image of `pixelRatio` device pixels to a logical pixel,
// on white.
QImage pictureImage(const PictureSource &picture, qreal pixelRatio);

// The picture as an SVG document: lines, shapes and text as such (a view that
// renders an image is embedded as one), sized for the screen's 96 pixels to
// the inch.
QByteArray pictureSvg(const PictureSource &picture);

// Writes the picture to `path` in the format its name asks for: a PNG at
// `pixelRatio`, or an SVG. None, or the failure showFileError shows (an invalid
// name for a name of neither format); a failed write leaves no file, and an old
// file as it was.
std::optional<FileError> savePicture(const QString &path, const PictureSource &picture,
                                     qreal pixelRatio);

// Prints the picture on one page of `printer`, as large as it fits inside the
// page's margins, centred across the page; false when the printer could not
// start.
bool printPicture(QPrinter &printer, const PictureSource &picture);
