#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The one program-wide record: parameters with their ranges, constants, view
// geometry, the contact and analysis tables, the run state, the characteristic
// quantities and the values the quiz and the exports read. Lengths are model
// units, angles radians, view coordinates pixels of the drawing surfaces.

struct Range {
    double min = 0;
    double max = 0;
};

// Caption, tool tip and visibility of a label whose text the model builds.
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

struct ModelState {
    static constexpr int parameterCount = 4;

    // 1. Parameters and their ranges (index 0..3 on the panel).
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

    // 2. Fixed constants.
    double pi = 0;
    double radPerDeg = 0;
    double drawScale = 0;
    int16_t timerInterval = 0;
    double knobHomeLeft = 0; // layout units

    // 3. Slope constants, set by initialset.
    double sideSlope = 0;       // -H / R
    double radiusPerHeight = 0; // R / H

    // 4. View geometry (pixels).
    double drawWidth = 0;
    double drawHeight = 0;
    double frontHeight = 0;
    double viewCenterX = 0;
    double sideBaseY = 0;
    double frontBaseY = 0;
    double planCenterX = 0;
    double planCenterY = 0;
    double frontCenterX = 0;
    double frontApexY = 0;
    double halfWidthAtCylTop = 0;
    double halfWidthAtCylBottom = 0;
    double sideCylTopY = 0;
    double sideCylBottomY = 0;
    double frontCylCenterY = 0;
    double lastContactDepth = 0;

    // 5. Contact and analysis tables, indices 0..N with N = 182; data in
    // columns 1..contactCount, column 0 stays 0.
    std::vector<double> contactX, contactY, contactZ;
    std::vector<double> mirrorX, mirrorY;
    std::array<std::vector<double>, 2> mirrorZ;       // (row, column)
    std::array<std::vector<double>, 7> analysisTable; // (row, column)
    int16_t contactCount = 0;
    double scanAngle = 0;

    // 6. Run state.
    int16_t runIndex = 0;
    int16_t runPhase = 0; // 0 insertion, 1 extraction
    double insertLineOffset = 0;
    double extractLineOffset = 0;

    // 7. Characteristic quantities (judgeset).
    double sideQuadA = 0;
    double sideQuadB = 0;
    double sideDiscriminant = 0;
    double minGap = 0;
    double halfApexAngle = 0;
    double fullContactAngle = 0;
    double maxRadius = 0;
    double topContactCos = 0;
    double topContactAngle = 0;
    JudgeParts judge;
    LabelText volumeLabel; // lblV of the front view window
    LabelText areaLabel;   // lblS of the front view window

    // 8. Quiz values.
    double q6Fraction = 0;
    double q6AngleFrom = 0;
    double q6AngleTo = 0;
    double q6Volume = 0;
    double q6Ratio = 0;
    double q6Depth = 0;
    double blackVolume = 0;
    double blackAngleFrom = 0;
    double blackAngleTo = 0;
    double blackVolume1 = 0;
    double blackVolume2 = 0;
    double wholeVolumeRatio = 0;
    int16_t questionIndex = 0;

    // 9. Export.
    int16_t saveKind = 0; // 1 contact coordinates, 2 analysis data

    // 10. Front view section.
    double kappaQuadA = 0;
    double kappaQuadB = 0;
    double kappaQuadC = 0;
    double kappaDiscriminant = 0;
    double kappaAngle = 0;
};
