#pragma once

#include "model/Dimensions.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The state of the geometry, split by who writes each part: the parameters
// (the panel), the constants (the start-up), the results derived from the
// parameters (initialset, judgeset, contactset), the run (the run start and
// the animation step), the quiz (the run start and the answer evaluation)
// and the export choice (the save buttons). Lengths are model units, angles
// radians. Pixel geometry belongs to the views, not here.

struct Range {
    double min = 0;
    double max = 0;
};

// The four parameters with their ranges, reached by name or by their panel
// index 0..3 (coneRadius, coneHeight, cylHeight, cylRadius).
struct Parameters {
    static constexpr int count = 4;

    double coneRadius = 0; // R
    Range coneRadiusRange;
    double coneHeight = 0; // H
    Range coneHeightRange;
    double cylHeight = 0; // h, the cylinder axis above the cone base
    Range cylHeightRange;
    double cylRadius = 0; // r
    Range cylRadiusRange;

    double &parameter(int index);
    double parameter(int index) const;
    Range &range(int index);
    const Range &range(int index) const;

    // The four lengths as a plain value.
    Dimensions dimensions() const { return {coneRadius, coneHeight, cylHeight, cylRadius}; }
};

// Fixed at the start-up.
struct Constants {
    double pi = 0;
    double radPerDeg = 0;      // the angle step of the contact table
    double drawScale = 0;      // view pixels per model unit
    int16_t timerInterval = 0; // milliseconds between the animation's ticks
    double knobHomeLeft = 0;   // layout units: a knob's left at its parameter's minimum
};

// Caption, tool tip and visibility of a label whose text the core builds.
struct LabelText {
    std::string caption;
    std::string tooltip;
    bool visible = false;
};

// Values judgeset keeps for itself from call to call.
struct JudgeParts {
    double sideQuadC = 0;
    double topQuadA = 0;
    double topQuadB = 0;
    double topQuadC = 0;
    double topDiscriminant = 0;
    double topContactCos2 = 0;
    double volumeV1 = 0;
    double volumeV2 = 0;
    double volumeV3 = 0;
    double volumeV4 = 0;
    double volumeV5 = 0;
    double insertedVolume = 0;
    double areaS1 = 0;
    double areaS2 = 0;
    double enclosedArea = 0;
};

// What the core derives from the parameters: the slope constants and emptied
// tables (initialset), the characteristic quantities with the texts of V and
// S (judgeset), and the contact and analysis tables (contactset).
struct Results {
    // Slope constants.
    double sideSlope = 0;       // -H / R
    double radiusPerHeight = 0; // R / H

    // Characteristic quantities.
    double sideQuadA = 0;
    double sideQuadB = 0;
    double sideDiscriminant = 0; // > 0: the cylinder sticks out of the cone's side
    double minGap = 0;
    double halfApexAngle = 0;
    double fullContactAngle = 0;
    double maxRadius = 0;
    double topContactCos = 0; // 0 stands for no such angle
    double topContactAngle = 0;
    JudgeParts judge;
    LabelText volumeLabel; // lblV of the front view window
    LabelText areaLabel;   // lblS of the front view window

    // Contact and analysis tables, indices 0..N with N = 182; data in
    // columns 1..contactCount, column 0 stays 0.
    std::vector<double> contactX, contactY, contactZ;
    std::vector<double> mirrorX, mirrorY;
    std::array<std::vector<double>, 2> mirrorZ;       // (row, column)
    std::array<std::vector<double>, 7> analysisTable; // (row, column)
    int16_t contactCount = 0;
    double scanAngle = 0;
};

enum class RunPhase : int16_t { Insertion = 0, Extraction = 1 };

// Where a run stands.
struct RunState {
    int16_t runIndex = 0; // the column of the contact table the next tick shows
    RunPhase runPhase = RunPhase::Insertion;
    bool paused = false; // "stop" pressed during the run
    double speed = 1;    // the chosen speed, a multiple of the laid-out pace
};

// The boundary of question Q6 (set at the run start) and the values of the
// answer evaluation.
struct QuizState {
    double q6Fraction = 0;
    double q6AngleFrom = 0;
    double q6AngleTo = 0;
    double q6Volume = 0;
    double q6Ratio = 0;
    double q6Depth = 0;
    double blackVolume = 0; // 0: not computed since the run start
    double blackAngleFrom = 0;
    double blackAngleTo = 0;
    double blackVolume1 = 0;
    double blackVolume2 = 0;
    double wholeVolumeRatio = 0;
    int16_t questionIndex = 0; // 0 is Q1, 5 is Q6
};

enum class SaveKind : int16_t { ContactCoordinates = 1, AnalysisData = 2 };

// The export the last "save" pressed asks for.
struct ExportChoice {
    SaveKind saveKind = SaveKind::ContactCoordinates;
};

struct ModelState {
    Parameters parameters;
    Constants constants;
    Results results;
    RunState run;
    QuizState quiz;
    ExportChoice exportChoice;
};
