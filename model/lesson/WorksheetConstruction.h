#pragma once

#include "model/Dimensions.h"
#include "model/construction/Construction.h"
#include "model/construction/ConstructionSheet.h"
#include "model/geometry/Polyline.h"

// The construction on a worksheet's page: one scale, one place and one set
// of planes for the students' sheet and the key, so that the key laid over
// the sheet covers it.

// The paper of the construction's pages.
enum class PaperSize { A4, A3 };

// The sheet's width and height in mm, upright.
struct PaperMeasure {
    double width = 0;
    double height = 0;
};
PaperMeasure paperMeasure(PaperSize paper);

// Neighbouring planes lie at least this far apart on paper, and the names
// and the planes' numbers are set this high (mm).
constexpr double leastPlaneGap = 4;
constexpr double paperLabelSize = 3;

struct PaperConstruction {
    Construction construction; // its planes leastPlaneGap apart on paper
    ConstructionSheet sheet;   // the whole construction, laid out for paper
    int denominator = 1;       // drawn at 1 : denominator
    bool landscape = true;
    double pageWidth = 0; // mm, as the page lies
    double pageHeight = 0;
    Box extent;    // what the whole sheet draws, sheet units
    Point2 origin; // where the extent's top left lies on the page, mm
};

// The construction of `d` on a page of `paper`, upright or lying, drawn
// from `top` mm below the page's top down to `margin` mm above its foot,
// `margin` from its sides: at the largest scale 1 : n, n a whole number,
// at which the whole construction with its names fits, whichever way the
// page lies (lying where both fit alike), centred across the page.
PaperConstruction paperConstruction(const Dimensions &d, PaperSize paper, double top,
                                    double margin);

// A worksheet's page of the construction: its margin, and where the drawing
// starts, below the heading the students' sheet and the key give it (mm).
constexpr double constructionPageMargin = 15;
constexpr double constructionTop = 64;

// The construction of `d` on a worksheet's page of `paper`, as both the
// students' sheet and the key draw it.
PaperConstruction worksheetConstruction(const Dimensions &d, PaperSize paper);

// Where a point of the sheet lies on the page, mm.
Point2 onPage(const PaperConstruction &pc, Point2 sheetPoint);
