/*
 * Chooses the font for painted text by the painter's engine: a PDF engine gets an IPA face put
 * first; without an engine or with another one the font is returned unchanged.
 */
#include "ui/PageFont.h"

#include <QFontInfo>
#include <QPaintEngine>
#include <QPainter>

QFont pageFont(const QPainter &painter, const QFont &font) {
    const QPaintEngine *engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Pdf)
        return font;
    QFont onPage(font);
    // The screen's faces stay behind the IPA face for characters it lacks.
    QStringList families = font.families();
    if (families.isEmpty())
        families = {font.family()};
    // QFontInfo tells of the face really matched, so a fixed-pitch face counts even where the flag
    // was not set.
    const bool fixedPitch = font.fixedPitch() || QFontInfo(font).fixedPitch();
    families.prepend(fixedPitch ? QStringLiteral("IPAGothic") : QStringLiteral("IPAPGothic"));
    onPage.setFamilies(families);
    return onPage;
}

void setPageFont(QPainter &painter, const QFont &font) {
    painter.setFont(pageFont(painter, font));
}
