// computeCharacteristics: the characteristic quantities of the configuration, the inserted
// volume V and the enclosed cone surface area S with their labels.
#include "model/geometry/Characteristics.h"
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

// The seven integrals of V and S. Integrals over the same range share their
// nodes, so each node's face point is computed once for all of them; every
// sum is still the one integrateSimpson gives for its part alone.
VolumeAndArea integrateParts(const Dimensions &d, double fullContactAngle) {
    const KernelInputs c(integrandInputs(d));
    const double halfPi = std::numbers::pi / 2;
    const double full = fullContactAngle;
    const double pi = std::numbers::pi;
    const int n = simpsonIntervals;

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
    VolumeAndArea parts;
    parts.v1 = v1[0];
    parts.v2 = v2[0];
    parts.v3 = lower[0];
    parts.v4 = upper[0];
    parts.v5 = upper[1];
    parts.volume = parts.v1 + parts.v2 + parts.v3 + parts.v4 + parts.v5;
    parts.s1 = lower[1];
    parts.s2 = upper[2];
    parts.area = parts.s1 + parts.s2;
    return parts;
}

// The face angle at which the contact reaches the face's top, from the top
// quadratic A u^2 + B u + C in its cosine u, and whether the quiz asks for it.
struct TopContact {
    double angle = 0;
    bool asked = false;
};

TopContact topContact(const Dimensions &d) {
    const double H = d.coneHeight;
    const double h = d.cylHeight;
    const double r = d.cylRadius;
    const double s = -d.coneHeight / d.coneRadius;
    const double A = r * (1 + s * s);
    const double B = 2 * (H - h);
    const double C = B - r * (1 + s * s);
    const double discriminant = B * B - 4 * A * C;
    // The discriminant is a square, (B - 2 A)^2, so a negative value can only
    // come from rounding; the cosine is then 0, the sign that there is no such
    // angle.
    double cosine = 0;
    if (discriminant >= 0) {
        cosine = (std::pow(discriminant, 0.5) - B) / (2 * A);
        // Tie rule: the second root when the first is exactly -1.
        if (discriminant > 0 && cosine == -1)
            cosine = (-B - std::pow(discriminant, 0.5)) / (2 * A);
    }
    // The angle always belongs to these parameters: a root of exactly 0 is a
    // real angle of 90 degrees, and a discriminant that rounding made
    // negative stands for the double root -B / (2 A). The graph and the
    // readouts use the angle; the quiz does not ask for an angle whose cosine
    // is 0.
    const double angleCos = discriminant < 0 ? -B / (2 * A) : cosine;
    return {Acos(angleCos), cosine != 0};
}

} // namespace

Characteristics computeCharacteristics(const Dimensions &d) {
    const double H = d.coneHeight;
    const double h = d.cylHeight;
    const double r = d.cylRadius;
    const double s = -d.coneHeight / d.coneRadius;
    const double k = d.coneRadius / d.coneHeight;
    Characteristics c;
    c.dimensions = d;

    const SideQuadratic side = sideQuadratic(H, h, r, s);
    c.sticksOut = side.discriminant > 0;
    c.crossings = sideCrossings(d);

    c.halfApexAngle = std::atan(k);
    const double alpha = c.halfApexAngle;
    c.minGap = -(r * std::cos(alpha) - (H - h - r * std::sin(alpha)) * k) * std::cos(alpha);
    // Acos clamps ratios below -1 to pi.
    c.fullContactAngle = Acos((h - H) / (r * (std::pow(k, -2) + 1)));
    c.maxRadius = std::pow((H - h) * (H - h) - side.b * side.b / (4 * side.a), 0.5);

    const TopContact top = topContact(d);
    c.topContactAngle = top.angle;
    c.hasTopContact = top.asked;

    if (side.discriminant <= 0)
        c.inserted = integrateParts(d, c.fullContactAngle);
    return c;
}

LabelText volumeLabel(const Characteristics &c, const Translator &tr) {
    const double volume = c.inserted ? c.inserted->volume : 0;
    LabelText label{"V=" + padded(volume), {}, c.inserted.has_value()};
    if (const auto &j = c.inserted)
        label.tooltip = withArgs(
            tr.text("Characteristics",
                    QT_TRANSLATE_NOOP("Characteristics",
                                      "円柱先端面のすべてが挿入・接触したときの挿入総体積"
                                      " V (mm³)(内訳：V1=%1, V2=%2, V3=%3, V4=%4, V5=%5)")),
            {F(j->v1), F(j->v2), F(j->v3), F(j->v4), F(j->v5)});
    return label;
}

LabelText areaLabel(const Characteristics &c, const Translator &tr) {
    const double area = c.inserted ? c.inserted->area : 0;
    LabelText label{"S=" + padded(area), {}, c.inserted.has_value()};
    if (const auto &j = c.inserted) {
        const double r = c.dimensions.cylRadius;
        const double faceAreaRatio = j->area / (std::numbers::pi * (r * r));
        label.tooltip = withArgs(
            tr.text("Characteristics",
                    QT_TRANSLATE_NOOP("Characteristics",
                                      "円柱先端面のすべてが挿入・接触したときの挿入接点で囲まれた"
                                      "円錐表面積 S (mm²)(内訳：S1=%1, S2=%2)、円柱先端面積比=%3")),
            {F(j->s1), F(j->s2), F(faceAreaRatio)});
    }
    return label;
}

std::string protrusionWarning(const Characteristics &c, const Translator &tr) {
    return withArgs(
        tr.text("Crossings",
                QT_TRANSLATE_NOOP("Crossings", "円柱が円錐からはみ出します！\r\n"
                                               "円柱の太さの補正を推奨します。\r\n"
                                               "（%1以下）\r\n"
                                               "併せて、はみ出す部分の座標を表示します。")),
        {fixedText(c.maxRadius, 3)});
}
