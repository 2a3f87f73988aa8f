// The run's speed: its choices and the interval between ticks.
#include "model/run/RunSpeed.h"

#include <algorithm>
#include <cmath>

int tickInterval(int laidOutMilliseconds, double speed) {
    return static_cast<int>(std::lround(laidOutMilliseconds / speed));
}

double chosenRunSpeed(std::optional<double> kept) {
    if (kept && std::find(runSpeeds.begin(), runSpeeds.end(), *kept) != runSpeeds.end())
        return *kept;
    return 1;
}
