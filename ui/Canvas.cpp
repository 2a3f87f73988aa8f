#include "ui/Canvas.h"

QColor paletteColour(int index) {
    switch (index) {
    case 1:
        return QColor(0, 0, 128);
    case 8:
        return QColor(128, 128, 128);
    case 9:
        return QColor(0, 0, 255);
    case 10:
        return QColor(0, 255, 0);
    case 11:
        return QColor(0, 255, 255);
    case 12:
        return QColor(255, 0, 0);
    case 13:
        return QColor(255, 0, 255);
    case 14:
        return QColor(255, 255, 0);
    case 15:
        return QColor(255, 255, 255);
    default:
        return QColor(0, 0, 0);
    }
}
