#pragma once

// What a pixel of the solid view shows, told by its colour.

#include <QColor>

namespace solid_test {

inline bool isMagenta(QRgb c) {
    return qRed(c) == 255 && qGreen(c) == 0 && qBlue(c) == 255;
}
inline bool isNavy(QRgb c) {
    return qRed(c) < 40 && qGreen(c) < 40 && qBlue(c) > 100 && qBlue(c) < 160;
}
inline bool isRed(QRgb c) {
    return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60;
}
// The cone's yellows, lit or in shade: red and green alike, blue far below.
inline bool isCone(QRgb c) {
    return std::abs(qRed(c) - qGreen(c)) < 30 && qBlue(c) + 60 < qGreen(c);
}
// The cylinder's grey-greens: green a little above red and blue.
inline bool isCylinder(QRgb c) {
    return qGreen(c) > qRed(c) && qGreen(c) > qBlue(c) && qGreen(c) - qBlue(c) < 50 &&
           qGreen(c) < 240;
}

} // namespace solid_test
