#pragma once

#include "model/analysis/Exports.h"
#include "model/parameters/Parameters.h"
#include "model/run/RunCursor.h"

// What the program keeps between its events, split by who writes each part:
// the parameters (the panel), where the run stands (the run's start, its
// ticks and steps), the quiz's draw (the run's start) and the export choice
// (the save buttons). What is derived from these, the characteristics of the
// parameters and the table of a run, is held by those who show it. Lengths
// are model units.

// Where a run stands and how it goes.
struct RunState {
    // The entries the run has shown; meaningful while there is a run table.
    RunCursor cursor;
    bool paused = false; // "stop" pressed during the run
    double speed = 1;    // the chosen speed, a multiple of the laid-out pace
};

// The random draw of the run's start: the fraction of the cylinder's radius
// that bounds Q6's region.
struct QuizDraw {
    double q6Fraction = 0;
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
