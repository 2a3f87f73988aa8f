/*
 * Turns a palette index into a fixed RGB colour. Black has no case of its own: it takes the
 * default branch, as does a value cast from an index without an enumerator, such as 3.
 */
#include "ui/Canvas.h"

QColor paletteColour(PaletteColour colour) {
    switch (colour) {
    case PaletteColour::Blue:
        return QColor(0, 0, 128);
    case PaletteColour::DarkGrey:
        return QColor(128, 128, 128);
    case PaletteColour::LightBlue:
        return QColor(0, 0, 255);
    case PaletteColour::LightGreen:
        return QColor(0, 255, 0);
    case PaletteColour::LightCyan:
        return QColor(0, 255, 255);
    case PaletteColour::LightRed:
        return QColor(255, 0, 0);
    case PaletteColour::LightMagenta:
        return QColor(255, 0, 255);
    case PaletteColour::Yellow:
        return QColor(255, 255, 0);
    case PaletteColour::White:
        return QColor(255, 255, 255);
    default:
        return QColor(0, 0, 0);
    }
}
