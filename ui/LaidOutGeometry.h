#pragma once

// The laid-out geometry of the panel, the plan/side view and the front view:
// each window's place on the screen, its client size and every control in
// it, in layout units (1/1440 inch, 15 to a logical pixel at scale 1) of the
// area that holds the control. The windows' layouts take their margins,
// spacings and fixed sizes from here and from nowhere else, so that at scale
// 1 in a window of its own every control stands where this table has it.

struct LaidOutSize {
    double width;
    double height;
};

struct LaidOutRect {
    double left;
    double top;
    double width;
    double height;

    constexpr double right() const { return left + width; }
    constexpr double bottom() const { return top + height; }
    constexpr LaidOutSize size() const { return {width, height}; }
    // The same rectangle moved by (dx, dy).
    constexpr LaidOutRect moved(double dx, double dy) const {
        return {left + dx, top + dy, width, height};
    }
};

struct LaidOutPlace {
    double left;
    double top;
};

// The parameter panel: the menu bar strip, and below it the body with the
// parameters' diagram, the four parameter rows and the buttons.
namespace panelLayout {
inline constexpr LaidOutPlace place{900, 720};
inline constexpr double width = 5415;
inline constexpr double menuBarHeight = 360;
inline constexpr double bodyHeight = 5295;

// In the body. The pierced cone is shown in the diagram's place during a run.
inline constexpr LaidOutRect diagram{120, 120, 5175, 3255};
inline constexpr LaidOutRect piercedCone{480, 360, 4455, 2775};

// Parameter 0's row: its name label, its line with the knob at the
// parameter's minimum, and its value label; parameter k's row stands
// rowStep × k lower. The name label, whose face's line is taller than the
// rows stand apart, overhangs into the next row.
inline constexpr double rowStep = 240;
inline constexpr LaidOutRect nameLabel{360, 3600, 1575, 255};
inline constexpr LaidOutRect valueLabel{4320, 3600, 735, 195};
inline constexpr LaidOutRect knobAtMinimum{2595, 3675, 90, 90};
// The line, one pixel thick about lineY, runs from lineLeft to lineRight,
// both ends drawn; the knob's centre stands on it.
inline constexpr double lineLeft = 2640;
inline constexpr double lineRight = 3600;
inline constexpr double lineY = 3720;

// "help", "version", "save", "draw", "quit": the first, the others
// buttonStep further right each.
inline constexpr LaidOutRect firstButton{360, 4680, 855, 435};
inline constexpr double buttonStep = 960;

// The box that shows a dragged knob's value beside the knob, on its line.
inline constexpr LaidOutSize dragValue{735, 255};
inline constexpr double dragValueGap = 45;
} // namespace panelLayout

// The plan and side view: the drawing, the run's buttons below it and the
// stepping strip below them.
namespace planSideLayout {
inline constexpr LaidOutPlace place{6735, 1320};
inline constexpr LaidOutSize size{5535, 7695};
inline constexpr LaidOutRect drawing{120, 120, 5295, 6375};

// "question", "graph", "save", "stop": the first, the others buttonStep
// further right each.
inline constexpr LaidOutRect firstButton{480, 6600, 975, 435};
inline constexpr double buttonStep = 1200;

// 前へ, the slider of the phase's entries, 次へ.
inline constexpr LaidOutRect stepBack{480, 7155, 735, 375};
inline constexpr LaidOutRect entrySlider{1335, 7155, 2865, 375};
inline constexpr LaidOutRect stepForward{4320, 7155, 735, 375};

// On the drawing, in layout units of its inner area: the head-point
// markers of the plan and the side view, the movement lines (far side left
// of the axis, near side right of it; each lineLength long, the first at
// the top) and the crossing labels, where each is before the scene moves it.
inline constexpr LaidOutRect planMarker{720, 240, 60, 60};
inline constexpr LaidOutRect sideMarker{720, 480, 60, 60};
inline constexpr double farLineX = 240;
inline constexpr double nearLineX = 480;
inline constexpr double lineTops[3] = {240, 840, 1440};
inline constexpr double lineLength = 480;
inline constexpr LaidOutRect crossingLabels[2] = {{240, 6000, 2295, 255}, {2760, 6000, 2295, 255}};
} // namespace planSideLayout

// The front view: the drawing and below it the readouts of a run, with V and
// S under them.
namespace frontLayout {
inline constexpr LaidOutPlace place{12705, 4440};
// The two places a click on the drawing alternates between.
inline constexpr LaidOutPlace rightPlace{12585, 3975};
inline constexpr LaidOutPlace lowerPlace{720, 6195};
inline constexpr LaidOutSize size{5535, 4035};
inline constexpr LaidOutRect drawing{120, 120, 5295, 3255};

// x, y, z, θ, λ, κ: the first, the others readoutStep further right each;
// V and S below them, each as wide as two readouts, V under x and y, S
// under z and θ. The readouts overhang into the row of V and S.
inline constexpr LaidOutRect firstReadout{360, 3480, 735, 255};
inline constexpr double readoutStep = 840;
inline constexpr LaidOutRect volumeReadout{360, 3720, 1575, 255};
inline constexpr LaidOutRect areaReadout{2040, 3720, 1575, 255};

// On the drawing, in layout units of its inner area.
inline constexpr LaidOutRect marker{240, 240, 60, 60};
inline constexpr LaidOutRect crossingLabels[2] = {{240, 2880, 2295, 255}, {2760, 2880, 2295, 255}};
} // namespace frontLayout
