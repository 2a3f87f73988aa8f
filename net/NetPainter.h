#pragma once

#include "model/net/Net.h"
#include "model/net/NetPages.h"

#include <QString>
#include <vector>

class QPagedPaintDevice;
class QPainter;

// The one painting of the net, for the window, the PDF and the printer.

// Paints the net with the painter's unit as one millimetre of the net.
// `scaleText`, when not empty, replaces the scale the captions state. Lines
// are never drawn thinner than one device pixel.
void paintNet(QPainter &painter, const Net &net, const QString &scaleText = {});

// Paints one sheet with the painter's unit as one millimetre of the sheet:
// the sheet's region of the net, its alignment marks and its heading.
void paintSheet(QPainter &painter, const Net &net, const NetPage &page);

// Paints the sheets onto a PDF writer or a printer, each sheet turned as
// planned, the painter's origin at the sheet's top left; false when the device
// failed.
bool printNet(QPagedPaintDevice &device, const Net &net, const std::vector<NetPage> &pages);

// A line of text in the net's font, its baseline starting at `at`, `size` mm
// high with the painter's unit as one millimetre: for other pages printed in
// the same type.
void paintNetText(QPainter &painter, const QString &text, Point2 at, double size,
                  bool bold = false);
