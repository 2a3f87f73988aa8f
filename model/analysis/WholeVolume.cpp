#include "model/analysis/WholeVolume.h"

#include "model/geometry/Kernels.h"
#include "model/text/NumberText.h"

#include <cmath>
#include <numbers>

void computeBlackVolume(ModelState &m) {
    const double H = m.parameters.coneHeight, h = m.parameters.cylHeight,
                 r = m.parameters.cylRadius;
    const double k = m.results.radiusPerHeight;
    // The boundary chord lies t r below the cylinder axis; q6Depth is the
    // depth of the cone surface at its right-hand end, which the face has
    // reached when the contact curve rises to the boundary.
    const double t = 1 - m.quiz.q6Fraction;
    const double chordHalf = r * std::sin(Acos(t));
    const double sectionRadius = (H - h + r * t) * k;
    m.quiz.q6Depth = std::pow(sectionRadius * sectionRadius - chordHalf * chordHalf, 0.5);
    m.quiz.blackAngleFrom = Acos(t);
    // How far the face has travelled from its first contact (the cone radius
    // at the cylinder's lowest edge) to the boundary; times |sideSlope| it is
    // the height the side-view outline has reached on the face.
    const double insertion = (H - h + r) * k - m.quiz.q6Depth;
    m.quiz.blackAngleTo = Acos(1 - insertion * std::fabs(m.results.sideSlope) / r);
    const IntegrandInputs in = integrandInputs(m, m.quiz.q6Depth);
    m.quiz.blackVolume1 = integrateSimpson(in, m.quiz.q6AngleFrom, m.quiz.q6AngleTo,
                                           simpsonIntervals, Integrand::SectionSegment);
    m.quiz.blackVolume2 = integrateSimpson(in, m.quiz.blackAngleFrom, m.quiz.blackAngleTo,
                                           simpsonIntervals, Integrand::SectionBeyondDepth);
    m.quiz.blackVolume = m.quiz.blackVolume1 + m.quiz.blackVolume2;
    m.quiz.wholeVolumeRatio =
        (*m.quiz.blackVolume + m.quiz.q6Volume) / (std::numbers::pi * (r * r)) / insertion;
}

std::string wholeVolumeCaption(const ModelState &m) {
    return fixedText(m.quiz.q6Volume + m.quiz.blackVolume.value_or(0), 3);
}

std::string blackVolumeTip(const ModelState &m, const Translator &tr) {
    return withArgs(
        tr.text("WholeVolume",
                QT_TRANSLATE_NOOP("WholeVolume", "黒塗りつぶし部分のみの体積：%1 (%2+%3)")),
        {fixedText(m.quiz.blackVolume.value_or(0), 3), fixedText(m.quiz.blackVolume1, 3),
         fixedText(m.quiz.blackVolume2, 3)});
}

std::string wholeVolumeRatioTip(const ModelState &m, const Translator &tr) {
    return withArgs(
        tr.text("WholeVolume", QT_TRANSLATE_NOOP("WholeVolume", "全体積の円柱移動体積比：%1")),
        {fixedText(m.quiz.wholeVolumeRatio, 3)});
}
