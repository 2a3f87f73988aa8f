/*
 * Builds the plan and side view window once, in the constructor; after that the code here changes
 * only texts and the stored paused flag. The drawing surface is created before the markers,
 * movement lines and crossing labels because they are placed on it. The buttons start without
 * captions, and retranslate() fills them in as the last step of construction. The paused flag
 * links showPaused() and retranslate(), so the stop button's caption follows the run state in
 * either language path.
 */
#include "views/frmDraw.h"

#include "ui/Button.h"
#include "ui/DrawingSurface.h"
#include "ui/Layout.h"
#include "views/ViewLayout.h"

#include <QLabel>
#include <QPushButton>

namespace {

QPushButton *makeViewButton(QWidget *parent, const QString &name, double left) {
    return makeButton(parent, name, QString(), left, 6600, 975, 435);
}

// A dotted pale blue movement line at its design place (layout units).
OverlayLine *makeMovementLine(DrawingSurface *surface, double x, double y1, double y2) {
    OverlayLine *line = surface->addLine(layoutPaleBlue, 1, true);
    line->setPoints(toDrawingPixels(x), toDrawingPixels(y1), toDrawingPixels(x),
                    toDrawingPixels(y2));
    return line;
}

// A red head-point marker, 60 x 60 layout units, at its design place.
OverlayShape *makeMarker(DrawingSurface *surface, double left, double top) {
    return surface->addShape(toDrawingPixels(left), toDrawingPixels(top), toDrawingPixels(60),
                             toDrawingPixels(60), layoutRed);
}

} // namespace

frmDraw::frmDraw(QWidget *parent) : Form(parent) {
    setObjectName(QStringLiteral("frmDraw"));
    setLayoutGeometry(6735, 1320, 5535, 7215);
    setKeptOpenOnTitleBarClose(true);

    picDraw = new DrawingSurface(this, 5295, 6375);
    picDraw->setObjectName(QStringLiteral("picDraw"));
    placeControl(picDraw, 120, 120, 5295, 6375);

    cmdQuestion = makeViewButton(this, QStringLiteral("cmdQuestion"), 480);
    cmdGraph = makeViewButton(this, QStringLiteral("cmdGraph"), 1680);
    cmdSave = makeViewButton(this, QStringLiteral("cmdSave"), 2880);
    cmdSave->setEnabled(false);
    cmdStop = makeViewButton(this, QStringLiteral("cmdStop"), 4080);
    setDefaultButton(cmdStop);

    shaHP[0] = makeMarker(picDraw, 720, 240);
    shaHP[1] = makeMarker(picDraw, 720, 480);
    // Each line is 480 units long and starts 600 below the one before, which leaves gaps of 120:
    // 240 to 720, 840 to 1320, 1440 to 1920.
    const double lineTops[3] = {240, 840, 1440};
    for (int i = 0; i < 3; ++i)
        linXL[i] = makeMovementLine(picDraw, 240, lineTops[i], lineTops[i] + 480);
    for (int i = 0; i < 3; ++i)
        linXR[i] = makeMovementLine(picDraw, 480, lineTops[i], lineTops[i] + 480);

    lblSOL[0] = makeCrossingLabel(picDraw, QStringLiteral("lblSOL0"),
                                  QStringLiteral("z1=xxx.xxx y1=yyy.yyy"), 240, 6000, 2295, 255);
    lblSOL[1] = makeCrossingLabel(picDraw, QStringLiteral("lblSOL1"),
                                  QStringLiteral("z2=xxx.xxx y2=yyy.yyy"), 2760, 6000, 2295, 255);
    // Has to come last, since it writes to the surface and the buttons through their pointers.
    retranslate();
}

// Changes only the flag and the caption; pausing the run itself is up to the caller.
void frmDraw::showPaused(bool paused) {
    m_paused = paused;
    cmdStop->setText(paused ? tr("resume") : tr("stop"));
}

void frmDraw::retranslate() {
    setAccessibleName(tr("平面図・側面図"));
    picDraw->setToolTip(tr("上：平面図、下：側面図、小赤○は円柱先端面接触点、淡青点線は円柱移動線、"
                           "側面図の黒・淡紫塗りつぶし部分は質問の円柱挿入領域"));
    picDraw->setAccessibleName(tr("平面図・側面図"));
    // Appends the tool tip just set above, so the tool tip must be assigned first or the
    // description would carry the old text.
    picDraw->setAccessibleDescription(
        tr("円錐と、手前から奥へ差し込まれる円柱を、真上から見た平面図（上）と横から見た"
           "側面図（下）。") +
        picDraw->toolTip());
    cmdQuestion->setText(tr("question"));
    cmdQuestion->setToolTip(tr("質問"));
    cmdGraph->setText(tr("graph"));
    cmdGraph->setToolTip(tr("解析ｸﾞﾗﾌの描画"));
    cmdSave->setText(tr("save"));
    cmdSave->setToolTip(tr("解析ﾃﾞｰﾀのﾌｧｲﾙ保存"));
    // Goes through the stored flag, so new texts applied during a pause keep the "resume" caption.
    showPaused(m_paused);
    cmdStop->setToolTip(tr("一時停止"));
}
