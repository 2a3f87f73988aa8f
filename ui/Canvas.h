#pragma once

#include <QColor>

// The colours the views draw in, by their palette index.
enum class PaletteColour {
    Black = 0,
    Blue = 1, // (0, 0, 128)
    DarkGrey = 8,
    LightBlue = 9, // (0, 0, 255)
    LightGreen = 10,
    LightCyan = 11,
    LightRed = 12,
    LightMagenta = 13,
    Yellow = 14,
    White = 15,
};

// The colour of a palette entry; indices without an entry give black.
QColor paletteColour(PaletteColour colour);

// What the views draw with: pixels from the top left, y downward, in a palette
// colour. The image-backed surface paints it; tests record it.
class Canvas {
public:
    virtual ~Canvas() = default;
    // Fill the whole drawing area with the background colour.
    virtual void clear() = 0;
    // A one-pixel solid line from (x1, y1) to (x2, y2).
    virtual void line(double x1, double y1, double x2, double y2, PaletteColour colour) = 0;
    // A full circle by centre and radius.
    virtual void circle(double x, double y, double radius, PaletteColour colour) = 0;
    // A single pixel.
    virtual void point(double x, double y, PaletteColour colour) = 0;
};
