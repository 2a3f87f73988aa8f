#pragma once

#include "model/analysis/Exports.h"
#include "model/lesson/VariantCode.h"
#include "model/parameters/Parameters.h"
#include "model/run/RunCursor.h"

#include <optional>

// What the program keeps between its events, split by who writes each part:
// the parameters (the panel), where the run stands (the run's start, its
// ticks and steps), the quiz's draw (the run's start, and the opening of a
// variant's code) and the export choice (the save buttons). What is derived
// from these, the characteristics of the parameters and the table of a run,
// is held by those who show it. Lengths are model units.

// Where a run stands and how it goes.
struct RunState {
    // The entries the run has shown; meaningful while there is a run table.
    RunCursor cursor;
    bool paused = false; // "stop" pressed during the run
    double speed = 1;    // the chosen speed, a multiple of the laid-out pace
};

// The quiz's draw. The run's start draws the fraction of the cylinder's
// radius that bounds Q6's region; the questions draw their points and options
// as they open. A worksheet's variant opened by its code stays here while its
// parameters are in force, and then the run's start and the questions take
// its draw instead, so that the quiz asks what the variant's sheet asks.
struct QuizDraw {
    double q6Fraction = 0;
    std::optional<CodedVariant> variant;
};

// The export the last "save" pressed asks for.
struct ExportChoice {
    SaveKind saveKind = SaveKind::ContactCoordinates;
};

struct ModelState {
    Parameters parameters;
    RunState run;
    QuizDraw quiz;
    ExportChoice exportChoice;
};
