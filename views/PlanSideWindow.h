#pragma once

#include "ui/DrawingSurface.h"
#include "ui/Form.h"

#include <QLabel>
#include <QPushButton>
#include <array>

// The plan and side view window: planSideDrawing with the plan view above and the
// side view below, the movement lines, the head-point markers, the crossing
// labels and the buttons "question", "graph", "save" and "stop".
class PlanSideWindow : public Form {
    Q_OBJECT
public:
    explicit PlanSideWindow(QWidget *parent = nullptr);

    DrawingSurface *planSideDrawing;
    QPushButton *questionButton;
    QPushButton *graphButton;
    QPushButton *saveButton;
    QPushButton *stopButton;
    // Dotted movement lines, left (far side) and right (near side) of the axis.
    std::array<OverlayLine *, 3> farGuideLines;
    std::array<OverlayLine *, 3> nearGuideLines;
    static_assert(std::tuple_size_v<decltype(farGuideLines)> == 3);
    static_assert(std::tuple_size_v<decltype(nearGuideLines)> == 3);
    // Head-point markers: 0 in the plan view, 1 in the side view.
    std::array<OverlayShape *, 2> headMarker;
    static_assert(std::tuple_size_v<decltype(headMarker)> == 2);
    // Where a cylinder that sticks out crosses the cone side (z, y).
    std::array<QLabel *, 2> crossingLabels;
    static_assert(std::tuple_size_v<decltype(crossingLabels)> == 2);

    // "stop" reads "resume" while the run is paused.
    void showPaused(bool paused);

protected:
    void retranslate() override;

private:
    bool m_paused = false;
};
