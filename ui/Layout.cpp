/*
 * Turns lengths in layout units into pixels at the display scale and keeps the unscaled values as
 * dynamic properties on the widgets and layouts themselves. The setters for place, size, font,
 * line width, margins and spacing store the property first, then call the matching apply function,
 * which reads it back and scales it. relayout runs the same apply functions over what lies below a
 * root, so a new scale starts from the laid-out numbers and rounding errors do not add up. An
 * object that lacks a property keeps what it has.
 */
#include "ui/Layout.h"

#include "ui/DisplayScale.h"

#include <QFrame>
#include <QGridLayout>
#include <QLayout>
#include <QPalette>
#include <QRectF>
#include <QVariant>
#include <QWidget>
#include <QWidgetItem>
#include <algorithm>
#include <cmath>

namespace {

// What a control or a layout keeps of how it was laid out.
const char *const layoutPlace = "tobraneLayoutPlace";         // QRectF, layout units
const char *const layoutSize = "tobraneLayoutSize";           // QSizeF, layout units
const char *const layoutFont = "tobraneLayoutFont";           // QFont
const char *const layoutLineWidth = "tobraneLayoutLineWidth"; // int, pixels
const char *const layoutMargins = "tobraneLayoutMargins";     // QRectF: left, top, right, bottom
const char *const layoutSpacing = "tobraneLayoutSpacing";     // QSizeF: across, down

void applyPlace(QWidget *control) {
    // A layout manager places the controls of its widget itself.
    if (control->parentWidget() && control->parentWidget()->layout())
        return;
    const QVariant place = control->property(layoutPlace);
    if (!place.isValid())
        return;
    const QRectF r = place.toRectF();
    control->setGeometry(toPixels(r.left()), toPixels(r.top()), toPixels(r.width()),
                         toPixels(r.height()));
}

void applySize(QWidget *control) {
    const QVariant size = control->property(layoutSize);
    if (!size.isValid())
        return;
    const QSizeF s = size.toSizeF();
    if (s.width() >= 0)
        control->setFixedWidth(toPixels(s.width()));
    if (s.height() >= 0)
        control->setFixedHeight(toPixels(s.height()));
}

void applyFont(QWidget *control) {
    if (control->property(layoutFont).isValid())
        control->setFont(scaledLayoutFont(control));
}

void applyLineWidth(QWidget *control) {
    const QVariant width = control->property(layoutLineWidth);
    // relayout passes every kind of control here; one that is not a QFrame drops out through the
    // null cast.
    if (auto *frame = qobject_cast<QFrame *>(control); frame && width.isValid())
        frame->setLineWidth(scaledLineWidth(width.toInt()));
}

void applyMargins(QLayout *layout) {
    const QVariant margins = layout->property(layoutMargins);
    if (!margins.isValid())
        return;
    const QRectF m = margins.toRectF();
    // width() and height() hold the right and bottom margins as setLayoutMargins stored them.
    // right() would give left plus right: 240 for margins of 120 each.
    layout->setContentsMargins(toPixels(m.left()), toPixels(m.top()), toPixels(m.width()),
                               toPixels(m.height()));
}

void applySpacing(QLayout *layout) {
    const QVariant spacing = layout->property(layoutSpacing);
    if (!spacing.isValid())
        return;
    const QSizeF s = spacing.toSizeF();
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        grid->setHorizontalSpacing(toPixels(s.width()));
        grid->setVerticalSpacing(toPixels(s.height()));
    } else {
        // Other layouts have a single spacing and take the across value, even where they run
        // downwards; down is not used for them.
        layout->setSpacing(toPixels(s.width()));
    }
}

// To the layout as tall as its row; to the control as tall as it is.
class OverhangingItem : public QWidgetItem {
public:
    OverhangingItem(QWidget *control, double rowHeight)
        : QWidgetItem(control), m_rowHeight(rowHeight) {}

    // The width is the control's minimum, which setLayoutSize fixes, so the control needs its size
    // before the layout asks. At scale 1 a label 255 units tall in a row of 240 reports 16 pixels
    // here, yet setGeometry makes it 17 tall.
    QSize sizeHint() const override { return {widget()->minimumWidth(), toPixels(m_rowHeight)}; }
    QSize minimumSize() const override { return sizeHint(); }
    QSize maximumSize() const override { return sizeHint(); }
    void setGeometry(const QRect &row) override {
        // The item of a hidden control counts as empty, and the control is then not moved.
        if (!isEmpty())
            widget()->setGeometry(QRect(row.topLeft(), widget()->minimumSize()));
    }

private:
    double m_rowHeight;
};

} // namespace

// Rounds to the nearest pixel, halves away from zero: 735 units at scale 1.5 are 73.5 and give 74.
int toPixels(double layoutUnits) {
    return static_cast<int>(std::lround(layoutUnits * displayScale() / layoutUnitsPerPixel));
}

double toDrawingPixels(double layoutUnits) {
    return layoutUnits / layoutUnitsPerPixel;
}

double toLayoutUnits(double pixels) {
    return pixels * layoutUnitsPerPixel / displayScale();
}

void placeControl(QWidget *control, double left, double top, double width, double height) {
    control->setProperty(layoutPlace, QRectF(left, top, width, height));
    applyPlace(control);
}

void forgetLayoutPlace(QWidget *control) {
    // Setting an invalid variant removes the property, so applyPlace stops at its validity check
    // and the control stays where it is.
    control->setProperty(layoutPlace, QVariant());
}

void setLayoutSize(QWidget *control, double width, double height) {
    control->setProperty(layoutSize, QSizeF(width, height));
    applySize(control);
}

void setLayoutMargins(QLayout *layout, double left, double top, double right, double bottom) {
    // Kept as a rectangle's four numbers, not a rectangle.
    layout->setProperty(layoutMargins, QRectF(left, top, right, bottom));
    applyMargins(layout);
}

void setLayoutSpacing(QLayout *layout, double across, double down) {
    layout->setProperty(layoutSpacing, QSizeF(across, down));
    applySpacing(layout);
}

QLayoutItem *overhangingItem(QWidget *control, double rowHeight) {
    // The layout the item is added to takes ownership of it; the item itself does not own the
    // control.
    return new OverhangingItem(control, rowHeight);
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
    // Only this copy is scaled. The property keeps the laid-out size, so 9 points at scale 2 give
    // 18 at every call, not 36 at the second.
    QFont font = laidOut.value<QFont>();
    font.setPointSizeF(font.pointSizeF() * displayScale());
    return font;
}

void setLayoutLineWidth(QFrame *frame, int width) {
    frame->setProperty(layoutLineWidth, width);
    applyLineWidth(frame);
}

int scaledLineWidth(int width) {
    // At scale 0.4 a width of 1 rounds to 0, which would make the border vanish; the lower bound
    // keeps it at 1.
    return std::max(1, static_cast<int>(std::lround(width * displayScale())));
}

void relayout(QWidget *root) {
    for (QWidget *control : root->findChildren<QWidget *>()) {
        // A window below the root is passed over itself, but the search is recursive, so the
        // controls inside it are still visited.
        if (control->isWindow())
            continue;
        applyFont(control);
        applyLineWidth(control);
        applySize(control);
        applyPlace(control);
    }
    for (QLayout *layout : root->findChildren<QLayout *>()) {
        applyMargins(layout);
        applySpacing(layout);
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
    // Replaces the sans serif hint set by japaneseFont, so that a substitute for missing families
    // is sought among monospace faces.
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    return font;
}

void setTextColour(QWidget *control, const QColor &colour) {
    QPalette palette = control->palette();
    // Labels, text fields and buttons draw their text with different palette roles, so all three
    // are set; the other colours stay as they were.
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    control->setPalette(palette);
}
