#pragma once

#include "model/ModelState.h"
#include "model/parameters/ParameterKeys.h"
#include "model/parameters/Validation.h"
#include "panel/KnobLine.h"
#include "panel/PanelPictures.h"
#include "panel/ParameterLabel.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/Platform.h"
#include "views/PanelControls.h"

#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QLabel;
class QLineEdit;
class QMimeData;
class QPushButton;

// The parameter panel: a strip for the program's menu bar, and below it the
// diagram of the four parameters, a row per parameter (name label, line with
// a knob, value label), the buttons in a row, and the timers; its layouts
// reproduce the laid-out panel (ui/LaidOutGeometry.h). A knob dropped on the
// panel's free surface or a label click changes a parameter; every change is
// redrawn at once and undone when the redraw refuses it.
class ParameterPanel : public Form, public PanelControls {
    Q_OBJECT
public:
    ParameterPanel(Parameters &parameters, Platform &platform, QWidget *parent = nullptr);
    ~ParameterPanel() override;

    // The program's menu bar in the strip above the laid-out controls.
    void placeMenuBar(QWidget *bar);

    ExplanationPicture *parameterDiagram;
    PiercedConePicture *piercedConePicture;
    // 0..3 name labels, 4..7 value labels of parameters 0..3.
    std::array<ClickLabel *, 8> parameterLabels;
    // The value labels parameterLabels[4..7] again: where the keyboard focus of
    // parameters 0..3 goes.
    std::array<ParameterLabel *, 4> valueLabel;
    std::array<KnobLine *, 4> knobLines;
    // The knobs of knobLines 0..3.
    std::array<KnobPicture *, 4> knobPictures;
    QPushButton *helpButton;
    QPushButton *versionButton;
    QPushButton *saveButton;
    QPushButton *drawButton;
    QPushButton *quitButton;
    std::unique_ptr<Timer> runTimer;
    std::unique_ptr<Timer> knobColourTimer;
    // A click on a value label steps its parameter only once the
    // double-click interval has passed without a second click.
    std::unique_ptr<Timer> valueClickTimer;
    static_assert(std::tuple_size_v<decltype(parameterLabels)> == 2 * Parameters::count);
    static_assert(std::tuple_size_v<decltype(valueLabel)> == Parameters::count);
    static_assert(std::tuple_size_v<decltype(knobLines)> == Parameters::count);
    static_assert(std::tuple_size_v<decltype(knobPictures)> == Parameters::count);

    // Validate and draw the scene for the parameters in force (resetForParameters,
    // then drawStaticScene); returns the refusal, Refusal::None when drawn.
    void setRedraw(std::function<Refusal()> redraw) { m_redraw = std::move(redraw); }

    // All four parameters at once, as one change on the panel: shown, the
    // knobs placed and redrawn, or all put back when the redraw refuses them.
    // True when they were taken; false when refused or during a run, paused
    // or not.
    bool setParameters(const Dimensions &d);

    // Left of knob k in layout units of the window: where its line stands,
    // and the knob along it as kept (not read back from pixels).
    double knobLeft(int k) const;
    // Start-up: the name label's tool tip from parameter k's range and the
    // value label's text from its value.
    void setParameterTexts(int k);
    // Knob k where its value lies along its line: the value's share of the
    // line's length from where it stands at the parameter's minimum.
    void placeKnob(int k);
    // Start the knob-colour timer (end of the start-up).
    void startColourTimer();

    // Ends of line k along x, in layout units of the window.
    double lineX1(int k) const;
    double lineX2(int k) const;

    // Knob k dropped with the pointer at x (layout units of the window):
    // parameter k from x, clamped to the line, then redrawn or undone.
    void knobDrop(int k, double x);
    // A click on label i: a name label lowers its parameter to the whole
    // number below, a value label raises it to the one above, wrapping at
    // the range's ends.
    void labelClick(int i);
    // A key on parameter k, whose value label has the focus: its value by
    // keyedValue, then redrawn or undone as after a label click; nothing when
    // the key leaves the value as it is or a run is going.
    void parameterKey(int k, ParameterKey key);
    // A screen reader asks for parameter k at `requested`: the request within
    // the range, redrawn or undone as a key.
    void parameterRequest(int k, double requested);
    // Open the editor in place of parameter k's value label, holding the value
    // shown; the click of a double click's first press, still waiting, is
    // dropped, and a waiting click of F2's label is taken first. Nothing
    // during a run.
    void editValue(int k, bool afterClick);
    // The editor's text for parameter k: refused with a message when it is no
    // number or outside the range, else set, redrawn or undone as a key.
    void enterValue(int k, const QString &text);
    // The open editor, or null.
    QLineEdit *valueEditor() const;
    // One tick of knobColourTimer: a random knob takes a random colour of 8..15.
    void knobColourTick();
    // "version": the program's title and version with the copyright notice.
    void versionClick();
    // "help": asks for the help window (helpRequested).
    void helpClick();
    // "quit": end the program at once.
    void quitClick();

    // The knob a drop carries: its index when the payload is our knob type
    // with a knob's Tag and the drag came from that very knob; -1 otherwise.
    int droppedKnob(const QObject *source, const QMimeData *payload) const;

    void lockForRun() override;
    void unlockAfterRun() override;
    void disableSave() override;
    Timer &drawTimer() override { return *runTimer; }

signals:
    // "help" or ヘルプ → ヘルプ: the program opens its help window.
    void helpRequested();

protected:
    void retranslate() override;
    // The control a drag came from (the drag's source); a seam for tests,
    // which cannot start a real drag on a platform without pointer.
    virtual const QObject *dragSource(const QDropEvent *event) const;

    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The name label's tool tip: parameter k's range and what a click does.
    QString nameToolTip(int k) const;

    void makePictures();
    void makeRows();
    void makeButtons();
    void makeDragValueBox();
    // The layouts, their margins and spacings from the laid-out geometry.
    void layOut();

    struct Kept {
        std::array<double, Parameters::count> values;
        double knobOffset;
    };
    Kept keep(int k) const;
    // Where knob k stands along its line (layout units from its place at the
    // minimum) when dropped with the pointer at x (layout units of the
    // window), and the value it gives there.
    double knobOffsetAt(int k, double x) const;
    double valueAtKnobOffset(int k, double offset) const;
    // While knob k is dragged over x: the value it would give, beside it and
    // on its value label; k < 0 ends the showing.
    void showDraggedValue(int k, double x);
    void restore(int k, const Kept &kept);
    // Parameter k to `v`, shown, placed and redrawn or undone; nothing when
    // there is no new value or a run is going.
    void changeParameter(int k, std::optional<double> v);
    void redrawOrRestore(int k, const Kept &kept);
    Refusal redraw();
    void showValue(int k);
    // The keyboard focus on parameter k's value label, in the active window.
    void focusParameter(int k);
    void moveKnob(int k, double offset);
    // True where a drop lands on the window itself, not on one of its
    // controls (the knobs' lines count as surface, their knobs do not).
    bool isFreeSurface(QPointF position) const;

    QWidget *m_body = nullptr; // the laid-out controls, below the menu bar
    Parameters &m_parameters;
    Platform &m_platform;
    std::function<Refusal()> m_redraw;
    std::array<double, Parameters::count> m_knobOffset{};
    // A click on value label i (4 to 7): it waits for valueClickTimer, then
    // steps as labelClick; a click already waiting is taken first.
    void deferValueClick(int i);
    // The waiting value label click taken now, before any other change.
    void settleValueClick();
    // The value label whose click waits, if any.
    std::optional<int> m_waitingClick;
    // From the run's start to its end, paused or not: no parameter changes.
    bool changesRefused() const;
    bool m_lockedForRun = false;
    QPointer<QLineEdit> m_editor;
    QLabel *m_dragValue = nullptr;
    int m_draggedKnob = -1;
};
