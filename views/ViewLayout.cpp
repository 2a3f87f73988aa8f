/*
 * Builds a hidden label that is created at the origin in its layout size, then placed by the
 * surface with place and size converted to drawing pixels, and given an object name for lookup.
 */
#include "views/ViewLayout.h"

#include "ui/DrawingSurface.h"
#include "ui/Label.h"
#include "ui/Layout.h"

QLabel *makeCrossingLabel(DrawingSurface *surface, const QString &name, const QString &caption,
                          double left, double top, double width, double height) {
    QLabel *label =
        makeLabel(surface, caption, 0, 0, width, height, proportionalFont(9, true), layoutRed);
    label->setObjectName(name);
    setSingleBorder(label);
    label->setAlignment(Qt::AlignCenter);
    surface->placeChild(label, toDrawingPixels(left), toDrawingPixels(top), toDrawingPixels(width),
                        toDrawingPixels(height));
    label->hide();
    return label;
}
