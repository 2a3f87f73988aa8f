#include "Appearance.h"

#include "Icon.h"
#include "Layout.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QToolTip>

void choosePlatform() {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

void applyProgramLook(QApplication &app) {
    QStyle *style = QStyleFactory::create(QStringLiteral("Fusion"));
    app.setStyle(style);
    app.setPalette(style->standardPalette());
    QToolTip::setPalette(style->standardPalette());
    app.setFont(proportionalFont(9, true));
    app.setWindowIcon(programIcon());
}
