#pragma once

#include "ui/DrawingSurface.h"
#include "ui/Form.h"
#include "views/PlanSideView.h"

#include <QLabel>
#include <QPushButton>
#include <array>

class QShortcut;
class QSlider;

// The plan and side view window: planSideDrawing with the plan view above and
// the side view below, the movement lines, the head-point markers, the
// crossing labels and the buttons "question", "graph", "save" and "stop";
// below them the strip that steps a paused run back and forth through its
// entries (前へ, the slider of the phase's entries, 次へ; ← and → alike).
class PlanSideWindow : public Form, public PlanSideView {
    Q_OBJECT
public:
    explicit PlanSideWindow(QWidget *parent = nullptr);

    Canvas &planSideCanvas() override { return *m_planSideDrawing; }
    void showCrossingLabel(int index, const QString &text) override;
    void hideCrossingLabels() override;
    void placeMarker(PlanSideMarker marker, double x, double y) override;
    void placeGuideLine(GuideSide side, int index, double x, double top, double bottom) override;
    void enableRunButton(RunButton button, bool enabled) override;
    void showPaused(bool paused) override;
    void showStepping(bool enabled, int shown, int count) override;

    // The controls, for the program's wiring, its pictures and the tests.
    DrawingSurface *planSideDrawing() const { return m_planSideDrawing; }
    QPushButton *questionButton() const { return m_questionButton; }
    QPushButton *graphButton() const { return m_graphButton; }
    QPushButton *saveButton() const { return m_saveButton; }
    QPushButton *stopButton() const { return m_stopButton; }
    QPushButton *stepBackButton() const { return m_stepBackButton; }
    QPushButton *stepForwardButton() const { return m_stepForwardButton; }
    QSlider *entrySlider() const { return m_entrySlider; }
    OverlayLine *farGuideLine(int i) const { return m_farGuideLines.at(i); }
    OverlayLine *nearGuideLine(int i) const { return m_nearGuideLines.at(i); }
    // 0 in the plan view, 1 in the side view.
    OverlayShape *headMarker(int i) const { return m_headMarkers.at(i); }
    QLabel *crossingLabel(int i) const { return m_crossingLabels.at(i); }

signals:
    // "stop" / "resume" pressed.
    void stopClicked();
    // 前へ or ← (-1), 次へ or → (+1) while paused.
    void stepRequested(int delta);
    // The slider moved to the entry `shown` of the phase while paused.
    void entryChosen(int shown);

protected:
    void retranslate() override;

private:
    // The layouts, their margins and spacings from the laid-out geometry.
    void layOut();

    DrawingSurface *m_planSideDrawing;
    QPushButton *m_questionButton;
    QPushButton *m_graphButton;
    QPushButton *m_saveButton;
    QPushButton *m_stopButton;
    QPushButton *m_stepBackButton;
    QPushButton *m_stepForwardButton;
    QSlider *m_entrySlider;
    std::array<QShortcut *, 2> m_stepKeys; // ←, →
    // Dotted movement lines, left (far side) and right (near side) of the axis.
    std::array<OverlayLine *, 3> m_farGuideLines;
    std::array<OverlayLine *, 3> m_nearGuideLines;
    static_assert(std::tuple_size_v<decltype(m_farGuideLines)> == 3);
    static_assert(std::tuple_size_v<decltype(m_nearGuideLines)> == 3);
    // Head-point markers: 0 in the plan view, 1 in the side view.
    std::array<OverlayShape *, 2> m_headMarkers;
    static_assert(std::tuple_size_v<decltype(m_headMarkers)> == 2);
    // Where a cylinder that sticks out crosses the cone side (z, y).
    std::array<QLabel *, 2> m_crossingLabels;
    static_assert(std::tuple_size_v<decltype(m_crossingLabels)> == 2);
    bool m_paused = false;
};
