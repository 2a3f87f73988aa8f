#pragma once

// Helpers shared by the model tests.

#include "model/ModelState.h"
#include "model/parameters/Reset.h"
#include "model/parameters/Startup.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace model_test {

// The start-up values with the four parameters replaced, then resetForParameters.
inline ModelState stateWith(double R, double H, double h, double r) {
    ModelState m;
    setStartupValues(m);
    m.parameters.coneRadius = R;
    m.parameters.coneHeight = H;
    m.parameters.cylHeight = h;
    m.parameters.cylRadius = r;
    NoResetEffects ui;
    resetForParameters(m, ui);
    return m;
}

inline ModelState startupState() {
    ModelState m;
    setStartupValues(m);
    NoResetEffects ui;
    resetForParameters(m, ui);
    return m;
}

inline double degrees(double radians) {
    return radians / std::numbers::pi * 180;
}

// Every double field of ModelState and JudgeParts, by name, for the checks
// that no field is NaN or infinite.
inline std::vector<std::pair<std::string, double>> numberFields(const ModelState &m) {
    const JudgeParts &j = m.results.judge;
    return {
        {"coneRadius", m.parameters.coneRadius},
        {"coneHeight", m.parameters.coneHeight},
        {"cylHeight", m.parameters.cylHeight},
        {"cylRadius", m.parameters.cylRadius},
        {"radPerDeg", m.constants.radPerDeg},
        {"sideSlope", m.results.sideSlope},
        {"radiusPerHeight", m.results.radiusPerHeight},
        {"scanAngle", m.results.scanAngle},
        {"sideQuadA", m.results.sideQuadA},
        {"sideQuadB", m.results.sideQuadB},
        {"sideDiscriminant", m.results.sideDiscriminant},
        {"minGap", m.results.minGap},
        {"halfApexAngle", m.results.halfApexAngle},
        {"fullContactAngle", m.results.fullContactAngle},
        {"maxRadius", m.results.maxRadius},
        {"topContactCos", m.results.topContactCos},
        {"topContactAngle", m.results.topContactAngle},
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

// The run's data column by column, by name: the contacts' coordinates and
// the analysis rows' seven values.
inline std::vector<std::pair<std::string, std::vector<double>>> tables(const ModelState &m) {
    std::vector<std::pair<std::string, std::vector<double>>> t;
    const auto column = [&](const std::string &name, const auto &rows, auto value) {
        std::vector<double> values;
        for (const auto &row : rows)
            values.push_back(value(row));
        t.push_back({name, values});
    };
    const std::vector<Contact> &c = m.results.contacts;
    column("contact x", c, [](const Contact &p) { return p.x; });
    column("contact y", c, [](const Contact &p) { return p.y; });
    column("contact z", c, [](const Contact &p) { return p.z; });
    const std::vector<AnalysisRow> &a = m.results.analysis;
    column("angle", a, [](const AnalysisRow &row) { return row.angle; });
    column("gap", a, [](const AnalysisRow &row) { return row.gap; });
    column("inserted length", a, [](const AnalysisRow &row) { return row.insertedLength; });
    column("head point", a, [](const AnalysisRow &row) { return row.headPoint; });
    column("sector area", a, [](const AnalysisRow &row) { return row.sectorArea; });
    column("triangle area", a, [](const AnalysisRow &row) { return row.triangleArea; });
    column("segment area", a, [](const AnalysisRow &row) { return row.segmentArea; });
    return t;
}

} // namespace model_test
