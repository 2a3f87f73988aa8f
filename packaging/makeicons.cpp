// Writes the program's icon as files for the desktop's icon theme: NAME.svg
// (scalable) and NAME-N.png for each pixel size N, into FOLDER.
//
//   tobrane_makeicons FOLDER NAME N...

#include "ui/Icon.h"

#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgGenerator>
#include <cstdio>
#include <cstdlib>

static bool writeSvg(const QString &path) {
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(32, 32));
    svg.setViewBox(QRectF(0, 0, 32, 32));
    svg.setTitle(QStringLiteral("Tobrane"));
    svg.setDescription(QStringLiteral("A glowing light bulb"));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    // The bulb has no text, but without the application's font every group
    // would carry an invalid font size.
    painter.setFont(QFont(QStringLiteral("sans-serif"), 10));
    paintProgramIcon(painter);
    return painter.end();
}

static bool writePng(const QString &path, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(size / 32.0, size / 32.0);
    paintProgramIcon(painter);
    painter.end();
    return image.save(path, "PNG");
}

int main(int argc, char **argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s FOLDER NAME N...\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QString name = QString::fromLocal8Bit(argv[2]);
    if (!folder.mkpath(QStringLiteral(".")) ||
        !writeSvg(folder.filePath(name + QStringLiteral(".svg")))) {
        std::fprintf(stderr, "%s: cannot write %s.svg\n", argv[0], argv[2]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        const QString file = folder.filePath(name + QLatin1Char('-') + QString::number(size) +
                                             QStringLiteral(".png"));
        if (size <= 0 || !writePng(file, size)) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(file));
            return 1;
        }
    }
    return 0;
}
