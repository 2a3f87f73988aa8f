#include "ViewLayout.h"

#include "DrawingSurface.h"
#include "Label.h"
#include "Layout.h"

double layoutPixels(double layoutUnits) {
    return layoutUnits / layoutUnitsPerPixel;
}

QLabel *makeCrossingLabel(DrawingSurface *surface, const QString &name, const QString &caption,
                          double left, double top, double width, double height) {
    QLabel *label =
        makeLabel(surface, caption, 0, 0, width, height, proportionalFont(9, true), layoutRed);
    label->setObjectName(name);
    setSingleBorder(label);
    label->setAlignment(Qt::AlignCenter);
    surface->placeChild(label, layoutPixels(left), layoutPixels(top), layoutPixels(width),
                        layoutPixels(height));
    label->hide();
    return label;
}
