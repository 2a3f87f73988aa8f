// The construction laid out on a worksheet's page.
#include "model/lesson/WorksheetConstruction.h"

#include "model/lesson/Worksheet.h"

#include <algorithm>
#include <cmath>

namespace {

// The room the page gives the drawing, mm.
struct Room {
    bool landscape;
    double pageWidth, pageHeight;
    double width, height;
};

Room roomOn(PaperSize paper, bool landscape, double top, double margin) {
    const PaperMeasure m = paperMeasure(paper);
    const double w = landscape ? m.height : m.width;
    const double h = landscape ? m.width : m.height;
    return {landscape, w, h, w - 2 * margin, h - top - margin};
}

// The least whole n at which `width` x `height`, in sheet units of a layout
// for 1 : n, fits the room; the layout's measures grow with n, slower than n.
int leastDenominator(const Room &room, double width, double growth, double height,
                     double heightGrowth) {
    constexpr int largest = 1000;
    for (int n = 1; n < largest; ++n)
        if ((width + growth * n) / n <= room.width &&
            (height + heightGrowth * n) / n <= room.height)
            return n;
    return largest;
}

// The construction laid out for 1 : n on the room's page.
PaperConstruction drawnAt(const Dimensions &d, const Room &room, int n) {
    PaperConstruction pc;
    pc.construction = buildConstruction(d, defaultPlaneCount, leastPlaneGap * n);
    pc.sheet = constructionSheet(pc.construction, paperLayout(d, paperLabelSize * n));
    pc.denominator = n;
    pc.landscape = room.landscape;
    pc.pageWidth = room.pageWidth;
    pc.pageHeight = room.pageHeight;
    pc.extent = drawnExtent(pc.sheet);
    return pc;
}

bool fits(const PaperConstruction &pc, const Room &room) {
    const double n = pc.denominator;
    return pc.extent.width() / n <= room.width && pc.extent.height() / n <= room.height;
}

// The scales worth trying on a room: from the least n at which the views'
// lines and circles alone fit to the n at which the layout's whole sheet
// surely fits; what it draws with its names lies between.
struct Scales {
    int least, most;
};

Scales scalesFor(const Dimensions &d, const Room &room) {
    const SheetLayout one = paperLayout(d, paperLabelSize);
    const SheetLayout two = paperLayout(d, 2 * paperLabelSize);
    // The layout's measures are a fixed part and a part in proportion to n,
    // of which the room beside the views for their names is twice three
    // names' size.
    const double wGrowth = two.width - one.width, hGrowth = two.height - one.height;
    const double names = 6 * paperLabelSize;
    return {leastDenominator(room, one.width - wGrowth, wGrowth - names, one.height - hGrowth,
                             hGrowth - names),
            leastDenominator(room, one.width - wGrowth, wGrowth, one.height - hGrowth, hGrowth)};
}

} // namespace

PaperMeasure paperMeasure(PaperSize paper) {
    return paper == PaperSize::A3 ? PaperMeasure{297, 420} : PaperMeasure{210, 297};
}

PaperConstruction paperConstruction(const Dimensions &d, PaperSize paper, double top,
                                    double margin) {
    const Room rooms[] = {roomOn(paper, true, top, margin), roomOn(paper, false, top, margin)};
    const Scales scales[] = {scalesFor(d, rooms[0]), scalesFor(d, rooms[1])};
    for (int n = std::min(scales[0].least, scales[1].least);; ++n)
        for (int k = 0; k < 2; ++k) {
            if (n < scales[k].least || n > scales[k].most)
                continue;
            const Room &room = rooms[k];
            PaperConstruction pc = drawnAt(d, room, n);
            if (fits(pc, room) || n >= scales[k].most) {
                pc.origin = {margin + (room.width - pc.extent.width() / n) / 2, top};
                return pc;
            }
        }
}

PaperConstruction worksheetConstruction(const Dimensions &d, PaperSize paper) {
    return paperConstruction(d, paper, constructionTop, constructionPageMargin);
}

Point2 onPage(const PaperConstruction &pc, Point2 sheetPoint) {
    const double n = pc.denominator;
    return {pc.origin.x + (sheetPoint.x - pc.extent.left) / n,
            pc.origin.y + (sheetPoint.y - pc.extent.top) / n};
}
