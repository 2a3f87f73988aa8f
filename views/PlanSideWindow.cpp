/*
 * Builds the plan and side view window and turns its controls into signals. The constructor makes
 * the drawing, its overlays, the buttons and the stepping strip, then arranges and captions them.
 * Pressing "stop", stepping or moving the slider changes nothing here: the window emits
 * stopClicked, stepRequested or entryChosen, and its display changes when showPaused or
 * showStepping is called. The paused state is kept in the window so that retranslate can restore
 * the right caption on "stop".
 */
#include "views/PlanSideWindow.h"

#include "ui/Button.h"
#include "ui/DrawingSurface.h"
#include "ui/LaidOutGeometry.h"
#include "ui/Layout.h"
#include "views/ViewLayout.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>

namespace laidOut = planSideLayout;

namespace {

// A dotted pale blue movement line at its design place (layout units).
OverlayLine *makeMovementLine(DrawingSurface *surface, double x, double y1, double y2) {
    OverlayLine *line = surface->addLine(layoutPaleBlue, 1, true);
    // Both ends share x, so the line is vertical; placeGuideLine keeps it so.
    line->setPoints(toDrawingPixels(x), toDrawingPixels(y1), toDrawingPixels(x),
                    toDrawingPixels(y2));
    return line;
}

// A red head-point marker at its design place.
OverlayShape *makeMarker(DrawingSurface *surface, const LaidOutRect &at) {
    return surface->addShape(toDrawingPixels(at.left), toDrawingPixels(at.top),
                             toDrawingPixels(at.width), toDrawingPixels(at.height), layoutRed);
}

// A row of controls a fixed distance below what stands above it (`gap`,
// layout units), the controls `spacing` apart, the row centred across.
QHBoxLayout *centredRow(QBoxLayout *column, double gap, double spacing) {
    auto *row = new QHBoxLayout;
    column->addLayout(row);
    // The gap becomes the row's top margin, because the column that holds the rows has no spacing
    // of its own.
    setLayoutMargins(row, 0, gap, 0, 0);
    setLayoutSpacing(row, spacing);
    // Only the leading stretch is added here. The caller adds the controls and then an equal
    // closing stretch; without that one the row would be pushed to the right.
    row->addStretch(1);
    return row;
}

} // namespace

// Order matters here: showStepping needs the strip's buttons, slider and shortcuts, and layOut and
// retranslate need the controls they arrange and caption.
PlanSideWindow::PlanSideWindow(QWidget *parent) : Form(parent) {
    setObjectName(QStringLiteral("PlanSideWindow"));
    setKeptOpenOnTitleBarClose(true);

    m_planSideDrawing = new DrawingSurface(this, laidOut::drawing.width, laidOut::drawing.height);
    m_planSideDrawing->setObjectName(QStringLiteral("planSideDrawing"));

    m_questionButton =
        makeButton(this, QStringLiteral("questionButton"), laidOut::firstButton.size());
    m_graphButton = makeButton(this, QStringLiteral("graphButton"), laidOut::firstButton.size());
    m_saveButton = makeButton(this, QStringLiteral("saveButton"), laidOut::firstButton.size());
    // A save needs a finished run, so the button waits for enableRunButton.
    m_saveButton->setEnabled(false);
    m_stopButton = makeButton(this, QStringLiteral("stopButton"), laidOut::firstButton.size());
    setDefaultButton(m_stopButton);
    // Signal to signal: the press is passed on as the window's own stopClicked.
    connect(m_stopButton, &QPushButton::clicked, this, &PlanSideWindow::stopClicked);

    m_stepBackButton = makeButton(this, QStringLiteral("stepBackButton"), laidOut::stepBack.size());
    m_stepForwardButton =
        makeButton(this, QStringLiteral("stepForwardButton"), laidOut::stepForward.size());
    m_entrySlider = new QSlider(Qt::Horizontal, this);
    m_entrySlider->setObjectName(QStringLiteral("entrySlider"));
    // The slider takes keyboard focus by Tab but not by a mouse click, so dragging it leaves the
    // focus where it was.
    m_entrySlider->setFocusPolicy(Qt::TabFocus);
    setLayoutSize(m_entrySlider, laidOut::entrySlider.width, laidOut::entrySlider.height);
    // The buttons ask for a relative step, the slider for an absolute entry.
    connect(m_stepBackButton, &QPushButton::clicked, this, [this] { emit stepRequested(-1); });
    connect(m_stepForwardButton, &QPushButton::clicked, this, [this] { emit stepRequested(1); });
    // valueChanged fires for changes made by code as well as by the user, which is why
    // showStepping blocks the slider's signals.
    connect(m_entrySlider, &QSlider::valueChanged, this, &PlanSideWindow::entryChosen);
    // The arrow keys step anywhere in the window, even on a button, while paused.
    const Qt::Key keys[2] = {Qt::Key_Left, Qt::Key_Right};
    // Index 0 is ← and steps by -1, index 1 is → and steps by +1. The lambda captures i by value,
    // as the loop variable is gone when the key is pressed. With auto-repeat a held key goes on
    // stepping.
    for (int i = 0; i < 2; ++i) {
        m_stepKeys[i] = new QShortcut(QKeySequence(keys[i]), this);
        m_stepKeys[i]->setAutoRepeat(true);
        connect(m_stepKeys[i], &QShortcut::activated, this,
                [this, i] { emit stepRequested(i == 0 ? -1 : 1); });
    }
    // Starts the strip in its idle state: everything disabled and the slider at 0 in the range 0
    // to 0.
    showStepping(false, 0, 0);

    // Index 0 is the plan view's marker and 1 the side view's, the same mapping as in placeMarker.
    m_headMarkers[0] = makeMarker(m_planSideDrawing, laidOut::planMarker);
    m_headMarkers[1] = makeMarker(m_planSideDrawing, laidOut::sideMarker);
    // The three lines of a side start at one x and differ only in their tops; each is lineLength
    // long.
    for (int i = 0; i < 3; ++i)
        m_farGuideLines[i] =
            makeMovementLine(m_planSideDrawing, laidOut::farLineX, laidOut::lineTops[i],
                             laidOut::lineTops[i] + laidOut::lineLength);
    for (int i = 0; i < 3; ++i)
        m_nearGuideLines[i] =
            makeMovementLine(m_planSideDrawing, laidOut::nearLineX, laidOut::lineTops[i],
                             laidOut::lineTops[i] + laidOut::lineLength);

    m_crossingLabels[0] =
        makeCrossingLabel(m_planSideDrawing, QStringLiteral("crossingLabels0"),
                          QStringLiteral("z1=xxx.xxx y1=yyy.yyy"), laidOut::crossingLabels[0]);
    m_crossingLabels[1] =
        makeCrossingLabel(m_planSideDrawing, QStringLiteral("crossingLabels1"),
                          QStringLiteral("z2=xxx.xxx y2=yyy.yyy"), laidOut::crossingLabels[1]);
    // Comes after m_paused has its initial false, so the first retranslate captions the button
    // "stop".
    layOut();
    retranslate();
    setLayoutPlace(laidOut::place.left, laidOut::place.top);
    setGrowsWhenLaidIn(m_planSideDrawing);
}

void PlanSideWindow::layOut() {
    // The drawing takes what the window gains; the buttons and the strip stay
    // centred under it.
    auto *column = new QVBoxLayout(this);
    // The bottom margin is measured from the strip, the lowest row, not from the buttons.
    setLayoutMargins(column, laidOut::drawing.left, laidOut::drawing.top,
                     laidOut::size.width - laidOut::drawing.right(),
                     laidOut::size.height - laidOut::stepBack.bottom());
    setLayoutSpacing(column, 0);
    column->addWidget(m_planSideDrawing, 1);
    // Spacing is the step less a button's width: with a step of 60 and a width of 50, neighbours
    // would stand 10 units apart.
    QHBoxLayout *buttons = centredRow(column, laidOut::firstButton.top - laidOut::drawing.bottom(),
                                      laidOut::buttonStep - laidOut::firstButton.width);
    for (QPushButton *button : {m_questionButton, m_graphButton, m_saveButton, m_stopButton})
        buttons->addWidget(button);
    buttons->addStretch(1);
    // One spacing serves both gaps of the strip. It is measured between the back button and the
    // slider, and the forward button follows at the same distance.
    QHBoxLayout *strip = centredRow(column, laidOut::stepBack.top - laidOut::firstButton.bottom(),
                                    laidOut::entrySlider.left - laidOut::stepBack.right());
    strip->addWidget(m_stepBackButton);
    strip->addWidget(m_entrySlider);
    strip->addWidget(m_stepForwardButton);
    strip->addStretch(1);
    // The room the drawing's proportions leave, below all.
    column->addStretch(0);
}

void PlanSideWindow::showCrossingLabel(int index, const QString &text) {
    // at() throws std::out_of_range for an index other than 0 or 1.
    QLabel *label = m_crossingLabels.at(index);
    label->setText(text);
    label->show();
}

void PlanSideWindow::hideCrossingLabels() {
    for (QLabel *label : m_crossingLabels)
        label->hide();
}

void PlanSideWindow::placeMarker(PlanSideMarker marker, double x, double y) {
    // x and y are already drawing pixels, so they are not converted as the design places in the
    // constructor are.
    m_headMarkers[marker == PlanSideMarker::Plan ? 0 : 1]->centreOn(x, y);
}

void PlanSideWindow::placeGuideLine(GuideSide side, int index, double x, double top,
                                    double bottom) {
    (side == GuideSide::Far ? m_farGuideLines : m_nearGuideLines)
        .at(index)
        ->setPoints(x, top, x, bottom);
}

// "stop" has no case here: its caption changes with showPaused, but it is not switched on and off
// by run state.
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

void PlanSideWindow::showPaused(bool paused) {
    // Remembered for retranslate, which has to choose between the two captions again.
    m_paused = paused;
    m_stopButton->setText(paused ? tr("resume") : tr("stop"));
}

// `shown` runs from 0 (no entry yet) to `count`, so the slider has count + 1 positions. With a
// count of 5, at 0 only the forward button is enabled, at 3 both are, at 5 only the back button.
// The arrow keys follow `enabled` alone, so at either end they still emit stepRequested.
void PlanSideWindow::showStepping(bool enabled, int shown, int count) {
    m_stepBackButton->setEnabled(enabled && shown > 0);
    m_stepForwardButton->setEnabled(enabled && shown < count);
    for (QShortcut *key : m_stepKeys)
        key->setEnabled(enabled);
    // The slider follows the run without asking for an entry itself.
    const QSignalBlocker quiet(m_entrySlider);
    // The range goes first because the slider clamps its value to it: coming from the idle range 0
    // to 0, a value of 3 set beforehand would end up as 0. Narrowing the range can change the
    // value too, so the blocker has to cover this call as well.
    m_entrySlider->setRange(0, enabled ? count : 0);
    m_entrySlider->setValue(enabled ? shown : 0);
    m_entrySlider->setEnabled(enabled);
}

void PlanSideWindow::retranslate() {
    setAccessibleName(tr("平面図・側面図"));
    m_planSideDrawing->setToolTip(
        tr("上：平面図、下：側面図、小赤○は円柱先端面接触点、淡青点線は円柱移動線、"
           "側面図の黒・淡紫塗りつぶし部分は質問の円柱挿入領域"));
    m_planSideDrawing->setAccessibleName(tr("平面図・側面図"));
    // Appends the tool tip just set, so the description must follow it.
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
    // Sets the caption of "stop" through showPaused, so that a new language does not turn "resume"
    // back into "stop" during a pause.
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
