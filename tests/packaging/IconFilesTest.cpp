#include "ui/Icon.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

const QDir iconFolder(QStringLiteral(TOBRANE_ICON_FOLDER));

QImage png(int size) {
    return QImage(iconFolder.filePath(QStringLiteral("org.tobrane.Tobrane-%1.png").arg(size)))
        .convertToFormat(QImage::Format_ARGB32);
}

QImage svgAt(int size) {
    QSvgRenderer svg(iconFolder.filePath(QStringLiteral("org.tobrane.Tobrane.svg")));
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}

// The largest difference of one channel between two images of one size, and
// the mean over all channels of all pixels, in steps of 1/255.
struct Difference {
    int largest = 0;
    double mean = 0;
};

Difference difference(const QImage &a, const QImage &b) {
    Difference d;
    long total = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (int shift : {0, 8, 16, 24}) {
                const int step = std::abs(int((p >> shift) & 0xff) - int((q >> shift) & 0xff));
                d.largest = std::max(d.largest, step);
                total += step;
            }
        }
    d.mean = double(total) / (4.0 * a.width() * a.height());
    return d;
}

// Each icon file is the bulb of the windows: the PNGs pixel for pixel at the
// sizes the windows carry, the SVG drawn at every size (its lines and
// gradients as vectors) alike up to anti-aliasing.
TEST(IconFiles, EverySizeIsTheWindowsBulb) {
    for (int size : {16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage file = png(size);
        ASSERT_EQ(file.size(), QSize(size, size));
        EXPECT_LT(difference(file, svgAt(size)).mean, 0.25);
        if (size <= 64) {
            const QImage window =
                programIcon().pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
            EXPECT_LE(difference(file, window).largest, 1);
        }
    }
}

} // namespace
