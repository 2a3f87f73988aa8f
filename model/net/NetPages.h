#pragma once

#include "model/geometry/Polyline.h"
#include "model/net/Net.h"
#include "model/text/Text.h"

#include <string>
#include <vector>

// How the net goes onto sheets of paper for a PDF or a printer. The sheet is
// portrait or landscape, whichever the part fits; a part of pieces apart (the
// tube's caps) that no sheet holds goes piece by piece, as many neighbouring
// pieces whole on a sheet as it holds; a piece or part larger than the
// sheet is either split over several sheets that overlap by 10 mm, with
// alignment marks in the overlaps and numbered tiles, or, when the user asks
// the net to fit the paper, every part is printed smaller at one common
// scale 1 : n, n a whole number, so that the tube still fits the holes.

// A sheet's size in mm, upright.
struct Paper {
    double width = 210;
    double height = 297;
};

enum class PageFit {
    TrueScale,  // tiles where a part is too large
    FitToPaper, // "用紙に合わせる": smaller, one page per part
};

// Sheets overlap by this much (mm) where a part is split.
constexpr double tileOverlap = 10;
// Margin (mm) round the sheet's printed area; the heading sits in the top one.
constexpr double pageMargin = 10;
// A paper model's sheets keep a strip this wide (mm) for the calibration.
constexpr double calibrationStrip = 64;

struct NetPage {
    bool landscape = false;
    double width = 0; // mm, as the sheet lies
    double height = 0;
    double scale = 1;          // mm on paper per mm of the net
    Box source;                // the region of the net on this sheet (net mm)
    Box clip;                  // what of it is drawn: the source within the part
    Point2 origin;             // where the source's top left lies on the sheet (mm)
    std::vector<Point2> marks; // alignment marks (net mm), within the source
    std::string heading;       // printed in the top margin
    // Drawn on the sheet itself (sheet mm): for a paper model the calibration
    // square, the scale bar and their captions, in a strip kept free of the
    // net along the sheet's long side.
    std::vector<Polyline> sheetLines;
    std::vector<NetText> sheetTexts;
    std::string scaleText; // the scale the net's captions state on this sheet
};

// The least whole n at which `width` x `height` drawn at 1 : n fits a room of
// `roomWidth` x `roomHeight`; 1 when it fits as it is.
int wholeScaleDenominator(double width, double height, double roomWidth, double roomHeight);

// The sheets for `net`, in printing order.
std::vector<NetPage> planPages(const Net &net, PageFit fit, const Translator &tr = untranslated(),
                               Paper paper = Paper{});

// What the sheets come to, for the window: "PDF・印刷: A4 10枚", and the scale
// when they are smaller than true scale.
std::string sheetsSummary(const std::vector<NetPage> &pages, const Translator &tr = untranslated());
