#pragma once

#include "model/construction/Construction.h"
#include "model/construction/ConstructionSheet.h"

#include <QString>
#include <cstddef>
#include <vector>

class QPagedPaintDevice;
class QPainter;

// The one painting of the construction, for the window, the PDF and the
// printer.

// Paints the sheet up to step `shown` with the painter's unit as one model
// unit of the sheet; `penUnit` is the width of an outline in those units,
// which every other stroke is measured by. The points' marks and the labels
// have the sheet's sizes, for which the sheet placed them.
void paintConstruction(QPainter &painter, const ConstructionSheet &sheet, std::size_t shown,
                       double penUnit);

// Paints a page (the painter's unit one millimetre of paper, origin at the
// page's top left): the sheet scaled to fit, the lines of `caption` under it.
void paintConstructionPage(QPainter &painter, const ConstructionSheet &sheet, std::size_t shown,
                           const std::vector<QString> &caption, double pageWidth,
                           double pageHeight);

// The construction on one sheet of a PDF writer or a printer; false when the
// device failed.
bool printConstruction(QPagedPaintDevice &device, const Construction &c, std::size_t shown,
                       const std::vector<QString> &caption);
