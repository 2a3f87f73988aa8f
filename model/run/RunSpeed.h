#pragma once

#include <array>
#include <optional>

// Milliseconds between two ticks of a run at its laid-out pace.
inline constexpr int laidOutTickInterval = 100;

// The speeds a run can go at, as multiples of its laid-out pace.
inline constexpr std::array<double, 5> runSpeeds = {0.25, 0.5, 1, 2, 4};

// Milliseconds between two ticks of a run at `speed` when the laid-out pace
// is `laidOutMilliseconds` between ticks.
int tickInterval(int laidOutMilliseconds, double speed);

// The speed a run starts with: `kept` where it is one of runSpeeds, else 1.
double chosenRunSpeed(std::optional<double> kept);
