#pragma once

#include "model/ModelState.h"

#include <QPointer>
#include <functional>

class Canvas;
class frmGraph;

// The one graph window of the program: built afresh at each opening and
// destroyed when it closes.
class GraphWindow {
public:
    explicit GraphWindow(const ModelState &model);
    ~GraphWindow();
    GraphWindow(const GraphWindow &) = delete;
    GraphWindow &operator=(const GraphWindow &) = delete;

    // "graph": build and show the window, or bring the open one forward
    // without drawing again.
    void open();
    // Destroy the window if it is open (a reset of the scene).
    void close();
    // The open window, or null.
    frmGraph *window() const;
    // Every window built from now on hands its primitives to `tap` as well.
    void setTap(Canvas *tap) { m_tap = tap; }
    // Every window built from now on is handed to `built` before it is shown.
    void setOnBuilt(std::function<void(frmGraph &)> built) { m_built = std::move(built); }

private:
    const ModelState &m_model;
    QPointer<frmGraph> m_window;
    Canvas *m_tap = nullptr;
    std::function<void(frmGraph &)> m_built;
};
