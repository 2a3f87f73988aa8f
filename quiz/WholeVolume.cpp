#include "quiz/WholeVolume.h"

#include "model/Kernels.h"
#include "model/NumberText.h"

#include <cmath>

void computeBlackVolume(ModelState &m) {
    const double H = m.coneHeight, h = m.cylHeight, r = m.cylRadius;
    const double k = m.radiusPerHeight;
    // The boundary chord lies t r below the cylinder axis; q6Depth is the
    // depth of the cone surface at its right-hand end, which the face has
    // reached when the contact curve rises to the boundary.
    const double t = 1 - m.q6Fraction;
    const double chordHalf = r * std::sin(Acos(t));
    const double sectionRadius = (H - h + r * t) * k;
    m.q6Depth = std::pow(sectionRadius * sectionRadius - chordHalf * chordHalf, 0.5);
    m.blackAngleFrom = Acos(t);
    // How far the face has travelled from its first contact (the cone radius
    // at the cylinder's lowest edge) to the boundary; times |sideSlope| it is
    // the height the side-view outline has reached on the face.
    const double insertion = (H - h + r) * k - m.q6Depth;
    m.blackAngleTo = Acos(1 - insertion * std::fabs(m.sideSlope) / r);
    m.blackVolume1 = integral_simpson(m, m.q6AngleFrom, m.q6AngleTo, simpsonIntervals, 2);
    m.blackVolume2 = integral_simpson(m, m.blackAngleFrom, m.blackAngleTo, simpsonIntervals, 3);
    m.blackVolume = m.blackVolume1 + m.blackVolume2;
    m.wholeVolumeRatio = (m.blackVolume + m.q6Volume) / (m.pi * (r * r)) / insertion;
}

std::string wholeVolumeCaption(const ModelState &m) {
    return fixedText(m.q6Volume + m.blackVolume, 3);
}

std::string blackVolumeTip(const ModelState &m) {
    return "黒塗りつぶし部分のみの体積：" + fixedText(m.blackVolume, 3) + " (" +
           fixedText(m.blackVolume1, 3) + "+" + fixedText(m.blackVolume2, 3) + ")";
}

std::string wholeVolumeRatioTip(const ModelState &m) {
    return "全体積の円柱移動体積比：" + fixedText(m.wholeVolumeRatio, 3);
}
