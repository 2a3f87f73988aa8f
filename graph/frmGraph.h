#pragma once

#include "model/ModelState.h"
#include "ui/Form.h"

#include <array>

class Canvas;
class DrawingSurface;
class OverlayLine;
class QFrame;
class QLabel;
class QPushButton;

// The analysis graph: insertion length, head point and gap over the face
// angle in degrees, with the markers of three characteristic angles and the
// height of the face diameter. It draws once, while it is being built, from
// the analysis table as it stands.
class frmGraph : public Form {
    Q_OBJECT
public:
    explicit frmGraph(const ModelState &model, QWidget *parent = nullptr);
    // As above; `tap` receives every primitive drawn on picGraph.
    frmGraph(const ModelState &model, Canvas *tap, QWidget *parent = nullptr);

    DrawingSurface *picGraph;
    OverlayLine *linX;
    OverlayLine *linY;
    std::array<QLabel *, 7> lblX;
    std::array<QLabel *, 7> lblY;
    static_assert(std::tuple_size_v<decltype(lblX)> == 7);
    static_assert(std::tuple_size_v<decltype(lblY)> == 7);
    // The axes' quantities and units: the face angle in degrees along the
    // bottom, the lengths in mm up the left.
    QLabel *lblAxisX;
    QLabel *lblAxisY;
    // Legend lines beside the three legend labels, on the window itself.
    std::array<QFrame *, 3> linSample;
    std::array<QLabel *, 3> lblSample;
    static_assert(std::tuple_size_v<decltype(linSample)> == 3);
    static_assert(std::tuple_size_v<decltype(lblSample)> == 3);
    QPushButton *cmdClose;

protected:
    void retranslate() override;
    void displayScaleChanged() override;

private:
    void buildLayout();
    void drawGraph(const ModelState &model);
};
