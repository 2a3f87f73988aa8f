// computeCharacteristics: the characteristic quantities of the configuration, the inserted
// volume V and the enclosed cone surface area S with their labels.
#include "model/geometry/Judge.h"
#include "model/geometry/KernelDetail.h"
#include "model/geometry/Kernels.h"
#include "model/geometry/SideQuadratic.h"
#include "model/text/NumberText.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace {

using model_detail::facePoint;
using model_detail::FacePoint;
using model_detail::KernelInputs;
using model_detail::kind1;
using model_detail::kind2;
using model_detail::kind4;
using model_detail::kind5;
using model_detail::kind6;
using model_detail::simpsonMulti;
using model_detail::surfaceAngle;

std::string F(double v) {
    return fixedText(v, 3);
}
std::string padded(double v) {
    return padLeft(fixedText(v, 3), 11);
}

struct VolumeAndArea {
    double v1, v2, v3, v4, v5, s1, s2;
};

// The seven integrals of V and S. Integrals over the same range share their
// nodes, so each node's face point is computed once for all of them; every
// sum is still the one integrateSimpson gives for its part alone.
VolumeAndArea integrateParts(const ModelState &m) {
    const KernelInputs c(integrandInputs(m));
    const double halfPi = std::numbers::pi / 2;
    const double full = m.results.fullContactAngle;
    const double pi = std::numbers::pi;
    const int32_t n = simpsonIntervals;

    const auto v1 = simpsonMulti<1>(
        0, halfPi, n, [&](double t) { return std::array<double, 1>{kind1(c, facePoint(c, t))}; });
    const auto v2 = simpsonMulti<1>(halfPi, full, n, [&](double t) {
        return std::array<double, 1>{kind4(c, facePoint(c, t))};
    });
    // V3 (kind 2) and S1 (kind 6) over [0, fullContactAngle].
    const auto lower = simpsonMulti<2>(0, full, n, [&](double t) {
        const FacePoint p = facePoint(c, t);
        const double phi = surfaceAngle(c, p);
        return std::array<double, 2>{kind2(c, p, phi), kind6(c, p, phi)};
    });
    // V4 (kind 2), V5 (kind 5) and S2 (kind 6) over [fullContactAngle, pi].
    const auto upper = simpsonMulti<3>(full, pi, n, [&](double t) {
        const FacePoint p = facePoint(c, t);
        const double phi = surfaceAngle(c, p);
        return std::array<double, 3>{kind2(c, p, phi), kind5(c, p), kind6(c, p, phi)};
    });
    return {v1[0], v2[0], lower[0], upper[0], upper[1], lower[1], upper[2]};
}

} // namespace

void computeCharacteristics(ModelState &m, const Translator &tr) {
    const double H = m.parameters.coneHeight;
    const double h = m.parameters.cylHeight;
    const double r = m.parameters.cylRadius;
    const double s = m.results.sideSlope;
    const double k = m.results.radiusPerHeight;
    JudgeParts &j = m.results.judge;

    // The side quadratic.
    const SideQuadratic side = sideQuadratic(H, h, r, s);
    m.results.sideQuadA = side.a;
    m.results.sideQuadB = side.b;
    j.sideQuadC = side.c;
    m.results.sideDiscriminant = side.discriminant;

    // Half apex angle and least gap.
    m.results.halfApexAngle = std::atan(k);
    const double alpha = m.results.halfApexAngle;
    m.results.minGap = -(r * std::cos(alpha) - (H - h - r * std::sin(alpha)) * k) * std::cos(alpha);

    // Full contact angle (Acos clamps ratios below -1 to pi).
    m.results.fullContactAngle = Acos((h - H) / (r * (std::pow(k, -2) + 1)));

    // Largest radius that does not stick out.
    m.results.maxRadius = std::pow((H - h) * (H - h) - m.results.sideQuadB * m.results.sideQuadB /
                                                           (4 * m.results.sideQuadA),
                                   0.5);

    // The top quadratic. Its discriminant is a square, (topQuadB -
    // 2 topQuadA)^2, so a negative value can only come from rounding; the
    // cosine is then 0, the sign that there is no such angle.
    j.topQuadA = r * (1 + s * s);
    j.topQuadB = 2 * (H - h);
    j.topQuadC = j.topQuadB - r * (1 + s * s);
    j.topDiscriminant = j.topQuadB * j.topQuadB - 4 * j.topQuadA * j.topQuadC;
    if (j.topDiscriminant > 0) {
        m.results.topContactCos =
            (std::pow(j.topDiscriminant, 0.5) - j.topQuadB) / (2 * j.topQuadA);
        j.topContactCos2 = (-j.topQuadB - std::pow(j.topDiscriminant, 0.5)) / (2 * j.topQuadA);
        // Tie rule: the second root when the first is exactly -1, else the first.
        if (m.results.topContactCos == -1)
            m.results.topContactCos = j.topContactCos2;
        else
            j.topContactCos2 = m.results.topContactCos;
    } else if (j.topDiscriminant < 0) {
        m.results.topContactCos = 0;
        j.topContactCos2 = 0;
    } else {
        m.results.topContactCos =
            (std::pow(j.topDiscriminant, 0.5) - j.topQuadB) / (2 * j.topQuadA);
        j.topContactCos2 = (-j.topQuadB - std::pow(j.topDiscriminant, 0.5)) / (2 * j.topQuadA);
    }

    // The angle always belongs to these parameters: a root of exactly 0 is
    // a real angle of 90 degrees, and a discriminant that rounding made
    // negative stands for the double root -topQuadB / (2 topQuadA). The graph
    // and the readouts use the angle; for the quiz, topContactCos = 0 still
    // means that the question is not offered.
    const double angleCos =
        j.topDiscriminant < 0 ? -j.topQuadB / (2 * j.topQuadA) : m.results.topContactCos;
    m.results.topContactAngle = Acos(angleCos);

    // Volume and area with their labels.
    if (m.results.sideDiscriminant <= 0) {
        const VolumeAndArea parts = integrateParts(m);
        j.volumeV1 = parts.v1;
        j.volumeV2 = parts.v2;
        j.volumeV3 = parts.v3;
        j.volumeV4 = parts.v4;
        j.volumeV5 = parts.v5;
        j.insertedVolume = j.volumeV1 + j.volumeV2 + j.volumeV3 + j.volumeV4 + j.volumeV5;
        j.areaS1 = parts.s1;
        j.areaS2 = parts.s2;
        j.enclosedArea = j.areaS1 + j.areaS2;
    } else {
        // Sticking out: the seven parts keep their previous values.
        j.insertedVolume = 0;
        j.enclosedArea = 0;
    }
    m.results.volumeLabel = volumeLabel(m, tr);
    m.results.areaLabel = areaLabel(m, tr);
}

LabelText volumeLabel(const ModelState &m, const Translator &tr) {
    const JudgeParts &j = m.results.judge;
    LabelText label{"V=" + padded(j.insertedVolume), {}, m.results.sideDiscriminant <= 0};
    if (label.visible)
        label.tooltip = withArgs(
            tr.text("Judge", QT_TRANSLATE_NOOP(
                                 "Judge", "円柱先端面のすべてが挿入・接触したときの挿入総体積"
                                          " V (mm³)(内訳：V1=%1, V2=%2, V3=%3, V4=%4, V5=%5)")),
            {F(j.volumeV1), F(j.volumeV2), F(j.volumeV3), F(j.volumeV4), F(j.volumeV5)});
    return label;
}

LabelText areaLabel(const ModelState &m, const Translator &tr) {
    const JudgeParts &j = m.results.judge;
    const double r = m.parameters.cylRadius;
    LabelText label{"S=" + padded(j.enclosedArea), {}, m.results.sideDiscriminant <= 0};
    if (label.visible) {
        const double faceAreaRatio = j.enclosedArea / (std::numbers::pi * (r * r));
        label.tooltip = withArgs(
            tr.text("Judge",
                    QT_TRANSLATE_NOOP("Judge",
                                      "円柱先端面のすべてが挿入・接触したときの挿入接点で囲まれた"
                                      "円錐表面積 S (mm²)(内訳：S1=%1, S2=%2)、円柱先端面積比=%3")),
            {F(j.areaS1), F(j.areaS2), F(faceAreaRatio)});
    }
    return label;
}
