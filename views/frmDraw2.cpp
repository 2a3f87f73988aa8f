/*
 * Builds the front view window with its drawing surface, marker, crossing labels and two rows of
 * readouts, then handles clicks and resets. One caption table serves both the constructor and
 * clearReadouts(), so a cleared readout looks exactly as it did at the start. A click on the
 * surface moves the whole window between two fixed places, with the current position as the only
 * record of which comes next. The constructor calls retranslate() once all controls exist.
 */
#include "views/frmDraw2.h"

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

frmDraw2::frmDraw2(QWidget *parent) : Form(parent) {
    setObjectName(QStringLiteral("frmDraw2"));
    setLayoutGeometry(12705, 4440, 5535, 4035);
    setKeptOpenOnTitleBarClose(true);

    picDraw2 = new DrawingSurface(this, 5295, 3255);
    picDraw2->setObjectName(QStringLiteral("picDraw2"));
    placeControl(picDraw2, 120, 120, 5295, 3255);
    connect(picDraw2, &DrawingSurface::clicked, this, &frmDraw2::picDraw2Click);

    shaHP = picDraw2->addShape(toDrawingPixels(240), toDrawingPixels(240), toDrawingPixels(60),
                               toDrawingPixels(60), layoutRed);
    lblSOL[0] = makeCrossingLabel(picDraw2, QStringLiteral("lblSOL0"),
                                  QStringLiteral("x1=xxx.xxx y1=yyy.yyy"), 240, 2880, 2295, 255);
    lblSOL[1] = makeCrossingLabel(picDraw2, QStringLiteral("lblSOL1"),
                                  QStringLiteral("x2=xxx.xxx y2=yyy.yyy"), 2760, 2880, 2295, 255);

    // The captions are narrow strings, and fromUtf8 is what turns the Greek letters of the later
    // ones into proper characters. The six readouts stand 840 units apart and are 735 wide, so 105
    // units separate neighbours.
    lblXYZ[0] = makeReadout(this, QStringLiteral("lblXYZ0"), QString::fromUtf8(readoutCaptions[0]),
                            360, 3480, 735);
    lblXYZ[1] = makeReadout(this, QStringLiteral("lblXYZ1"), QString::fromUtf8(readoutCaptions[1]),
                            1200, 3480, 735);
    lblXYZ[2] = makeReadout(this, QStringLiteral("lblXYZ2"), QString::fromUtf8(readoutCaptions[2]),
                            2040, 3480, 735);
    lblAXY = makeReadout(this, QStringLiteral("lblAXY"), QString::fromUtf8(readoutCaptions[3]),
                         2880, 3480, 735);
    lblAXZ = makeReadout(this, QStringLiteral("lblAXZ"), QString::fromUtf8(readoutCaptions[4]),
                         3720, 3480, 735);
    lblAXY2 = makeReadout(this, QStringLiteral("lblAXY2"), QString::fromUtf8(readoutCaptions[5]),
                          4560, 3480, 735);
    // The second row lines up with the first: V starts under x and ends at 360 + 1575 = 1935, the
    // right edge of y, and S covers the z and θ columns in the same way.
    lblV =
        makeReadout(this, QStringLiteral("lblV"), QStringLiteral("V=vvvvvvv.vvv"), 360, 3720, 1575);
    lblS = makeReadout(this, QStringLiteral("lblS"), QStringLiteral("S=sssssss.sss"), 2040, 3720,
                       1575);
    retranslate();
}

// Sets tool tips and accessible texts but leaves the readout captions alone, so numbers shown
// during a run survive a change of language.
void frmDraw2::retranslate() {
    setAccessibleName(tr("正面図"));
    picDraw2->setToolTip(tr("正面図、小赤○は円柱先端面接触点、黒球面三角は側面図の黒塗りつぶし部分"
                            "対応の円柱挿入領域、ｸﾘｯｸで画面位置を移動"));
    picDraw2->setAccessibleName(tr("正面図"));
    picDraw2->setAccessibleDescription(
        tr("円柱の軸に沿って手前から見た円錐と円柱、実行中は円柱先端面の円錐に入った部分。") +
        picDraw2->toolTip());
    lblXYZ[0]->setToolTip(tr("接点の座標x"));
    lblXYZ[1]->setToolTip(tr("接点の座標y"));
    lblXYZ[2]->setToolTip(tr("接点の座標z"));
    lblAXY->setToolTip(tr("x-y角(θ)"));
    lblAXZ->setToolTip(tr("x-z角(λ)"));
    lblAXY2->setToolTip(tr("x-y角(κ)"));
}

// The window opens at 12705, 4440, which is neither place, so the first click takes it to 12585,
// 3975, the second to 720, 6195 and the third back again.
void frmDraw2::picDraw2Click() {
    // Exact comparison of the kept layout position: a window dragged even one
    // unit away comes back to the right-hand place.
    if (layoutLeft() == rightPlaceLeft && layoutTop() == rightPlaceTop)
        moveTo(lowerPlaceLeft, lowerPlaceTop);
    else
        moveTo(rightPlaceLeft, rightPlaceTop);
}

void frmDraw2::clearReadouts() {
    // The order must match readoutCaptions, because the two arrays are paired by index. V and S
    // are not in the list and keep their text.
    QLabel *const readouts[6] = {lblXYZ[0], lblXYZ[1], lblXYZ[2], lblAXY, lblAXZ, lblAXY2};
    for (int i = 0; i < 6; ++i)
        readouts[i]->setText(QString::fromUtf8(readoutCaptions[i]));
}
