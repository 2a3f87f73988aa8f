#pragma once

#include "model/geometry/Characteristics.h"
#include "model/parameters/Startup.h"
#include "model/run/Run.h"
#include "model/run/RunTable.h"

// What a finished run leaves, by the core's own rules: the characteristics
// of the four lengths `d` (the start-up ones by default), the run table with
// Q6's region and the run's Q6 draw `q6Fraction`.
struct AfterRun {
    Characteristics characteristics;
    RunTable table;
    double q6Fraction = 0.5;

    const Dimensions &dimensions() const { return characteristics.dimensions; }
};

inline AfterRun afterRun(const Dimensions &d = startupDimensions(), double q6Fraction = 0.5) {
    AfterRun run{computeCharacteristics(d), buildRunTable(d), q6Fraction};
    run.table.q6AngleTo = q6AngleTo(q6Fraction);
    return run;
}

// The same with only the cylinder's radius changed.
inline AfterRun afterRunWithRadius(double cylRadius) {
    Dimensions d = startupDimensions();
    d.cylRadius = cylRadius;
    return afterRun(d);
}
