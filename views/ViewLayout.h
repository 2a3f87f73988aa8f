#pragma once

#include "ui/LaidOutGeometry.h"

#include <QString>

class DrawingSurface;
class QLabel;

// Helpers the two view windows share for the controls inside their drawing
// surfaces, whose design places are layout units of the surface's inner area.

// A crossing label inside `surface`: red text, transparent, single border,
// centred, hidden; place and size in layout units.
QLabel *makeCrossingLabel(DrawingSurface *surface, const QString &name, const QString &caption,
                          const LaidOutRect &place);
