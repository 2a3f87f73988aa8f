#pragma once

#include <QColor>
#include <QFont>

class QWidget;

// Window and control positions are layout units of 1/1440 inch: 15 to a
// logical pixel at 96 dots per inch. Positions are kept as doubles and rounded
// only when a widget is placed.
constexpr double layoutUnitsPerPixel = 15.0;

// Whole logical pixels of a length in layout units: where a widget goes.
int toPixels(double layoutUnits);
// The same length in logical pixels, unrounded: where a drawing puts it.
double toDrawingPixels(double layoutUnits);

// Place a child control by left, top, width and height in layout units of
// its container's inner area.
void placeControl(QWidget *control, double left, double top, double width, double height);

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
