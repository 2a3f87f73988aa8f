/*
 * Builds the front view window and writes a run's values into it. The constructor makes the
 * controls at their laid-out sizes, then layOut arranges them and retranslate gives them their
 * translated names and tool tips. The head marker and the two crossing labels lie on the drawing
 * itself, so the layouts leave them alone, while the readouts stand in a grid below it. After that
 * the FrontView methods just change text, visibility or the marker's position. The six contact
 * readouts are handled in one fixed order, which the name table, the captions and the local arrays
 * share.
 */
#include "views/FrontViewWindow.h"

#include "ui/DrawingSurface.h"
#include "ui/Label.h"
#include "ui/LaidOutGeometry.h"
#include "ui/Layout.h"
#include "views/ViewLayout.h"
#include "views/ViewText.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <algorithm>

namespace laidOut = frontLayout;

namespace {

// A readout label below the front view: blue monospace text, transparent.
QLabel *makeReadout(QWidget *parent, const QString &name, const QString &caption,
                    LaidOutSize size) {
    // The caption given here is a placeholder that stands until the first value is written.
    QLabel *label = makeLabel(parent, caption, size, monospaceFont(6.75, true), layoutBlue);
    label->setObjectName(name);
    return label;
}

// The readouts' names, in the order of their captions (readoutCaptions).
const char *const readoutNames[6] = {"contactReadouts0", "contactReadouts1", "contactReadouts2",
                                     "faceAngleReadout", "lambdaReadout",    "kappaReadout"};

} // namespace

// The crossing labels take the drawing as parent, the readouts the window; Qt's parent ownership
// deletes them all, so there is no destructor.
FrontViewWindow::FrontViewWindow(QWidget *parent) : Form(parent) {
    setObjectName(QStringLiteral("FrontViewWindow"));
    setKeptOpenOnTitleBarClose(true);

    m_frontDrawing = new DrawingSurface(this, laidOut::drawing.width, laidOut::drawing.height);
    m_frontDrawing->setObjectName(QStringLiteral("frontDrawing"));
    connect(m_frontDrawing, &DrawingSurface::clicked, this, &FrontViewWindow::frontDrawingClick);

    // The laid-out place is in layout units and must be converted; placeMarker later takes drawing
    // pixels directly.
    m_headMarker = m_frontDrawing->addShape(
        toDrawingPixels(laidOut::marker.left), toDrawingPixels(laidOut::marker.top),
        toDrawingPixels(laidOut::marker.width), toDrawingPixels(laidOut::marker.height), layoutRed);
    m_crossingLabels[0] =
        makeCrossingLabel(m_frontDrawing, QStringLiteral("crossingLabels0"),
                          QStringLiteral("x1=xxx.xxx y1=yyy.yyy"), laidOut::crossingLabels[0]);
    m_crossingLabels[1] =
        makeCrossingLabel(m_frontDrawing, QStringLiteral("crossingLabels1"),
                          QStringLiteral("x2=xxx.xxx y2=yyy.yyy"), laidOut::crossingLabels[1]);

    // Addresses of the members, so that the loop can store each new label in its own field. Entry
    // i must match readoutNames[i] and readoutCaptions[i]; a swapped pair would put a value under
    // another's name.
    QLabel **readouts[6] = {&m_contactReadouts[0], &m_contactReadouts[1], &m_contactReadouts[2],
                            &m_faceAngleReadout,   &m_lambdaReadout,      &m_kappaReadout};
    for (int i = 0; i < 6; ++i)
        *readouts[i] =
            makeReadout(this, QString::fromUtf8(readoutNames[i]),
                        QString::fromUtf8(readoutCaptions[i]), laidOut::firstReadout.size());
    // V and S stay out of the array of six, so clearReadouts does not touch them.
    m_volumeReadout = makeReadout(this, QStringLiteral("volumeReadout"),
                                  QStringLiteral("V=vvvvvvv.vvv"), laidOut::volumeReadout.size());
    m_areaReadout = makeReadout(this, QStringLiteral("areaReadout"),
                                QStringLiteral("S=sssssss.sss"), laidOut::areaReadout.size());
    // Both calls use the controls through the members, so they come after the last one is made.
    // retranslate is virtual, but called from a constructor it runs this class's version, not that
    // of a derived class.
    layOut();
    retranslate();
    setLayoutPlace(laidOut::place.left, laidOut::place.top);
    setGrowsWhenLaidIn(m_frontDrawing);
}

void FrontViewWindow::layOut() {
    // The drawing takes what the window gains; the readouts stay under it,
    // as far right of its centre as laid out.
    auto *column = new QVBoxLayout(this);
    // The right and bottom margins are what the laid-out window leaves beyond the drawing's right
    // edge and below the V and S row.
    setLayoutMargins(column, laidOut::drawing.left, laidOut::drawing.top,
                     laidOut::size.width - laidOut::drawing.right(),
                     laidOut::size.height - laidOut::volumeReadout.bottom());
    setLayoutSpacing(column, 0);
    column->addWidget(m_frontDrawing, 1);

    auto *centred = new QHBoxLayout;
    column->addLayout(centred);
    setLayoutSpacing(centred, 0);
    auto *grid = new QGridLayout;
    // Right edge of the sixth readout: that of the first plus five column steps.
    const double readoutsRight = laidOut::firstReadout.right() + 5 * laidOut::readoutStep;
    // Space left of the row less space right of it. With 10 units on the left and 4 on the right
    // it is 6: the left margin becomes 6, the right 0, and between equal stretches the row sits 3
    // units right of the centre, as laid out.
    const double offCentre = (laidOut::firstReadout.left - laidOut::drawing.left) -
                             (laidOut::drawing.right() - readoutsRight);
    setLayoutMargins(grid, std::max(0.0, offCentre),
                     laidOut::firstReadout.top - laidOut::drawing.bottom(),
                     std::max(0.0, -offCentre), 0);
    // Column gap is the step less a readout's width, so that columns repeat at exactly
    // readoutStep.
    setLayoutSpacing(grid, laidOut::readoutStep - laidOut::firstReadout.width, 0);
    QLabel *const row[6] = {m_contactReadouts[0], m_contactReadouts[1], m_contactReadouts[2],
                            m_faceAngleReadout,   m_lambdaReadout,      m_kappaReadout};
    // The height handed over is the distance from the top of this row to the top of V and S, as
    // the grid adds no vertical spacing.
    for (int i = 0; i < 6; ++i)
        grid->addItem(
            overhangingItem(row[i], laidOut::volumeReadout.top - laidOut::firstReadout.top), 0, i);
    // V spans the columns of x and y, S those of z and θ, since their captions are longer.
    grid->addWidget(m_volumeReadout, 1, 0, 1, 2);
    grid->addWidget(m_areaReadout, 1, 2, 1, 2);
    centred->addStretch(1);
    centred->addLayout(grid);
    centred->addStretch(1);
    // The room the drawing's proportions leave, below all.
    column->addStretch(0);
}

// Leaves the readouts' text alone, so calling it again keeps the values shown. V and S get their
// tool tips from showVolumeAndArea instead.
void FrontViewWindow::retranslate() {
    setAccessibleName(tr("正面図"));
    m_frontDrawing->setToolTip(
        tr("正面図、小赤○は円柱先端面接触点、黒球面三角は側面図の黒塗りつぶし部分"
           "対応の円柱挿入領域、ｸﾘｯｸで画面位置を移動"));
    m_frontDrawing->setAccessibleName(tr("正面図"));
    // Reads back the tool tip, which therefore has to be set first.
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
    if (layoutLeft() == laidOut::rightPlace.left && layoutTop() == laidOut::rightPlace.top)
        moveTo(laidOut::lowerPlace.left, laidOut::lowerPlace.top);
    else
        moveTo(laidOut::rightPlace.left, laidOut::rightPlace.top);
}

// Also the way to remove an old κ, which showReadouts can leave standing.
void FrontViewWindow::clearReadouts() {
    QLabel *const readouts[6] = {m_contactReadouts[0], m_contactReadouts[1], m_contactReadouts[2],
                                 m_faceAngleReadout,   m_lambdaReadout,      m_kappaReadout};
    for (int i = 0; i < 6; ++i)
        readouts[i]->setText(QString::fromUtf8(readoutCaptions[i]));
}

void FrontViewWindow::showCrossingLabel(int index, const QString &text) {
    // at() throws std::out_of_range for an index other than 0 or 1.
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
    // κ is optional. Without one the label keeps its last text: an earlier contact's κ, or the
    // placeholder after clearReadouts.
    if (r.kappa)
        m_kappaReadout->setText(qtText(*r.kappa));
}

void FrontViewWindow::showVolumeAndArea(const LabelText &volume, const LabelText &area) {
    applyLabelText(m_volumeReadout, volume);
    applyLabelText(m_areaReadout, area);
}
