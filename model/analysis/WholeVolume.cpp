#include "model/analysis/WholeVolume.h"

#include "model/geometry/Kernels.h"
#include "model/run/Run.h"
#include "model/text/NumberText.h"

#include <cmath>
#include <numbers>

Q6Boundary q6Boundary(const Dimensions &d, double fraction) {
    Q6Boundary q;
    q.fraction = fraction;
    q.angleTo = q6AngleTo(fraction);
    q.volume = integrateSimpson(integrandInputs(d), 0, q.angleTo, simpsonIntervals,
                                Integrand::SegmentSweep);
    const double r = d.cylRadius;
    q.ratio = q.volume / (std::numbers::pi * (r * r));
    return q;
}

WholeVolume wholeVolume(const Dimensions &d, const Q6Boundary &q6) {
    const double H = d.coneHeight, h = d.cylHeight, r = d.cylRadius;
    const double k = d.coneRadius / d.coneHeight;
    // The boundary chord lies t r below the cylinder axis; `depth` is the
    // depth of the cone surface at its right-hand end, which the face has
    // reached when the contact curve rises to the boundary.
    const double t = 1 - q6.fraction;
    const double chordHalf = r * std::sin(Acos(t));
    const double sectionRadius = (H - h + r * t) * k;
    const double depth = std::pow(sectionRadius * sectionRadius - chordHalf * chordHalf, 0.5);
    const double angleFrom = Acos(t);
    // How far the face has travelled from its first contact (the cone radius
    // at the cylinder's lowest edge) to the boundary; times |sideSlope| it is
    // the height the side-view outline has reached on the face.
    const double insertion = (H - h + r) * k - depth;
    const double sideSlope = -d.coneHeight / d.coneRadius;
    const double angleTo = Acos(1 - insertion * std::fabs(sideSlope) / r);
    const IntegrandInputs in = integrandInputs(d, depth);
    WholeVolume w;
    w.part1 = integrateSimpson(in, 0, q6.angleTo, simpsonIntervals, Integrand::SectionSegment);
    w.part2 =
        integrateSimpson(in, angleFrom, angleTo, simpsonIntervals, Integrand::SectionBeyondDepth);
    w.blackVolume = w.part1 + w.part2;
    w.ratio = (w.blackVolume + q6.volume) / (std::numbers::pi * (r * r)) / insertion;
    return w;
}

std::string wholeVolumeCaption(const Q6Boundary &q6, const WholeVolume &w) {
    return fixedText(q6.volume + w.blackVolume, 3);
}

std::string blackVolumeTip(const WholeVolume &w, const Translator &tr) {
    return withArgs(
        tr.text("WholeVolume",
                QT_TRANSLATE_NOOP("WholeVolume", "黒塗りつぶし部分のみの体積：%1 (%2+%3)")),
        {fixedText(w.blackVolume, 3), fixedText(w.part1, 3), fixedText(w.part2, 3)});
}

std::string wholeVolumeRatioTip(const WholeVolume &w, const Translator &tr) {
    return withArgs(
        tr.text("WholeVolume", QT_TRANSLATE_NOOP("WholeVolume", "全体積の円柱移動体積比：%1")),
        {fixedText(w.ratio, 3)});
}
