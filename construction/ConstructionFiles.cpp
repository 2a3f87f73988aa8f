/*
 * Makes the construction as SVG text or PDF bytes in memory and then hands the finished result to
 * writeFile, so a PDF that cannot be made is reported before its path is touched. The PDF route
 * signals failure by an empty array, which saveConstructionPdf turns into an input/output error.
 */
#include "construction/ConstructionFiles.h"

#include "construction/ConstructionPainter.h"
#include "model/construction/ConstructionSvg.h"
#include "model/run/Picture.h"
#include "ui/FileErrorBox.h"
#include "ui/FileWrite.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>
#include <cerrno>

std::optional<FileError> saveConstructionSvg(const QString &path, const Construction &c,
                                             std::size_t shown, const Translator &tr) {
    return writeFile(path, constructionSvg(c, constructionSheet(c), shown, tr));
}

std::vector<QString> constructionCaption(const Construction &c, const Translator &tr) {
    std::vector<QString> lines;
    for (const std::string &line : pictureCaption(constructionTitle(tr), c.dimensions, tr))
        lines.push_back(QString::fromStdString(line));
    return lines;
}

QByteArray constructionPdf(const Construction &c, std::size_t shown, const Translator &tr) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the writer, and so ends its use of the buffer, before the bytes
        // are returned.
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Tobrane"));
        writer.setTitle(QString::fromStdString(constructionTitle(tr)));
        writer.setResolution(1200);
        // With no margins the printable area is the whole sheet, 297 by 210 mm;
        // paintConstructionPage keeps its own 12 mm border inside it.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        if (!printConstruction(writer, c, shown, constructionCaption(c, tr)))
            return {};
    }
    return bytes;
}

std::optional<FileError> saveConstructionPdf(const QString &path, const Construction &c,
                                             std::size_t shown, const Translator &tr) {
    const QByteArray pdf = constructionPdf(c, shown, tr);
    if (pdf.isEmpty())
        return FileError{fileErrorCode(EIO), {}};
    return writeFile(path, pdf.toStdString());
}
