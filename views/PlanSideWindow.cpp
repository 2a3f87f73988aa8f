#include "views/PlanSideWindow.h"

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

PlanSideWindow::PlanSideWindow(QWidget *parent) : Form(parent) {
    setObjectName(QStringLiteral("PlanSideWindow"));
    setLayoutGeometry(6735, 1320, 5535, 7215);
    setKeptOpenOnTitleBarClose(true);

    planSideDrawing = new DrawingSurface(this, 5295, 6375);
    planSideDrawing->setObjectName(QStringLiteral("planSideDrawing"));
    placeControl(planSideDrawing, 120, 120, 5295, 6375);
    setGrowingDrawing(planSideDrawing);

    questionButton = makeViewButton(this, QStringLiteral("questionButton"), 480);
    graphButton = makeViewButton(this, QStringLiteral("graphButton"), 1680);
    saveButton = makeViewButton(this, QStringLiteral("saveButton"), 2880);
    saveButton->setEnabled(false);
    stopButton = makeViewButton(this, QStringLiteral("stopButton"), 4080);
    setDefaultButton(stopButton);

    headMarker[0] = makeMarker(planSideDrawing, 720, 240);
    headMarker[1] = makeMarker(planSideDrawing, 720, 480);
    const double lineTops[3] = {240, 840, 1440};
    for (int i = 0; i < 3; ++i)
        farGuideLines[i] = makeMovementLine(planSideDrawing, 240, lineTops[i], lineTops[i] + 480);
    for (int i = 0; i < 3; ++i)
        nearGuideLines[i] = makeMovementLine(planSideDrawing, 480, lineTops[i], lineTops[i] + 480);

    crossingLabels[0] =
        makeCrossingLabel(planSideDrawing, QStringLiteral("crossingLabels0"),
                          QStringLiteral("z1=xxx.xxx y1=yyy.yyy"), 240, 6000, 2295, 255);
    crossingLabels[1] =
        makeCrossingLabel(planSideDrawing, QStringLiteral("crossingLabels1"),
                          QStringLiteral("z2=xxx.xxx y2=yyy.yyy"), 2760, 6000, 2295, 255);
    retranslate();
}

void PlanSideWindow::showPaused(bool paused) {
    m_paused = paused;
    stopButton->setText(paused ? tr("resume") : tr("stop"));
}

void PlanSideWindow::retranslate() {
    setAccessibleName(tr("平面図・側面図"));
    planSideDrawing->setToolTip(
        tr("上：平面図、下：側面図、小赤○は円柱先端面接触点、淡青点線は円柱移動線、"
           "側面図の黒・淡紫塗りつぶし部分は質問の円柱挿入領域"));
    planSideDrawing->setAccessibleName(tr("平面図・側面図"));
    planSideDrawing->setAccessibleDescription(
        tr("円錐と、手前から奥へ差し込まれる円柱を、真上から見た平面図（上）と横から見た"
           "側面図（下）。") +
        planSideDrawing->toolTip());
    questionButton->setText(tr("question"));
    questionButton->setToolTip(tr("質問"));
    graphButton->setText(tr("graph"));
    graphButton->setToolTip(tr("解析ｸﾞﾗﾌの描画"));
    saveButton->setText(tr("save"));
    saveButton->setToolTip(tr("解析ﾃﾞｰﾀのﾌｧｲﾙ保存"));
    showPaused(m_paused);
    stopButton->setToolTip(tr("一時停止"));
}
