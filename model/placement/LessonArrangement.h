#pragma once

#include <cstddef>
#include <vector>

// How the one window shares its room between the parameter panel and the
// views whose drawings grow with their parts. Pixels at the display scale in
// force throughout.

// A view that grows with its part: a drawing that keeps its proportions, and
// around it what does not grow (the margins, the buttons and readouts below).
struct GrowingView {
    double fixedWidth = 0;   // beside the drawing: the margins
    double fixedHeight = 0;  // above and below it: the margins and the controls below
    double drawingWidth = 1; // the drawing's outer size at zoom 1
    double drawingHeight = 1;
    double leastWidth =
        0; // the controls that do not grow, centred under the drawing, with the margins
    double shortSide = 1; // the drawing's shorter inner side at zoom 1
};

// The drawings never shrink below a quarter of their laid-out size: a part
// smaller than that scrolls.
constexpr double leastZoom = 0.25;
// The shorter side of every drawing, and of the solid view, where the window
// has room for it.
constexpr double leastDrawingSide = 300;

// The view's size with its drawing at `zoom`.
double viewWidth(const GrowingView &view, double zoom);
double viewHeight(const GrowingView &view, double zoom);
// The largest zoom at which the view fits into width × height, at least leastZoom.
double fittingZoom(const GrowingView &view, double width, double height);

// The one window's room: its client area, the panel's fixed size, what a
// splitter's handle takes, and what each part adds around what it shows
// (its margins, and a view's title above it).
struct LessonRoom {
    int width = 0;
    int height = 0;
    int panelWidth = 0;
    int handle = 0;
    int partWidth = 0;
    int partHeight = 0;
};

// The parts' sizes, what the window's splitters are given. Three columns:
// the panel, the middle one and the right-hand one. Either the plan/side view
// in the middle and the front view above the solid view on the right, or,
// where only that keeps the panel whole, the plan/side view above the front
// view in the middle and the solid view on the right.
struct LessonArrangement {
    bool frontUnderPlan = false;
    int panel = 0; // the columns' widths
    int middle = 0;
    int right = 0;
    int upper = 0; // the heights of the two parts in the column that holds two
    int lower = 0;
};

// The panel at its width and every drawing (the solid view too) at least
// leastDrawingSide on its shorter side, where the window has room for both;
// where it has not, the drawings keep that side and the panel's part is
// narrower (it scrolls), down to a sixth of the window. What is left over
// goes to the two drawings alike, as far as their parts' heights let them
// grow; the solid view fills what they leave.
LessonArrangement arrangeLesson(const LessonRoom &room, const GrowingView &plan,
                                const GrowingView &front);

// Whether `sizes`, the arrangement kept for a splitter of `parts` parts, can
// be given to it on a screen whose side along the splitter is `extent`
// pixels: one size for each part, each at least a pixel, all of them
// together within the screen. Anything else was damaged (by hand, or
// by another program) and is passed over.
bool arrangementFits(const std::vector<int> &sizes, std::size_t parts, int extent);
