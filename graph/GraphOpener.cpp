/*
 * Gathers the graph's data only when a window is built, so an open one keeps its curves while the
 * run table changes.
 */
#include "graph/GraphOpener.h"

#include "graph/GraphWindow.h"

GraphOpener::GraphOpener(const Characteristics &characteristics, const RunTable &runTable)
    : m_characteristics(characteristics), m_runTable(runTable) {}

GraphOpener::~GraphOpener() = default;

void GraphOpener::open() {
    m_window.open([this] {
        auto *window = new GraphWindow(graphData(m_characteristics, m_runTable), m_tap);
        // The constructor has already made the first drawing, hence the direct call. The
        // connection keeps its own copy of the callback.
        if (m_built) {
            m_built(*window);
            // A drawing made anew at a new size is handed on like the first.
            QObject::connect(window, &GraphWindow::drawingRemade, window,
                             [window, built = m_built] { built(*window); });
        }
        return window;
    });
}

void GraphOpener::close() {
    m_window.close();
}

GraphWindow *GraphOpener::window() const {
    return m_window.window();
}
