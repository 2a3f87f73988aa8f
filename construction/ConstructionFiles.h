#pragma once

#include "model/construction/Construction.h"
#include "model/text/Text.h"
#include "ui/FileErrorBox.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <optional>

// The construction written to files, up to step `shown` (the last step for
// all of it, an earlier one for a worksheet). Every writer returns 0, or the
// file failure code that showFileError shows; a failed write leaves no file and
// an old file as it was.

// Writes the SVG of the construction to `path`. Needs no application object.
std::optional<FileError> saveConstructionSvg(const QString &path, const Construction &c,
                                             std::size_t shown, const Translator &tr);

// The PDF of the construction on one A4 sheet lying on its side, with the
// title and the parameters under it; empty when it could not be made. Needs a
// QGuiApplication for the fonts.
QByteArray constructionPdf(const Construction &c, std::size_t shown, const Translator &tr);

// Writes that PDF to `path`.
std::optional<FileError> saveConstructionPdf(const QString &path, const Construction &c,
                                             std::size_t shown, const Translator &tr);

// The lines under the printed construction: the title and the parameters.
std::vector<QString> constructionCaption(const Construction &c, const Translator &tr);
