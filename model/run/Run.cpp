// The run's rules over the contact table.
#include "model/run/Run.h"

#include "model/geometry/Kernels.h"

#include <cmath>
#include <numbers>

double q6FractionOf(float u) {
    // The product is formed in double from the float draw, so 0.9f gives
    // 1.0799999..., which floors to 1.07 before the clamp.
    double fraction = 1.2 * static_cast<double>(u);
    fraction = std::floor(fraction * 100) / 100;
    if (fraction > 1)
        fraction = 1;
    else if (fraction < 0.3)
        fraction += 0.5;
    return fraction;
}

void setQ6Boundary(ModelState &m, double fraction) {
    QuizState &q = m.quiz;
    q.q6Fraction = fraction;
    q.q6AngleFrom = 0;
    q.q6AngleTo = Acos(1 - q.q6Fraction);
    q.q6Volume = integrateSimpson(integrandInputs(m), q.q6AngleFrom, q.q6AngleTo, simpsonIntervals,
                                  Integrand::SegmentSweep);
    const double r = m.parameters.cylRadius;
    q.q6Ratio = q.q6Volume / (std::numbers::pi * (r * r));
    q.blackVolume.reset();
}

ContactTick contactTick(const ModelState &m, std::size_t position) {
    const Results &res = m.results;
    const Contact &c = res.contacts.at(position);
    ContactTick t;
    t.x = c.x;
    t.y = c.y;
    t.z = c.z;
    // The contact turned a quarter turn about the vertical axis, then a
    // quarter turn about the depth axis: (z, y, -x), then (z, x, y).
    const double alpha = std::numbers::pi / 2;
    const double side1 = t.z * std::sin(alpha) + t.x * std::cos(alpha);
    const double side2 = t.y;
    const double side3 = t.z * std::cos(alpha) - t.x * std::sin(alpha);
    t.sideZ = side1;
    t.sideY = side2;
    t.planZ = side1;
    t.planX = side2 * std::cos(alpha) - side3 * std::sin(alpha);
    t.faceAngle = Acos(t.y / std::sqrt(t.x * t.x + t.y * t.y));
    t.headHeight = (res.contacts.front().z - t.z) * std::abs(res.sideSlope);
    t.headLevel = t.headHeight - m.parameters.cylRadius;
    return t;
}

bool fillsQ6Region(const ModelState &m, const ContactTick &t) {
    return m.results.sideDiscriminant <= 0 && t.faceAngle <= m.quiz.q6AngleTo;
}

double q6FillTop(const ModelState &m, const ContactTick &t) {
    const double diameter = 2 * m.parameters.cylRadius;
    return diameter >= t.headHeight ? t.headHeight : diameter;
}

RunEvent stepRun(RunState &run, std::size_t contactCount) {
    if (run.runPhase == RunPhase::Insertion) {
        ++run.runIndex;
        return run.runIndex > static_cast<int>(contactCount) ? RunEvent::InsertionEnded
                                                             : RunEvent::Continues;
    }
    --run.runIndex;
    return run.runIndex > 0 ? RunEvent::Continues : RunEvent::ExtractionEnded;
}

void beginExtraction(RunState &run, std::size_t contactCount) {
    run.runIndex = static_cast<int16_t>(contactCount);
    run.runPhase = RunPhase::Extraction;
}
