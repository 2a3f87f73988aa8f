/*
 * Turns a net into SVG, DXF or PDF data in memory and then hands the finished data to writeFile.
 * The PDF is painted into a byte array first, so a painting failure is known before the target
 * path is touched.
 */
#include "net/NetFiles.h"

#include "model/net/NetDxf.h"
#include "model/net/NetSvg.h"
#include "net/NetPainter.h"
#include "ui/FileErrorBox.h"
#include "ui/FileWrite.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>
#include <cerrno>

std::optional<FileError> saveNetSvg(const QString &path, const Net &net, bool cutter) {
    return writeFile(path, cutter ? netCutterSvg(net) : netSvg(net));
}

std::optional<FileError> saveNetDxf(const QString &path, const Net &net) {
    return writeFile(path, netDxf(net));
}

QByteArray netPdf(const Net &net, PageFit fit, const Translator &tr) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the writer's life before `bytes` is returned, since the writer
        // outputs through the buffer into that array.
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Tobrane"));
        writer.setTitle(QString::fromStdString(tr.text("Net", QT_TRANSLATE_NOOP("Net", "展開図"))));
        writer.setResolution(1200);
        // No margins: the painter's origin is the sheet's corner, and the
        // plan keeps its own margins.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        // A failed painting gives an empty array instead of a partial PDF, and saveNetPdf relies
        // on that.
        if (!printNet(writer, net, planPages(net, fit, tr)))
            return {};
    }
    return bytes;
}

std::optional<FileError> saveNetPdf(const QString &path, const Net &net, PageFit fit,
                                    const Translator &tr) {
    const QByteArray pdf = netPdf(net, fit, tr);
    if (pdf.isEmpty())
        return FileError{fileErrorCode(EIO), {}};
    return writeFile(path, pdf.toStdString());
}
