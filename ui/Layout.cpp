#include "ui/Layout.h"

#include <QPalette>
#include <QWidget>
#include <cmath>

int toPixels(double layoutUnits) {
    return static_cast<int>(std::lround(layoutUnits / layoutUnitsPerPixel));
}

double toDrawingPixels(double layoutUnits) {
    return layoutUnits / layoutUnitsPerPixel;
}

void placeControl(QWidget *control, double left, double top, double width, double height) {
    control->setGeometry(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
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
    font.setFixedPitch(true);
    return font;
}

void setTextColour(QWidget *control, const QColor &colour) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    control->setPalette(palette);
}
