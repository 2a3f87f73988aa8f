// The ordinate table of the net.
#include "model/net/NetOrdinates.h"

#include "model/geometry/ConeDevelopment.h"
#include "model/net/Net.h"
#include "model/text/NumberText.h"

#include <cmath>

namespace {

// Tabulates, for equal divisions of the cylinder's circumference, where both meeting lines fall on
// the tube and where both holes fall on the cone's side. ordinateRows does the geometry and leaves
// the distances empty where the cylinder passes beside the cone; ordinatePage turns those rows
// into positioned texts on one sheet. planPages appends that sheet after the net's own, passing
// the dimensions of the mean surface.
constexpr const char *context = "Net";
constexpr double pi = 3.14159265358979323846;
constexpr double rowSize = 3;      // mm: em height of the table's text
constexpr double rowPitch = 5.5;   // mm between rows
constexpr double columnPitch = 21; // mm between columns

// The tolerance narrows the band, so a division exactly on its edge still gets distances. The
// second range is the band mirrored at 2 pi - t, the cylinder's other flank.
bool besideCone(const SideBand &band, double t) {
    const double e = 1e-9;
    return band.present && ((t > band.from + e && t < band.to - e) ||
                            (t > 2 * pi - band.to + e && t < 2 * pi - band.from - e));
}

// Tests for presence, not for value, so a distance of zero prints as a number and only a missing
// one as the dash.
std::string cell(const std::optional<double> &v) {
    return v ? fixedText(*v, 1) : "—";
}

NetText textAt(const std::string &text, double x, double y, double size, bool bold = false) {
    NetText t;
    t.text = text;
    t.at = {x, y};
    t.size = size;
    t.bold = bold;
    return t;
}

} // namespace

std::vector<OrdinateRow> ordinateRows(const Dimensions &d, int divisions, double seam) {
    std::vector<OrdinateRow> rows;
    const TubeDevelopment tube = developTube(d);
    const SideBand band = sideBand(d);
    const double L = std::hypot(d.coneRadius, d.coneHeight);
    const double first = pi / 2 + seam * pi / 180; // the seam's azimuth
    // Stops one short of the full turn, which would be the seam again. With 12 divisions, row 4
    // has t = pi / 2, 90 degrees, the same angle as markAngle(4).
    for (int k = 0; k < divisions; ++k) {
        OrdinateRow row;
        const double t = 2 * pi * k / divisions;
        row.number = k + 1;
        row.degrees = 360.0 * k / divisions;
        row.along = d.cylRadius * t;
        if (!besideCone(band, t)) {
            const SpacePoint p = meetingPoint(d, t, true);
            // The two lines mirror each other about the tube's middle, so the two distances add up
            // to the tube's length.
            row.tubeFront = tube.length / 2 - p.z;
            row.tubeBack = tube.length / 2 + p.z;
            // The front branch's azimuth, a full turn on, measured round the
            // base from the first straight edge, the seam; the back branch
            // (x, -z) has the azimuth 3 pi less it.
            const double azimuth = std::atan2(p.x, p.z) + 2 * pi;
            // With seam 0 and x = 0, z > 0, the azimuth is 2 pi: the front arc is 1.5 pi and the
            // back arc 0.5 pi times the base radius.
            row.coneFrontArc = (azimuth - first) * d.coneRadius;
            row.coneBackArc = (3 * pi - azimuth - first) * d.coneRadius;
            // Height scales to slant length along the generator: a point at half the cone's height
            // lies L / 2 up.
            row.coneFrontUp = row.coneBackUp = L * p.y / d.coneHeight;
        }
        // Rows beside the cone are kept too, so the numbering has no gaps.
        rows.push_back(row);
    }
    return rows;
}

// The sheet is A4 whatever paper the net's other sheets use.
NetPage ordinatePage(const Dimensions &d, int divisions, double seam, const Translator &tr) {
    NetPage p;
    p.width = 210;
    p.height = 297;
    p.source.add(Point2{0, 0}); // nothing of the net: an empty clip
    p.scaleText = scaleText(1, tr);
    p.heading = withArgs(
        tr.text(context, QT_TRANSLATE_NOOP("Net", "座標表（円柱の周を %1 等分、単位 mm）")),
        {plainText(divisions)});
    double y = pageMargin + 8;
    const std::vector<std::string> notes{
        tr.text(context, QT_TRANSLATE_NOOP(
                             "Net", "円柱: 継ぎ目から周に沿って測った位置で、前の端からの距離")),
        tr.text(context,
                QT_TRANSLATE_NOOP("Net", "円錐: 第一の切り口から底の弧に沿って測った位置で、"
                                         "その母線の上の底からの距離")),
        tr.text(context, QT_TRANSLATE_NOOP("Net", "— は円柱が円錐の外を通るところ"))};
    for (const std::string &n : notes) {
        p.sheetTexts.push_back(textAt(n, pageMargin, y, rowSize));
        y += rowPitch;
    }
    y += 3;
    const std::vector<std::string> heads{
        tr.text(context, QT_TRANSLATE_NOOP("Net", "番号")),
        tr.text(context, QT_TRANSLATE_NOOP("Net", "角度")),
        tr.text(context, QT_TRANSLATE_NOOP("Net", "円柱の周")),
        tr.text(context, QT_TRANSLATE_NOOP("Net", "円柱・前")),
        tr.text(context, QT_TRANSLATE_NOOP("Net", "円柱・後")),
        tr.text(context, QT_TRANSLATE_NOOP("Net", "前の穴・弧")),
        tr.text(context, QT_TRANSLATE_NOOP("Net", "前の穴・母線")),
        tr.text(context, QT_TRANSLATE_NOOP("Net", "後の穴・弧")),
        tr.text(context, QT_TRANSLATE_NOOP("Net", "後の穴・母線"))};
    // Nine columns, the last starting 168 mm right of the first; the cells below must keep the
    // order of these headings.
    for (std::size_t c = 0; c < heads.size(); ++c)
        p.sheetTexts.push_back(
            textAt(heads[c], pageMargin + columnPitch * static_cast<double>(c), y, 2.6, true));
    p.sheetLines.push_back({{pageMargin, y + 1.5}, {p.width - pageMargin, y + 1.5}});
    for (const OrdinateRow &r : ordinateRows(d, divisions, seam)) {
        // Rows run on without a page break; 24 of them take 132 mm.
        y += rowPitch;
        const std::vector<std::string> cells{
            plainText(r.number), fixedText(r.degrees, 1), fixedText(r.along, 1),
            cell(r.tubeFront),   cell(r.tubeBack),        cell(r.coneFrontArc),
            cell(r.coneFrontUp), cell(r.coneBackArc),     cell(r.coneBackUp)};
        for (std::size_t c = 0; c < cells.size(); ++c)
            p.sheetTexts.push_back(
                textAt(cells[c], pageMargin + columnPitch * static_cast<double>(c), y, rowSize));
    }
    return p;
}
