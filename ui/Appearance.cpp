/*
 * Sets the look of the whole process in two stages. The platform choice goes into the environment,
 * which Qt reads while the application object is constructed; the style, palettes, font and icon
 * are then applied to that object.
 */
#include "ui/Appearance.h"

#include "ui/DisplayScale.h"
#include "ui/Icon.h"
#include "ui/Layout.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolTip>

void choosePlatform() {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    // Qt tries the listed platforms in order, so wayland is still used when xcb cannot be loaded.
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

namespace {

// Fusion with a focus frame that cannot be mistaken for the default button's
// darker edge: a dotted rectangle inside the focused button.
class ProgramStyle : public QProxyStyle {
public:
    ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element != CE_PushButton || !(option->state & State_HasFocus))
            return;
        painter->save();
        painter->setPen(QPen(option->palette.color(QPalette::WindowText), 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        // A button rectangle of 100 by 30 at the origin gets a frame from (3.5, 3.5) to (95.5,
        // 25.5).
        painter->drawRect(QRectF(option->rect).adjusted(3.5, 3.5, -4.5, -4.5));
        painter->restore();
    }
};

} // namespace

void applyProgramLook(QApplication &app) {
    QStyle *style = new ProgramStyle;
    // The application takes ownership of the style, so it is not deleted here.
    app.setStyle(style);
    app.setPalette(style->standardPalette());
    QToolTip::setPalette(style->standardPalette());
    setProgramFont(proportionalFont(9, true));
    app.setWindowIcon(programIcon());
}
