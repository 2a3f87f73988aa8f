#pragma once

#include <QColor>
#include <QFont>

class QFrame;
class QLayout;
class QLayoutItem;
class QWidget;

// Window and control positions are layout units of 1/1440 inch: 15 to a
// logical pixel at 96 dots per inch, times the display scale. Positions are
// kept as doubles and rounded only when a widget is placed. A control keeps
// the place, fixed size, font and line width it was laid out with, and a
// layout its margins and spacing, so that a new display scale can make them
// again (relayout).
constexpr double layoutUnitsPerPixel = 15.0;

// Whole logical pixels of a length in layout units at the display scale:
// where a widget goes.
int toPixels(double layoutUnits);
// The same length in the drawings' pixels, unrounded and unscaled: where a
// drawing puts it (the drawing surfaces scale their drawings themselves).
double toDrawingPixels(double layoutUnits);
// Layout units of a length in logical pixels at the display scale.
double toLayoutUnits(double pixels);

// Place a child control by left, top, width and height in layout units of
// its container's inner area.
void placeControl(QWidget *control, double left, double top, double width, double height);
// From now on the control's container places it itself (a drawing surface its
// labels): relayout leaves its place alone.
void forgetLayoutPlace(QWidget *control);

// The sizes a layout manager works with, in layout units, made again at every
// display scale by relayout: a control's fixed size (a negative width or
// height leaves that side free), a layout's margins and its spacing (a grid's
// across and down).
void setLayoutSize(QWidget *control, double width, double height);
void setLayoutMargins(QLayout *layout, double left, double top, double right, double bottom);
void setLayoutSpacing(QLayout *layout, double across, double down = 0);
// A control of a fixed size in a layout's row `rowHeight` layout units tall
// that is taller than the row: it overhangs into the row below, as laid out
// (a label whose face's line is taller than its rows stand apart).
QLayoutItem *overhangingItem(QWidget *control, double rowHeight);
// Give a control `font` as laid out; it is used at the display scale.
void setLayoutFont(QWidget *control, const QFont &font);
// Whether the control was given a font as laid out.
bool hasLayoutFont(const QWidget *control);
// The font a control was laid out with, at the display scale; its own font
// when it was given none.
QFont scaledLayoutFont(const QWidget *control);
// Give a frame a border `width` pixels wide as laid out.
void setLayoutLineWidth(QFrame *frame, int width);
// A line width of `width` laid-out pixels at the display scale: at least 1.
int scaledLineWidth(int width);

// Place, size, font and line width of every control below `root`, and the
// margins and spacing of every layout below it, again at the display scale in
// force, as each was laid out. Controls that a layout manager places are left
// to it.
void relayout(QWidget *root);

// The layouts' colours.
inline const QColor layoutBlue{0, 0, 255};
inline const QColor layoutRed{255, 0, 0};
inline const QColor layoutGreen{0, 192, 0};
inline const QColor layoutPaleBlue{128, 128, 255};

// "ＭＳ Ｐゴシック" at `points`, falling back to Noto Sans CJK JP.
QFont proportionalFont(double points, bool bold);
// "ＭＳ ゴシック" at `points`, falling back to Noto Sans Mono CJK JP; the
// readouts line up by blank padding, which needs a monospace face.
QFont monospaceFont(double points, bool bold);

// Blue or red text on a transparent background.
void setTextColour(QWidget *control, const QColor &colour);
