#pragma once

// The model as the solid view finds it, built with the model's own
// operations: after a reset, during a run and after a run.

#include "model/geometry/Judge.h"
#include "model/parameters/Reset.h"
#include "model/parameters/Startup.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/support/ModelAfterRun.h"

#include <cstdint>

namespace solid_test {

inline Dimensions lengths(double R, double H, double h, double r) {
    return {R, H, h, r};
}

// The start-up values with the four lengths, reset and judged: the scene
// before any run.
inline ModelState resetState(double R = 130, double H = 260, double h = 115, double r = 55) {
    ModelState m = model_test::stateWith(R, H, h, r);
    computeCharacteristics(m);
    return m;
}

// Every entry shown both ways: runIndex 0 is where the last extraction tick
// leaves it.
inline ModelState finishedRun(double R = 130, double H = 260, double h = 115, double r = 55) {
    ModelState m = modelAfterRun(lengths(R, H, h, r));
    m.run.runIndex = 0;
    m.run.runPhase = RunPhase::Extraction;
    return m;
}

// The run state a tick leaves for the next one: the phase and the entry the
// next tick shows.
inline ModelState duringRun(RunPhase phase, int16_t nextIndex, double R = 130, double H = 260,
                            double h = 115, double r = 55) {
    ModelState m = modelAfterRun(lengths(R, H, h, r));
    m.run.runPhase = phase;
    m.run.runIndex = nextIndex;
    return m;
}

} // namespace solid_test
