/*
 * Makes a crossing label that waits hidden on its drawing surface, its design place turned from
 * layout units into drawing pixels.
 */
#include "views/ViewLayout.h"

#include "ui/DrawingSurface.h"
#include "ui/Label.h"
#include "ui/Layout.h"

QLabel *makeCrossingLabel(DrawingSurface *surface, const QString &name, const QString &caption,
                          const LaidOutRect &place) {
    QLabel *label = makeLabel(surface, caption, 0, 0, place.width, place.height,
                              proportionalFont(9, true), layoutRed);
    label->setObjectName(name);
    setSingleBorder(label);
    label->setAlignment(Qt::AlignCenter);
    // makeLabel was given 0, 0 for its position; the real place is set here.
    surface->placeChild(label, toDrawingPixels(place.left), toDrawingPixels(place.top),
                        toDrawingPixels(place.width), toDrawingPixels(place.height));
    label->hide();
    return label;
}
