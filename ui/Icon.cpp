/*
 * Draws the program's light bulb icon with vector shapes on a 32 by 32 grid and renders it at four
 * sizes into one QIcon. The icon is built on the first call and shared afterwards; as it is made
 * of pixmaps, that call needs the QGuiApplication to exist.
 */
#include "ui/Icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

// Leaves its pen, brush and render hint set on the painter, so a caller that draws on must save
// and restore them.
void paintProgramIcon(QPainter &p) {
    p.setRenderHint(QPainter::Antialiasing);
    // Rays around the glass.
    p.setPen(QPen(QColor(255, 200, 0), 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 8; ++i) {
        const double a = std::numbers::pi * (0.75 + i * 0.25) + std::numbers::pi / 8;
        if (std::sin(a) > 0.6)
            continue; // no rays over the base
        p.drawLine(QPointF(16 + 11.5 * std::cos(a), 13 - 11.5 * std::sin(a)),
                   QPointF(16 + 15 * std::cos(a), 13 - 15 * std::sin(a)));
    }
    // Glowing glass.
    QRadialGradient glow(QPointF(14, 11), 10);
    glow.setColorAt(0, QColor(255, 255, 210));
    glow.setColorAt(0.6, QColor(255, 240, 60));
    glow.setColorAt(1, QColor(230, 180, 0));
    QPainterPath glass;
    glass.addEllipse(QPointF(16, 13), 8.5, 8.5);
    QPainterPath neck;
    neck.moveTo(11.5, 18);
    neck.lineTo(20.5, 18);
    neck.lineTo(19.5, 23);
    neck.lineTo(12.5, 23);
    neck.closeSubpath();
    p.setPen(QPen(QColor(180, 120, 0), 0.8));
    p.setBrush(glow);
    // United, circle and neck get one outline, with no line where they overlap between y 18 and
    // 21.5.
    p.drawPath(glass.united(neck));
    // Filament.
    p.setPen(QPen(QColor(200, 90, 0), 0.9));
    p.drawLine(QPointF(14, 19), QPointF(14.5, 14));
    p.drawLine(QPointF(18, 19), QPointF(17.5, 14));
    p.drawLine(QPointF(14.5, 14), QPointF(17.5, 14));
    // Screw base.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 150, 150));
    p.drawRect(QRectF(12.5, 23, 7, 5));
    p.setBrush(QColor(100, 100, 100));
    p.drawRect(QRectF(12.5, 24.5, 7, 1));
    p.drawRect(QRectF(12.5, 26.5, 7, 1));
    p.drawEllipse(QRectF(14.5, 27.5, 3, 2.5));
}

static QPixmap bulb(int size) {
    QPixmap pixmap(size, size);
    // A new pixmap's content is undefined, so it is cleared before painting.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    // At size 48 the factor is 1.5, so the glass centre (16, 13) lands on (24, 19.5).
    p.scale(size / 32.0, size / 32.0);
    paintProgramIcon(p);
    return pixmap;
}

QIcon programIcon() {
    static const QIcon icon = [] {
        QIcon i;
        for (int size : {16, 32, 48, 64})
            i.addPixmap(bulb(size));
        return i;
    }();
    return icon;
}
