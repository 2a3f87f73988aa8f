#pragma once

#include "model/geometry/Characteristics.h"
#include "model/run/RunTable.h"
#include "ui/OnDemandWindow.h"

#include <functional>

class Canvas;
class GraphWindow;

// The one graph window of the program: built afresh at each opening from the
// characteristics and the run table as they stand, and destroyed when it
// closes.
class GraphOpener {
public:
    GraphOpener(const Characteristics &characteristics, const RunTable &runTable);
    ~GraphOpener();
    GraphOpener(const GraphOpener &) = delete;
    GraphOpener &operator=(const GraphOpener &) = delete;

    // "graph": build and show the window, or bring the open one forward
    // without drawing again.
    void open();
    // Destroy the window if it is open (a reset of the scene).
    void close();
    // The open window, or null.
    GraphWindow *window() const;
    // Every window built from now on hands its primitives to `tap` as well.
    void setTap(Canvas *tap) { m_tap = tap; }
    // Every window built from now on is handed to `built` before it is shown,
    // and again whenever its drawing is made anew.
    void setOnBuilt(std::function<void(GraphWindow &)> built) { m_built = std::move(built); }

private:
    const Characteristics &m_characteristics;
    const RunTable &m_runTable;
    OnDemandWindow<GraphWindow> m_window;
    Canvas *m_tap = nullptr;
    std::function<void(GraphWindow &)> m_built;
};
