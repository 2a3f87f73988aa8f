/*
 * Places controls and sets their fonts and line widths at the display scale. The setters store the
 * unscaled values on the widget as dynamic properties and then call the matching apply function,
 * which reads them back and scales them. relayout runs the same apply functions over the controls
 * below a widget, so repeated scale changes start from the stored values and rounding does not
 * build up.
 */
#include "ui/Layout.h"

#include "ui/DisplayScale.h"

#include <QFrame>
#include <QLayout>
#include <QPalette>
#include <QRectF>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

// What a control keeps of how it was laid out.
const char *const layoutPlace = "tobraneLayoutPlace";         // QRectF, layout units
const char *const drawingPlace = "tobraneDrawingPlace";       // QRectF, drawing pixels
const char *const drawingBorder = "tobraneDrawingBorder";     // int, drawing pixels
const char *const layoutFont = "tobraneLayoutFont";           // QFont
const char *const layoutLineWidth = "tobraneLayoutLineWidth"; // int, pixels

int scaled(double drawingPixels) {
    return qRound(drawingPixels * displayScale());
}

// Does nothing for a control with neither place stored. A place in layout units is tried first, so
// a control must not carry both.
void applyPlace(QWidget *control) {
    // A layout manager places the controls of its widget itself.
    if (control->parentWidget() && control->parentWidget()->layout())
        return;
    const QVariant place = control->property(layoutPlace);
    if (place.isValid()) {
        const QRectF r = place.toRectF();
        control->setGeometry(toPixels(r.left()), toPixels(r.top()), toPixels(r.width()),
                             toPixels(r.height()));
        return;
    }
    const QVariant inDrawing = control->property(drawingPlace);
    if (inDrawing.isValid()) {
        const QRectF r = inDrawing.toRectF();
        // The place is relative to the area inside the border, so the scaled border is added to
        // the position but not to the size: x 10 with border 2 at scale 1.5 gives 15 + 3 = 18.
        const int border = scaled(control->property(drawingBorder).toInt());
        control->setGeometry(scaled(r.left()) + border, scaled(r.top()) + border, scaled(r.width()),
                             scaled(r.height()));
    }
}

void applyFont(QWidget *control) {
    if (control->property(layoutFont).isValid())
        control->setFont(scaledLayoutFont(control));
}

void applyLineWidth(QWidget *control) {
    const QVariant width = control->property(layoutLineWidth);
    if (auto *frame = qobject_cast<QFrame *>(control); frame && width.isValid())
        frame->setLineWidth(scaledLineWidth(width.toInt()));
}

} // namespace

// Rounds to the nearest pixel: 100 units at scale 1.25 are 8.33, so 8. toLayoutUnits turns 8 back
// into 96, not 100.
int toPixels(double layoutUnits) {
    return static_cast<int>(std::lround(layoutUnits * displayScale() / layoutUnitsPerPixel));
}

double toDrawingPixels(double layoutUnits) {
    return layoutUnits / layoutUnitsPerPixel;
}

double toLayoutUnits(double pixels) {
    return pixels * layoutUnitsPerPixel / displayScale();
}

// The last of the two ways of placing a control is the one kept.
void placeControl(QWidget *control, double left, double top, double width, double height) {
    control->setProperty(drawingPlace, QVariant());
    control->setProperty(layoutPlace, QRectF(left, top, width, height));
    applyPlace(control);
}

void placeInDrawing(QWidget *child, double x, double y, double width, double height, int border) {
    // Setting an invalid QVariant removes the property; a place left from placeControl would
    // otherwise win in applyPlace.
    child->setProperty(layoutPlace, QVariant());
    child->setProperty(drawingPlace, QRectF(x, y, width, height));
    child->setProperty(drawingBorder, border);
    applyPlace(child);
}

void setLayoutFont(QWidget *control, const QFont &font) {
    control->setProperty(layoutFont, font);
    applyFont(control);
}

bool hasLayoutFont(const QWidget *control) {
    return control->property(layoutFont).isValid();
}

QFont scaledLayoutFont(const QWidget *control) {
    const QVariant laidOut = control->property(layoutFont);
    if (!laidOut.isValid())
        return control->font();
    QFont font = laidOut.value<QFont>();
    // Scales a copy of the stored font: 9 points give 13.5 at scale 1.5 and then 18 at scale 2,
    // not 27. The font must be sized in points, as pointSizeF is -1 for one sized in pixels.
    font.setPointSizeF(font.pointSizeF() * displayScale());
    return font;
}

void setLayoutLineWidth(QFrame *frame, int width) {
    frame->setProperty(layoutLineWidth, width);
    applyLineWidth(frame);
}

int scaledLineWidth(int width) {
    return std::max(1, static_cast<int>(std::lround(width * displayScale())));
}

void relayout(QWidget *root) {
    for (QWidget *control : root->findChildren<QWidget *>()) {
        // A window below root keeps its own geometry and font, but findChildren goes through all
        // levels, so the controls inside it are still laid out again.
        if (control->isWindow())
            continue;
        applyFont(control);
        applyLineWidth(control);
        applyPlace(control);
    }
}

static QFont japaneseFont(const QStringList &families, double points, bool bold) {
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont proportionalFont(double points, bool bold) {
    return japaneseFont({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                         QStringLiteral("Noto Sans CJK JP")},
                        points, bold);
}

QFont monospaceFont(double points, bool bold) {
    QFont font = japaneseFont({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"),
                               QStringLiteral("Noto Sans Mono CJK JP")},
                              points, bold);
    font.setStyleHint(QFont::Monospace);
    // pageFont reads this flag to choose the fixed-pitch face on PDF pages.
    font.setFixedPitch(true);
    return font;
}

void setTextColour(QWidget *control, const QColor &colour) {
    // Labels and plain frames draw with WindowText, entry fields with Text and buttons with
    // ButtonText, so all three are set.
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    control->setPalette(palette);
}
