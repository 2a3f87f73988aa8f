#pragma once

#include "model/geometry/Characteristics.h"
#include "model/run/RunTable.h"

#include <string>
#include <vector>

// What the analysis graph shows of a finished run, and the scales of its two
// axes: the face angle in degrees along the bottom, the lengths in mm up the
// left. Each axis is cut into six equal steps between its seven captioned
// values, with an uncaptioned tick every tick step.

constexpr int graphSteps = 6;

// The gap at a face angle belongs to the face point a quarter turn further
// on: its curve is drawn this many degrees to the right, for the angles up to
// the quarter turn itself.
constexpr double graphGapShift = 90;

// A closed range of values on an axis.
struct GraphRange {
    double lowest = 0;
    double highest = 0;
};

// One axis: from `lowest` to `highest` = lowest + graphSteps * step.
struct GraphAxis {
    double lowest = 0;
    double highest = 0;
    double step = 0;     // between two captioned values
    double tickStep = 0; // between two ticks
    // The value of caption i, 0 to graphSteps.
    double value(int i) const { return lowest + i * step; }
    // The ticks from lowest to highest, both ends included.
    int tickCount() const;
};

// The caption of an axis value: the number as the program writes numbers
// ("30", "2.5", "-50").
std::string graphCaption(double value);

// The analysis rows of a run and its markers, as the graph draws them.
struct GraphData {
    std::vector<AnalysisRow> rows; // in increasing face angle
    double gapMarker = 0;          // degrees: the half apex angle, shifted like the gap
    double fullContactMarker = 0;  // degrees
    double topContactMarker = 0;   // degrees
    double diameter = 0;           // mm: the height of the face's diameter
};

// The graph's data after a run of `table` for `c`: the analysis rows, the
// three characteristic angles in degrees and the face diameter 2 r.
GraphData graphData(const Characteristics &c, const RunTable &table);

// The ranges the data reach: every face angle drawn (the gap's shifted), the
// markers, and every length drawn with the diameter. Values that are not
// finite are left out; no data gives an empty range at 0.
GraphRange angleRange(const GraphData &data);
GraphRange lengthRange(const GraphData &data);

// The axes the data fit on. Each reaches at least as far as laid out, 0 to
// 180 degrees (the face's half turn) and 0 to 300 mm, and further where the
// data go beyond.
struct GraphScale {
    GraphAxis angle;
    GraphAxis length;
};
GraphScale graphScale(const GraphData &data);

// The shortest axis of six steps over `range` whose step is a round number of
// degrees (15, 30, 45, 90 times a power of ten; a tick every third of a step)
// or of mm (1, 2, 2.5, 5 times a power of ten; a tick every fifth, the 2 every
// fourth). Its lowest value is a whole number of steps. A range of no width
// is taken as one unit wide.
GraphAxis angleAxis(GraphRange range);
GraphAxis lengthAxis(GraphRange range);
