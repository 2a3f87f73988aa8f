#pragma once

#include "model/Dimensions.h"
#include "model/text/Text.h"

#include <array>
#include <string>

// The named parameter sets of ファイル → 例題, each showing one thing the
// geometry does, with a one-line note.

// How the cylinder lies against the cone's side.
enum class SideContact { Inside, Touches, SticksOut };

struct Preset {
    const char *name; // Japanese, through the translator
    const char *note; // one line, Japanese, through the translator
    Dimensions params;
    SideContact side;
};

constexpr int presetCount = 7;

// The sets in menu order, the start-up set first.
const std::array<Preset, presetCount> &presets();

// The preset's name and note in `tr`'s language.
std::string presetName(const Preset &p, const Translator &tr = untranslated());
std::string presetNote(const Preset &p, const Translator &tr = untranslated());
