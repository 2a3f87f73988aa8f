#pragma once

#include "model/Dimensions.h"
#include "model/text/Text.h"

#include <string>

// Whether the cylinder fits the cone: it must stand between the cone's base
// and its apex, and be no wider than the cone at the height of its axis.
// Equality passes both tests. A cylinder that fits may still stick out of the
// cone's side above or below its axis; that is a warning, not a refusal.
enum class Refusal {
    None,
    HeightAndRadius, // h - r < 0 or h + r > H
    TooThick,        // r > (H - h) R / H
};

struct Validation {
    Refusal refusal = Refusal::None;
    // The cone's radius at the height of the cylinder's axis, (H - h) R / H:
    // the largest radius the second test lets through.
    double widthAtAxis = 0;
    // That radius lies below the least radius a cylinder may have: no
    // cylinder fits at this axis height.
    bool noRadiusFits = false;
};

Validation validate(const Dimensions &d);

// The text of the error box of a refusal, lines joined by CR LF; empty when
// the parameters are accepted.
std::string refusalMessage(const Validation &v, const Translator &tr = untranslated());
