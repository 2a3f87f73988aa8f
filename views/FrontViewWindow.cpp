#include "views/FrontViewWindow.h"

#include "ui/DrawingSurface.h"
#include "ui/Label.h"
#include "ui/Layout.h"
#include "views/ViewLayout.h"
#include "views/ViewText.h"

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

} // namespace

FrontViewWindow::FrontViewWindow(QWidget *parent) : Form(parent) {
    setObjectName(QStringLiteral("FrontViewWindow"));
    setLayoutGeometry(12705, 4440, 5535, 4035);
    setKeptOpenOnTitleBarClose(true);

    m_frontDrawing = new DrawingSurface(this, 5295, 3255);
    m_frontDrawing->setObjectName(QStringLiteral("frontDrawing"));
    placeControl(m_frontDrawing, 120, 120, 5295, 3255);
    setGrowingDrawing(m_frontDrawing);
    connect(m_frontDrawing, &DrawingSurface::clicked, this, &FrontViewWindow::frontDrawingClick);

    m_headMarker = m_frontDrawing->addShape(toDrawingPixels(240), toDrawingPixels(240),
                                            toDrawingPixels(60), toDrawingPixels(60), layoutRed);
    m_crossingLabels[0] =
        makeCrossingLabel(m_frontDrawing, QStringLiteral("crossingLabels0"),
                          QStringLiteral("x1=xxx.xxx y1=yyy.yyy"), 240, 2880, 2295, 255);
    m_crossingLabels[1] =
        makeCrossingLabel(m_frontDrawing, QStringLiteral("crossingLabels1"),
                          QStringLiteral("x2=xxx.xxx y2=yyy.yyy"), 2760, 2880, 2295, 255);

    m_contactReadouts[0] = makeReadout(this, QStringLiteral("contactReadouts0"),
                                       QString::fromUtf8(readoutCaptions[0]), 360, 3480, 735);
    m_contactReadouts[1] = makeReadout(this, QStringLiteral("contactReadouts1"),
                                       QString::fromUtf8(readoutCaptions[1]), 1200, 3480, 735);
    m_contactReadouts[2] = makeReadout(this, QStringLiteral("contactReadouts2"),
                                       QString::fromUtf8(readoutCaptions[2]), 2040, 3480, 735);
    m_faceAngleReadout = makeReadout(this, QStringLiteral("faceAngleReadout"),
                                     QString::fromUtf8(readoutCaptions[3]), 2880, 3480, 735);
    m_lambdaReadout = makeReadout(this, QStringLiteral("lambdaReadout"),
                                  QString::fromUtf8(readoutCaptions[4]), 3720, 3480, 735);
    m_kappaReadout = makeReadout(this, QStringLiteral("kappaReadout"),
                                 QString::fromUtf8(readoutCaptions[5]), 4560, 3480, 735);
    m_volumeReadout = makeReadout(this, QStringLiteral("volumeReadout"),
                                  QStringLiteral("V=vvvvvvv.vvv"), 360, 3720, 1575);
    m_areaReadout = makeReadout(this, QStringLiteral("areaReadout"),
                                QStringLiteral("S=sssssss.sss"), 2040, 3720, 1575);
    retranslate();
}

void FrontViewWindow::retranslate() {
    setAccessibleName(tr("正面図"));
    m_frontDrawing->setToolTip(
        tr("正面図、小赤○は円柱先端面接触点、黒球面三角は側面図の黒塗りつぶし部分"
           "対応の円柱挿入領域、ｸﾘｯｸで画面位置を移動"));
    m_frontDrawing->setAccessibleName(tr("正面図"));
    m_frontDrawing->setAccessibleDescription(
        tr("円柱の軸に沿って手前から見た円錐と円柱、実行中は円柱先端面の円錐に入った部分。") +
        m_frontDrawing->toolTip());
    m_contactReadouts[0]->setToolTip(tr("接点の座標x (mm)"));
    m_contactReadouts[1]->setToolTip(tr("接点の座標y (mm)"));
    m_contactReadouts[2]->setToolTip(tr("接点の座標z (mm)"));
    m_faceAngleReadout->setToolTip(tr("x-y角(θ)"));
    m_lambdaReadout->setToolTip(tr("x-z角(λ)"));
    m_kappaReadout->setToolTip(tr("x-y角(κ)"));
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
    QLabel *const readouts[6] = {m_contactReadouts[0], m_contactReadouts[1], m_contactReadouts[2],
                                 m_faceAngleReadout,   m_lambdaReadout,      m_kappaReadout};
    for (int i = 0; i < 6; ++i)
        readouts[i]->setText(QString::fromUtf8(readoutCaptions[i]));
}

void FrontViewWindow::showCrossingLabel(int index, const QString &text) {
    QLabel *label = m_crossingLabels.at(index);
    label->setText(text);
    label->show();
}

void FrontViewWindow::hideCrossingLabels() {
    for (QLabel *label : m_crossingLabels)
        label->hide();
}

void FrontViewWindow::placeMarker(double x, double y) {
    m_headMarker->centreOn(x, y);
}

void FrontViewWindow::showReadouts(const Readouts &r) {
    m_contactReadouts[0]->setText(qtText(r.x));
    m_contactReadouts[1]->setText(qtText(r.y));
    m_contactReadouts[2]->setText(qtText(r.z));
    m_faceAngleReadout->setText(qtText(r.theta));
    m_lambdaReadout->setText(qtText(r.lambda));
    if (r.kappa)
        m_kappaReadout->setText(qtText(*r.kappa));
}

void FrontViewWindow::showVolumeAndArea(const LabelText &volume, const LabelText &area) {
    applyLabelText(m_volumeReadout, volume);
    applyLabelText(m_areaReadout, area);
}
