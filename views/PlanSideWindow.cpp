/*
 * Builds the window that shows a run from above and from the side, and turns the run's calls into
 * changes of its buttons, labels, markers and lines. The constructor places the controls in layout
 * units, while later moves of markers and lines come in drawing pixels. Stop and step input only
 * leaves as signals; whoever receives them acts on the run and reports back through showPaused and
 * showStepping. Button captions and tooltips come from retranslate, so the constructor calls it
 * last, when the controls it writes to exist.
 */
#include "views/PlanSideWindow.h"

#include "ui/Button.h"
#include "ui/DrawingSurface.h"
#include "ui/Layout.h"
#include "views/ViewLayout.h"

#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>

namespace {

// The caption stays empty here because retranslate supplies it. The callers' left edges are 1200
// apart, which leaves 225 layout units between buttons 975 wide.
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

// The stepping strip below the buttons as laid out: its top and height, and
// how much the window grows by it (layout units).
constexpr double stripTop = 7155;
// The button row ends at 6600 + 435 = 7035, so the strip starts 120 below it and ends at 7155 +
// 375 = 7530, inside the window height of 7215 + 480 = 7695.
constexpr double stripHeight = 375;
constexpr double stripGrowth = 480;

} // namespace

PlanSideWindow::PlanSideWindow(QWidget *parent) : Form(parent) {
    setObjectName(QStringLiteral("PlanSideWindow"));
    setLayoutGeometry(6735, 1320, 5535, 7215 + stripGrowth);
    setKeptOpenOnTitleBarClose(true);

    m_planSideDrawing = new DrawingSurface(this, 5295, 6375);
    m_planSideDrawing->setObjectName(QStringLiteral("planSideDrawing"));
    placeControl(m_planSideDrawing, 120, 120, 5295, 6375);
    setGrowingDrawing(m_planSideDrawing);

    m_questionButton = makeViewButton(this, QStringLiteral("questionButton"), 480);
    m_graphButton = makeViewButton(this, QStringLiteral("graphButton"), 1680);
    m_saveButton = makeViewButton(this, QStringLiteral("saveButton"), 2880);
    // Stays off until enableRunButton or a finished run turns it on.
    m_saveButton->setEnabled(false);
    m_stopButton = makeViewButton(this, QStringLiteral("stopButton"), 4080);
    setDefaultButton(m_stopButton);
    connect(m_stopButton, &QPushButton::clicked, this, &PlanSideWindow::stopClicked);

    m_stepBackButton = makeButton(this, QStringLiteral("stepBackButton"), QString(), 480, stripTop,
                                  735, stripHeight);
    m_stepForwardButton = makeButton(this, QStringLiteral("stepForwardButton"), QString(), 4320,
                                     stripTop, 735, stripHeight);
    m_entrySlider = new QSlider(Qt::Horizontal, this);
    m_entrySlider->setObjectName(QStringLiteral("entrySlider"));
    // Tab can reach the slider, but a mouse click on it leaves the keyboard focus where it was.
    m_entrySlider->setFocusPolicy(Qt::TabFocus);
    placeControl(m_entrySlider, 1335, stripTop, 2865, stripHeight);
    connect(m_stepBackButton, &QPushButton::clicked, this, [this] { emit stepRequested(-1); });
    connect(m_stepForwardButton, &QPushButton::clicked, this, [this] { emit stepRequested(1); });
    connect(m_entrySlider, &QSlider::valueChanged, this, &PlanSideWindow::entryChosen);
    // The arrow keys step anywhere in the window, even on a button, while paused.
    const Qt::Key keys[2] = {Qt::Key_Left, Qt::Key_Right};
    // The lambda copies i, because it runs long after the loop variable is gone: 0 (←) asks for
    // -1, 1 (→) for +1.
    for (int i = 0; i < 2; ++i) {
        m_stepKeys[i] = new QShortcut(QKeySequence(keys[i]), this);
        m_stepKeys[i]->setAutoRepeat(true);
        connect(m_stepKeys[i], &QShortcut::activated, this,
                [this, i] { emit stepRequested(i == 0 ? -1 : 1); });
    }
    // Starts with stepping off. This has to follow the creation of both buttons, the slider and
    // the shortcuts, since showStepping uses them all.
    showStepping(false, 0, 0);

    m_headMarkers[0] = makeMarker(m_planSideDrawing, 720, 240);
    m_headMarkers[1] = makeMarker(m_planSideDrawing, 720, 480);
    // Each line is 480 long, so the three stand one below the other with gaps of 120: 240 to 720,
    // 840 to 1320, 1440 to 1920.
    const double lineTops[3] = {240, 840, 1440};
    for (int i = 0; i < 3; ++i)
        m_farGuideLines[i] =
            makeMovementLine(m_planSideDrawing, 240, lineTops[i], lineTops[i] + 480);
    for (int i = 0; i < 3; ++i)
        m_nearGuideLines[i] =
            makeMovementLine(m_planSideDrawing, 480, lineTops[i], lineTops[i] + 480);

    // The texts with x and y digits are placeholders; showCrossingLabel replaces them, and
    // retranslate leaves them alone.
    m_crossingLabels[0] =
        makeCrossingLabel(m_planSideDrawing, QStringLiteral("crossingLabels0"),
                          QStringLiteral("z1=xxx.xxx y1=yyy.yyy"), 240, 6000, 2295, 255);
    m_crossingLabels[1] =
        makeCrossingLabel(m_planSideDrawing, QStringLiteral("crossingLabels1"),
                          QStringLiteral("z2=xxx.xxx y2=yyy.yyy"), 2760, 6000, 2295, 255);
    retranslate();
}

// The index is checked by at(), which throws std::out_of_range for anything but 0 or 1.
void PlanSideWindow::showCrossingLabel(int index, const QString &text) {
    QLabel *label = m_crossingLabels.at(index);
    label->setText(text);
    label->show();
}

void PlanSideWindow::hideCrossingLabels() {
    for (QLabel *label : m_crossingLabels)
        label->hide();
}

void PlanSideWindow::placeMarker(PlanSideMarker marker, double x, double y) {
    m_headMarkers[marker == PlanSideMarker::Plan ? 0 : 1]->centreOn(x, y);
}

// Both ends get the same x, which keeps the line vertical. An index outside 0 to 2 throws from
// at().
void PlanSideWindow::placeGuideLine(GuideSide side, int index, double x, double top,
                                    double bottom) {
    (side == GuideSide::Far ? m_farGuideLines : m_nearGuideLines)
        .at(index)
        ->setPoints(x, top, x, bottom);
}

void PlanSideWindow::enableRunButton(RunButton button, bool enabled) {
    switch (button) {
    case RunButton::Question:
        m_questionButton->setEnabled(enabled);
        break;
    case RunButton::Graph:
        m_graphButton->setEnabled(enabled);
        break;
    case RunButton::Save:
        m_saveButton->setEnabled(enabled);
        break;
    }
}

// The state is kept in m_paused so that retranslate can choose the right one of the two captions
// again.
void PlanSideWindow::showPaused(bool paused) {
    m_paused = paused;
    m_stopButton->setText(paused ? tr("resume") : tr("stop"));
}

// With 10 entries, shown 0 disables back, 10 disables forward, and 4 leaves both on. The arrow
// keys depend on `enabled` alone, so stepRequested can still arrive at either end and its receiver
// has to expect that.
void PlanSideWindow::showStepping(bool enabled, int shown, int count) {
    m_stepBackButton->setEnabled(enabled && shown > 0);
    m_stepForwardButton->setEnabled(enabled && shown < count);
    for (QShortcut *key : m_stepKeys)
        key->setEnabled(enabled);
    // The slider follows the run without asking for an entry itself.
    const QSignalBlocker quiet(m_entrySlider);
    // The range goes first because setValue clamps to the range in force: moving from a phase of 5
    // entries to entry 8 of 10 would otherwise stop at 5.
    m_entrySlider->setRange(0, enabled ? count : 0);
    m_entrySlider->setValue(enabled ? shown : 0);
    m_entrySlider->setEnabled(enabled);
}

void PlanSideWindow::retranslate() {
    setAccessibleName(tr("平面図・側面図"));
    // Must be set before the accessible description below, which appends this tooltip's text.
    m_planSideDrawing->setToolTip(
        tr("上：平面図、下：側面図、小赤○は円柱先端面接触点、淡青点線は円柱移動線、"
           "側面図の黒・淡紫塗りつぶし部分は質問の円柱挿入領域"));
    m_planSideDrawing->setAccessibleName(tr("平面図・側面図"));
    m_planSideDrawing->setAccessibleDescription(
        tr("円錐と、手前から奥へ差し込まれる円柱を、真上から見た平面図（上）と横から見た"
           "側面図（下）。") +
        m_planSideDrawing->toolTip());
    m_questionButton->setText(tr("question"));
    m_questionButton->setToolTip(tr("質問"));
    m_graphButton->setText(tr("graph"));
    m_graphButton->setToolTip(tr("解析ｸﾞﾗﾌの描画"));
    m_saveButton->setText(tr("save"));
    m_saveButton->setToolTip(tr("解析ﾃﾞｰﾀのﾌｧｲﾙ保存"));
    // Goes through showPaused instead of setting "stop" directly, so a paused run keeps "resume"
    // in the new language.
    showPaused(m_paused);
    m_stopButton->setToolTip(tr("一時停止"));
    m_stepBackButton->setText(tr("前へ"));
    m_stepBackButton->setAccessibleName(tr("前の接点"));
    m_stepBackButton->setToolTip(tr("一時停止中、一つ前の接点を表示（←）"));
    m_stepForwardButton->setText(tr("次へ"));
    m_stepForwardButton->setAccessibleName(tr("次の接点"));
    m_stepForwardButton->setToolTip(tr("一時停止中、一つ次の接点を表示（→）"));
    m_entrySlider->setAccessibleName(tr("接点の位置"));
    m_entrySlider->setToolTip(tr("一時停止中、この段階の接点を選んで表示"));
}
