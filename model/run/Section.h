#pragma once

#include "model/geometry/Characteristics.h"
#include "model/run/Run.h"
#include "model/run/RunCursor.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The front view's section during a run: the readouts of the contact, the
// angle κ on the face's upper branch, and the chords that fill the face and
// the face plane's cut through the cone. x is the distance from the cylinder
// axis to the right, y downward from it (as in the contact table), model
// units; angles radians, shown in degrees.

// κ: the face angle on the upper branch of the face circle that the cone
// reaches at the same depth as the contact at `faceAngle`. Defined once the
// contact has passed the face's top contact angle (`reached`), and found
// where the quadratic in cos κ has two roots.
struct Kappa {
    bool reached = false;
    bool found = false;
    double angle = 0;
};

Kappa kappa(const Characteristics &c, double faceAngle);

// Whether the tick at `t` draws the front view's section and shows the
// readouts: up to the angle where the whole face is inside the cone.
bool drawsFrontSection(const Characteristics &c, const ContactTick &t);

// The six readouts: x, y (upward), z, θ, λ (the contact's angle round the
// cone axis from the depth axis), κ; each a prefix and the value with one
// decimal right-aligned in five. κ reads "κ=....." before the contact has
// passed the top, and has no new text where no κ is found.
struct Readouts {
    std::string x, y, z, theta, lambda;
    std::optional<std::string> kappa;
};

Readouts readouts(const Characteristics &c, const ContactTick &t);

// The six readouts' captions as laid out, shown before any section: x=xxx.x,
// y=yyy.y, z=zzz.z, θ=aaa.a, λ=aaa.a, κ=aaa.a.
inline constexpr std::array<const char *, 6> readoutCaptions = {"x=xxx.x", "y=yyy.y", "z=zzz.z",
                                                                "θ=aaa.a", "λ=aaa.a", "κ=aaa.a"};

// A horizontal chord of the front view: `level` above the cylinder axis,
// from -halfWidth to +halfWidth about it.
struct Chord {
    double level;
    double halfWidth;
};

// The face plane's cut through the cone above the contact at `t`, from the
// head point down to the contact's height, one chord per model unit.
std::vector<Chord> blackSection(const Characteristics &c, const ContactTick &t);

// The face below the contact, all of it inside the cone: while inserting the
// one chord through the contact, which the ticks build up; while extracting
// the whole segment, one chord per model unit from the face's bottom.
std::vector<Chord> insertedSegment(const Characteristics &c, const ContactTick &t, RunPhase phase);
