#pragma once

#include "model/net/Net.h"
#include "model/net/NetPages.h"
#include "model/text/Text.h"
#include "ui/FileErrorBox.h"

#include <QByteArray>
#include <QString>
#include <optional>

// The net written to files. Every writer returns none, or the failure that
// showFileError shows; a failed write leaves no file and an old file as it
// was.

// Writes the SVG of the net to `path`, for a cutting plotter when `cutter`.
// Needs no application object.
std::optional<FileError> saveNetSvg(const QString &path, const Net &net, bool cutter = false);

// Writes the DXF drawing of the net to `path`. Needs no application object.
std::optional<FileError> saveNetDxf(const QString &path, const Net &net);

// The PDF of the net on A4 sheets as planned with `fit`; empty when it could
// not be made. Needs a QGuiApplication for the fonts.
QByteArray netPdf(const Net &net, PageFit fit, const Translator &tr);

// Writes that PDF to `path`.
std::optional<FileError> saveNetPdf(const QString &path, const Net &net, PageFit fit,
                                    const Translator &tr);
