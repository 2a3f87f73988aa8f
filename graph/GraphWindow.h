#pragma once

#include "model/analysis/GraphScale.h"
#include "ui/Form.h"

#include <QSize>
#include <array>
#include <memory>

class Canvas;
class DrawingSurface;
class OverlayLine;
class QFrame;
class QLabel;
class QPushButton;

class GraphMapping;

// The analysis graph: insertion length, head point and gap over the face
// angle in degrees, with the markers of three characteristic angles and the
// height of the face diameter. It takes the data it is built with and draws
// them at the laid-out size; a window made
// larger gets a drawing as much larger, painted again from the same data, the
// scale's captions, the axes and the legend following.
class GraphWindow : public Form {
    Q_OBJECT
public:
    explicit GraphWindow(const GraphData &graph, QWidget *parent = nullptr);
    // As above; `tap` receives every primitive drawn on graphDrawing.
    GraphWindow(const GraphData &graph, Canvas *tap, QWidget *parent = nullptr);
    ~GraphWindow() override;

    // The drawing and what lies on it are made anew when the window's size
    // changes (drawingRemade tells of it).
    DrawingSurface *graphDrawing = nullptr;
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

    // The graph's scale on graphDrawing as it stands.
    const GraphMapping &mapping() const { return *m_mapping; }

signals:
    // graphDrawing was made anew at a new size of the window.
    void drawingRemade();

protected:
    void retranslate() override;
    void displayScaleChanged() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildLayout();
    // The window's laid-out size in pixels at the display scale in force.
    QSize laidOutSize() const;
    // The drawing pixels the window gives the drawing beyond its laid-out size.
    QSize growthOf(const QSize &windowSize) const;
    // graphDrawing made at the laid-out size grown by `growth` drawing pixels,
    // with its axes, scale and titles, drawn; the legend and the button below
    // it.
    void makeDrawing(QSize growth);
    void placeBelowDrawing();
    void retranslateDrawing();
    void drawGraph();

    GraphData m_data;
    GraphScale m_scale;
    std::unique_ptr<GraphMapping> m_mapping;
    Canvas *m_tap = nullptr;
    QSize m_growth;
};
