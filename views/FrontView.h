#pragma once

#include "model/geometry/Characteristics.h"
#include "model/run/Section.h"
#include "ui/Canvas.h"

#include <QString>

// What the scene shows on the front view's window.
class FrontView {
public:
    virtual ~FrontView() = default;
    // The drawing along the cylinder axis.
    virtual Canvas &frontCanvas() = 0;
    // Crossing label 0 or 1 shown with `text`; both hidden.
    virtual void showCrossingLabel(int index, const QString &text) = 0;
    virtual void hideCrossingLabels() = 0;
    // The head-point marker centred on (x, y), pixels of the drawing.
    virtual void placeMarker(double x, double y) = 0;
    // The six readouts of a contact; κ stays as it was where `r` has none.
    virtual void showReadouts(const Readouts &r) = 0;
    // The six readouts with their captions as laid out (x=xxx.x ... κ=aaa.a).
    virtual void clearReadouts() = 0;
    // V and S as the model wrote them: caption, tool tip, visibility.
    virtual void showVolumeAndArea(const LabelText &volume, const LabelText &area) = 0;
};
