#pragma once

#include "ui/DrawingSurface.h"
#include "ui/Form.h"

#include <QLabel>
#include <QPushButton>
#include <array>

// The plan and side view window: picDraw with the plan view above and the
// side view below, the movement lines, the head-point markers, the crossing
// labels and the buttons "question", "graph", "save" and "stop".
class frmDraw : public Form {
    Q_OBJECT
public:
    explicit frmDraw(QWidget *parent = nullptr);

    DrawingSurface *picDraw;
    QPushButton *cmdQuestion;
    QPushButton *cmdGraph;
    QPushButton *cmdSave;
    QPushButton *cmdStop;
    // Dotted movement lines, left (far side) and right (near side) of the axis.
    std::array<OverlayLine *, 3> linXL;
    std::array<OverlayLine *, 3> linXR;
    static_assert(std::tuple_size_v<decltype(linXL)> == 3);
    static_assert(std::tuple_size_v<decltype(linXR)> == 3);
    // Head-point markers: 0 in the plan view, 1 in the side view.
    std::array<OverlayShape *, 2> shaHP;
    static_assert(std::tuple_size_v<decltype(shaHP)> == 2);
    // Where a cylinder that sticks out crosses the cone side (z, y).
    std::array<QLabel *, 2> lblSOL;
    static_assert(std::tuple_size_v<decltype(lblSOL)> == 2);

    // "stop" reads "resume" while the run is paused.
    void showPaused(bool paused);

protected:
    void retranslate() override;

private:
    bool m_paused = false;
};
