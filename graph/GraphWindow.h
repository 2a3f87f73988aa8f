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
class GraphWindow : public Form {
    Q_OBJECT
public:
    explicit GraphWindow(const ModelState &model, QWidget *parent = nullptr);
    // As above; `tap` receives every primitive drawn on graphDrawing.
    GraphWindow(const ModelState &model, Canvas *tap, QWidget *parent = nullptr);

    DrawingSurface *graphDrawing;
    OverlayLine *xCursor;
    OverlayLine *yCursor;
    std::array<QLabel *, 7> xScaleLabels;
    std::array<QLabel *, 7> yScaleLabels;
    static_assert(std::tuple_size_v<decltype(xScaleLabels)> == 7);
    static_assert(std::tuple_size_v<decltype(yScaleLabels)> == 7);
    // The axes' quantities and units: the face angle in degrees along the
    // bottom, the lengths in mm up the left.
    QLabel *xAxisTitle;
    QLabel *yAxisTitle;
    // Legend lines beside the three legend labels, on the window itself.
    std::array<QFrame *, 3> legendLines;
    std::array<QLabel *, 3> legendLabels;
    static_assert(std::tuple_size_v<decltype(legendLines)> == 3);
    static_assert(std::tuple_size_v<decltype(legendLabels)> == 3);
    QPushButton *closeButton;

protected:
    void retranslate() override;
    void displayScaleChanged() override;

private:
    void buildLayout();
    void drawGraph(const ModelState &model);
};
