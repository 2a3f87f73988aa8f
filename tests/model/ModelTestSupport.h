#pragma once

// Helpers shared by the model tests.

#include "model/ModelState.h"
#include "model/Reset.h"
#include "model/Startup.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace model_test {

// The start-up values with the four parameters replaced, then initialset.
inline ModelState stateWith(double R, double H, double h, double r) {
    ModelState m;
    setStartupValues(m);
    m.coneRadius = R;
    m.coneHeight = H;
    m.cylHeight = h;
    m.cylRadius = r;
    NoResetEffects ui;
    initialset(m, ui);
    return m;
}

inline ModelState startupState() {
    ModelState m;
    setStartupValues(m);
    NoResetEffects ui;
    initialset(m, ui);
    return m;
}

// The two tests of objectdraw that a parameter set must pass.
inline bool accepted(const ModelState &m) {
    const double H = m.coneHeight, h = m.cylHeight, r = m.cylRadius;
    return h - r >= 0 && h + r <= H && !(r > (H - h) * m.radiusPerHeight);
}

inline double degrees(double radians) {
    return radians / (4 * std::atan(1.0)) * 180;
}

// Every double field of ModelState and JudgeParts, by name, for the checks
// that no field is NaN or infinite.
inline std::vector<std::pair<std::string, double>> numberFields(const ModelState &m) {
    const JudgeParts &j = m.judge;
    return {
        {"coneRadius", m.coneRadius},
        {"coneHeight", m.coneHeight},
        {"cylHeight", m.cylHeight},
        {"cylRadius", m.cylRadius},
        {"pi", m.pi},
        {"radPerDeg", m.radPerDeg},
        {"drawScale", m.drawScale},
        {"knobHomeLeft", m.knobHomeLeft},
        {"sideSlope", m.sideSlope},
        {"radiusPerHeight", m.radiusPerHeight},
        {"drawWidth", m.drawWidth},
        {"drawHeight", m.drawHeight},
        {"frontHeight", m.frontHeight},
        {"viewCenterX", m.viewCenterX},
        {"sideBaseY", m.sideBaseY},
        {"frontBaseY", m.frontBaseY},
        {"planCenterX", m.planCenterX},
        {"planCenterY", m.planCenterY},
        {"frontCenterX", m.frontCenterX},
        {"scanAngle", m.scanAngle},
        {"sideQuadA", m.sideQuadA},
        {"sideQuadB", m.sideQuadB},
        {"sideDiscriminant", m.sideDiscriminant},
        {"minGap", m.minGap},
        {"halfApexAngle", m.halfApexAngle},
        {"fullContactAngle", m.fullContactAngle},
        {"maxRadius", m.maxRadius},
        {"topContactCos", m.topContactCos},
        {"topContactAngle", m.topContactAngle},
        {"sideQuadC", j.sideQuadC},
        {"topQuadA", j.topQuadA},
        {"topQuadB", j.topQuadB},
        {"topQuadC", j.topQuadC},
        {"topDiscriminant", j.topDiscriminant},
        {"topContactCos2", j.topContactCos2},
        {"volumeV1", j.volumeV1},
        {"volumeV2", j.volumeV2},
        {"volumeV3", j.volumeV3},
        {"volumeV4", j.volumeV4},
        {"volumeV5", j.volumeV5},
        {"insertedVolume", j.insertedVolume},
        {"areaS1", j.areaS1},
        {"areaS2", j.areaS2},
        {"enclosedArea", j.enclosedArea},
    };
}

// The tables, by name, each as one flat list.
inline std::vector<std::pair<std::string, const std::vector<double> *>>
tables(const ModelState &m) {
    std::vector<std::pair<std::string, const std::vector<double> *>> t = {
        {"contactX", &m.contactX},  {"contactY", &m.contactY}, {"contactZ", &m.contactZ},
        {"mirrorX", &m.mirrorX},    {"mirrorY", &m.mirrorY},   {"mirrorZ0", &m.mirrorZ[0]},
        {"mirrorZ1", &m.mirrorZ[1]}};
    for (int row = 0; row < 7; ++row)
        t.push_back({"analysisTable" + std::to_string(row), &m.analysisTable[row]});
    return t;
}

} // namespace model_test
