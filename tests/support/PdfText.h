#pragma once

// The text of a PDF as other programs read it back: poppler's pdftotext.

#include <QByteArray>
#include <QProcess>
#include <QString>

// The text pdftotext reads from `pdf`, page after page; empty when it could
// not read it (or is not installed).
inline QString pdfText(const QByteArray &pdf) {
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-"), QStringLiteral("-")});
    if (!reader.waitForStarted())
        return {};
    reader.write(pdf);
    reader.closeWriteChannel();
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0)
        return {};
    return QString::fromUtf8(reader.readAllStandardOutput());
}

// The first character of `text` that is a radical rather than the character
// it looks like (CJK Radicals Supplement, Kangxi Radicals), or 0.
inline char32_t radicalIn(const QString &text) {
    for (const char32_t c : text.toUcs4())
        if (c >= 0x2E80 && c <= 0x2FDF)
            return c;
    return 0;
}
