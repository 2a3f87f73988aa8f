#pragma once

// What the solid view is given, built with the core's own operations: the
// scene before a run, during a run and after a run.

#include "model/geometry/Characteristics.h"
#include "model/run/RunCursor.h"
#include "model/run/RunTable.h"
#include "model/solid/Solid.h"
#include "tests/support/ModelAfterRun.h"

#include <cstddef>

namespace solid_test {

// The characteristics of a scene with the run table and where the run
// stands.
struct SolidState {
    Characteristics characteristics;
    RunTable table; // empty: no run
    RunCursor cursor;

    SolidScene scene() const { return solidScene(characteristics, table, cursor); }
    double faceDepth() const { return ::faceDepth(table, cursor); }
};

// The scene before any run.
inline SolidState resetState(double R = 130, double H = 260, double h = 115, double r = 55) {
    return {computeCharacteristics({R, H, h, r}), {}, {}};
}

// Every entry shown both ways: the end of the run.
inline SolidState finishedRun(double R = 130, double H = 260, double h = 115, double r = 55) {
    const AfterRun run = afterRun({R, H, h, r});
    return {run.characteristics, run.table, runEnd(run.table.contacts.size())};
}

// A run with `shown` entries of `phase` shown.
inline SolidState duringRun(RunPhase phase, std::size_t shown, double R = 130, double H = 260,
                            double h = 115, double r = 55) {
    const AfterRun run = afterRun({R, H, h, r});
    return {run.characteristics, run.table, {phase, shown}};
}

} // namespace solid_test
