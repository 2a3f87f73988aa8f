#pragma once

class QFont;

// The display scale F, 1 to 3: every window, its layout, its fonts and its
// drawings at F times their laid-out size. Qt's own scale factor is fixed
// once the program runs, so the toolkit scales: layout units become F / 15
// pixels (toPixels), fonts F times their laid-out points (setLayoutFont), and
// the drawing surfaces paint their primitives at F times the device pixel
// ratio, keeping their drawing coordinates in laid-out pixels.

// The scale in force; 1 until another is set.
double displayScale();

// Put scale `f` in force and lay every window out again at it: sizes,
// places (kept on the screen), fonts, line widths and drawings.
void setDisplayScale(double f);

// The application's own font (message boxes, menus, tool tips) as laid out;
// it is used at the scale in force.
void setProgramFont(const QFont &font);
