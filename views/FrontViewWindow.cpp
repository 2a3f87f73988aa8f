#include "views/FrontViewWindow.h"

#include "ui/DrawingSurface.h"
#include "ui/Label.h"
#include "ui/Layout.h"
#include "views/ViewLayout.h"

#include <QLabel>

namespace {

// A readout label below the front view: blue monospace text, transparent.
QLabel *makeReadout(QWidget *parent, const QString &name, const QString &caption, double left,
                    double top, double width) {
    QLabel *label =
        makeLabel(parent, caption, left, top, width, 255, monospaceFont(6.75, true), layoutBlue);
    label->setObjectName(name);
    return label;
}

// The readouts' captions as laid out, in the order x, y, z, θ, λ, κ.
const char *const readoutCaptions[6] = {"x=xxx.x", "y=yyy.y", "z=zzz.z",
                                        "θ=aaa.a", "λ=aaa.a", "κ=aaa.a"};

} // namespace

FrontViewWindow::FrontViewWindow(QWidget *parent) : Form(parent) {
    setObjectName(QStringLiteral("FrontViewWindow"));
    setLayoutGeometry(12705, 4440, 5535, 4035);
    setKeptOpenOnTitleBarClose(true);

    frontDrawing = new DrawingSurface(this, 5295, 3255);
    frontDrawing->setObjectName(QStringLiteral("frontDrawing"));
    placeControl(frontDrawing, 120, 120, 5295, 3255);
    setGrowingDrawing(frontDrawing);
    connect(frontDrawing, &DrawingSurface::clicked, this, &FrontViewWindow::frontDrawingClick);

    headMarker = frontDrawing->addShape(toDrawingPixels(240), toDrawingPixels(240),
                                        toDrawingPixels(60), toDrawingPixels(60), layoutRed);
    crossingLabels[0] =
        makeCrossingLabel(frontDrawing, QStringLiteral("crossingLabels0"),
                          QStringLiteral("x1=xxx.xxx y1=yyy.yyy"), 240, 2880, 2295, 255);
    crossingLabels[1] =
        makeCrossingLabel(frontDrawing, QStringLiteral("crossingLabels1"),
                          QStringLiteral("x2=xxx.xxx y2=yyy.yyy"), 2760, 2880, 2295, 255);

    contactReadouts[0] = makeReadout(this, QStringLiteral("contactReadouts0"),
                                     QString::fromUtf8(readoutCaptions[0]), 360, 3480, 735);
    contactReadouts[1] = makeReadout(this, QStringLiteral("contactReadouts1"),
                                     QString::fromUtf8(readoutCaptions[1]), 1200, 3480, 735);
    contactReadouts[2] = makeReadout(this, QStringLiteral("contactReadouts2"),
                                     QString::fromUtf8(readoutCaptions[2]), 2040, 3480, 735);
    faceAngleReadout = makeReadout(this, QStringLiteral("faceAngleReadout"),
                                   QString::fromUtf8(readoutCaptions[3]), 2880, 3480, 735);
    lambdaReadout = makeReadout(this, QStringLiteral("lambdaReadout"),
                                QString::fromUtf8(readoutCaptions[4]), 3720, 3480, 735);
    kappaReadout = makeReadout(this, QStringLiteral("kappaReadout"),
                               QString::fromUtf8(readoutCaptions[5]), 4560, 3480, 735);
    volumeReadout = makeReadout(this, QStringLiteral("volumeReadout"),
                                QStringLiteral("V=vvvvvvv.vvv"), 360, 3720, 1575);
    areaReadout = makeReadout(this, QStringLiteral("areaReadout"), QStringLiteral("S=sssssss.sss"),
                              2040, 3720, 1575);
    retranslate();
}

void FrontViewWindow::retranslate() {
    setAccessibleName(tr("正面図"));
    frontDrawing->setToolTip(
        tr("正面図、小赤○は円柱先端面接触点、黒球面三角は側面図の黒塗りつぶし部分"
           "対応の円柱挿入領域、ｸﾘｯｸで画面位置を移動"));
    frontDrawing->setAccessibleName(tr("正面図"));
    frontDrawing->setAccessibleDescription(
        tr("円柱の軸に沿って手前から見た円錐と円柱、実行中は円柱先端面の円錐に入った部分。") +
        frontDrawing->toolTip());
    contactReadouts[0]->setToolTip(tr("接点の座標x (mm)"));
    contactReadouts[1]->setToolTip(tr("接点の座標y (mm)"));
    contactReadouts[2]->setToolTip(tr("接点の座標z (mm)"));
    faceAngleReadout->setToolTip(tr("x-y角(θ)"));
    lambdaReadout->setToolTip(tr("x-z角(λ)"));
    kappaReadout->setToolTip(tr("x-y角(κ)"));
}

void FrontViewWindow::frontDrawingClick() {
    // Exact comparison of the kept layout position: a window dragged even one
    // unit away comes back to the right-hand place.
    if (layoutLeft() == rightPlaceLeft && layoutTop() == rightPlaceTop)
        moveTo(lowerPlaceLeft, lowerPlaceTop);
    else
        moveTo(rightPlaceLeft, rightPlaceTop);
}

void FrontViewWindow::clearReadouts() {
    QLabel *const readouts[6] = {contactReadouts[0], contactReadouts[1], contactReadouts[2],
                                 faceAngleReadout,   lambdaReadout,      kappaReadout};
    for (int i = 0; i < 6; ++i)
        readouts[i]->setText(QString::fromUtf8(readoutCaptions[i]));
}
