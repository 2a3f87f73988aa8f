#pragma once

#include <QColor>

// Colours of the drawing palette, by index: 0 black, 1 blue, 8 dark grey,
// 9 light blue, 10 light green, 11 light cyan, 12 light red, 13 light magenta,
// 14 yellow, 15 white. Other indices give black.
QColor paletteColour(int index);

// What the views draw with: pixels from the top left, y downward, in a palette
// colour. The image-backed surface paints it; tests record it.
class Canvas {
public:
    virtual ~Canvas() = default;
    // Fill the whole drawing area with the background colour.
    virtual void clear() = 0;
    // A one-pixel solid line from (x1, y1) to (x2, y2).
    virtual void line(double x1, double y1, double x2, double y2, int colour) = 0;
    // A full circle by centre and radius.
    virtual void circle(double x, double y, double radius, int colour) = 0;
    // A single pixel.
    virtual void point(double x, double y, int colour) = 0;
};
