#pragma once

#include "model/Dimensions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The state of the geometry, split by who writes each part: the parameters
// (the panel), the constants (the start-up), the results derived from the
// parameters (resetForParameters, computeCharacteristics, buildContactTable), the run (the run
// start and the animation step), the quiz (the run start and the answer evaluation) and the export
// choice (the save buttons). Lengths are model units, angles radians. Pixel geometry belongs to the
// views, not here.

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
    double radPerDeg = 0;      // the angle step of the contact table
    int16_t timerInterval = 0; // milliseconds between the animation's ticks
};

// Caption, tool tip and visibility of a label whose text the core builds.
struct LabelText {
    std::string caption;
    std::string tooltip;
    bool visible = false;
};

// Values computeCharacteristics keeps for itself from call to call.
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

// A point where the cylinder's front face meets the cone's side, model
// units: x across the face (right of the axis positive, as the viewer sees
// it), y below the cylinder's axis, z the depth in front of the cone's axis.
struct Contact {
    double x = 0;
    double y = 0;
    double z = 0;

    // The same point on the other half of the face.
    Contact mirrored() const { return {-x, y, z}; }
};

// What the analysis records of one whole degree of face angle: the angle
// (degrees, 0 at the face's lowest point), the gap a quarter turn further on,
// the length the face has gone in, the head point's height above the
// cylinder's bottom edge, and the inserted part of the face (square model
// units): the sector of twice the angle, the triangle of the chord, and the
// segment that is their difference.
struct AnalysisRow {
    double angle = 0;
    double gap = 0;
    double insertedLength = 0;
    double headPoint = 0;
    double sectorArea = 0;
    double triangleArea = 0;
    double segmentArea = 0;
};

// What the core derives from the parameters: the slope constants and emptied
// tables (resetForParameters), the characteristic quantities with the texts of V and
// S (computeCharacteristics), and the run's contacts and analysis rows (buildContactTable).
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
    LabelText volumeLabel; // the front view's label of V
    LabelText areaLabel;   // the front view's label of S

    // The run's data: the contacts in run order (by decreasing depth, equal
    // depths by increasing face angle) and the analysis rows by increasing
    // face angle, one of each per admitted whole degree (buildContactTable).
    std::vector<Contact> contacts;
    std::vector<AnalysisRow> analysis;
    double scanAngle = 0;
};

enum class RunPhase : int16_t { Insertion = 0, Extraction = 1 };

// Where a run stands.
struct RunState {
    // The number of the contact the next tick shows, 1 for the first of
    // results.contacts; 0 before a run and after its end.
    int16_t runIndex = 0;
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
    // The volume above the contact curve, once computed since the run start
    // (or since the question window was last closed by its button).
    std::optional<double> blackVolume;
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
