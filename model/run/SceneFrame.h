#pragma once

#include "model/geometry/Characteristics.h"
#include "model/run/RunCursor.h"
#include "model/run/RunTable.h"
#include "model/text/Text.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// Everything the plan and side view and the front view show at a cursor of a
// run, as values: a frame. Lengths are millimetres of the drawing, x to the
// right and y down from its top left corner; a model unit is a millimetre.
// The drawings are laid out at 0.5 pixels per millimetre (349 x 421 and
// 349 x 213 pixels), and a frame's coordinates are formed by the very
// operations of the laid-out pixels, times two: mapped back at that size they
// are the same pixels, bit for bit.

// The colours of the frames: the views' palette, the markers' red and the
// movement lines' pale blue.
enum class Ink { Black, Blue, LightCyan, LightMagenta, Red, PaleBlue };

enum class Dash { Solid, Dotted };

enum class Shape {
    Line,   // from (x1, y1) to (x2, y2)
    Circle, // centre (x1, y1), radius
    Point,  // at (x1, y1)
    Disc,   // filled: centre (x1, y1), radius
};

// Lines, circles and points are hairlines, one pixel at the laid-out size,
// growing with the drawing; a point is a square as wide.
constexpr double hairline = 2;

struct ScenePrimitive {
    Shape shape = Shape::Line;
    double x1 = 0, y1 = 0;
    double x2 = 0, y2 = 0;
    double radius = 0;
    Ink ink = Ink::Blue;
    Dash dash = Dash::Solid;
    bool operator==(const ScenePrimitive &) const = default;
};

// A crossing label: its box, its text in `ink`, in a single frame.
struct FrameCaption {
    double left = 0, top = 0, width = 0, height = 0;
    std::string text;
    Ink ink = Ink::Red;
    bool framed = true;
    bool operator==(const FrameCaption &) const = default;
};

// One drawing of a frame, its parts in the order they are painted: `base`,
// the static scene (with the run start's edges once a run has begun);
// `trace`, what the run's ticks drew up to the cursor, in their order;
// `top`, what is drawn over the trace again (an earlier copy of the same
// primitive is hidden by it); then the dotted movement lines (`guides`: the
// far side's three, then the near side's), the head-point `markers` and the
// crossing `captions`.
struct FrameDrawing {
    double width = 0, height = 0;
    std::vector<ScenePrimitive> base;
    std::vector<ScenePrimitive> trace;
    std::vector<ScenePrimitive> top;
    std::vector<ScenePrimitive> guides;
    std::vector<ScenePrimitive> markers;
    std::vector<FrameCaption> captions;
    bool operator==(const FrameDrawing &) const = default;
};

// Where the stepping strip stands: `shown` of the `count` entries of `phase`
// (count 0: no run).
struct FrameStepping {
    RunPhase phase = RunPhase::Insertion;
    std::size_t shown = 0;
    std::size_t count = 0;
    bool operator==(const FrameStepping &) const = default;
};

struct SceneFrame {
    FrameDrawing planSide; // the plan view above, the side view below
    FrameDrawing front;
    // x, y, z, θ, λ and κ of the last contact the front view's section showed
    // (κ from the last that had one), else their captions as laid out.
    std::array<std::string, 6> readouts;
    LabelText volume;
    LabelText area;
    FrameStepping stepping;
    bool operator==(const SceneFrame &) const = default;
};

// The frame of `c` where the run of `table` stands at `cursor` (an empty table:
// the static scene, whatever the cursor), computed directly; V's and S's tool
// tips in `tr`'s language.
SceneFrame sceneFrame(const Characteristics &c, const RunTable &table, RunCursor cursor,
                      const Translator &tr = untranslated());

// The tick at `cursor` applied to `frame`, the frame at `cursor`: what the
// tick draws appended to the traces (the front view's begun afresh by an
// extraction tick that draws its section), the lines, markers and readouts it
// moves. The cursor moves on (`advance`), at the end of the insertion to the
// extraction's start; the event of that move. The way to follow a run forward
// one tick at a time.
RunEvent applyTick(SceneFrame &frame, const Characteristics &c, const RunTable &table,
                   RunCursor &cursor);
