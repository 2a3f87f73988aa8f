#include "graph/GraphOpener.h"

#include "graph/GraphWindow.h"

GraphOpener::GraphOpener(const ModelState &model) : m_model(model) {}

GraphOpener::~GraphOpener() {
    delete m_window;
}

void GraphOpener::open() {
    // A window closed by its own button or its title bar waits for its
    // deferred deletion; it no longer counts as open.
    if (m_window && m_window->isVisible()) {
        m_window->showInFront();
        return;
    }
    m_window = new GraphWindow(m_model, m_tap);
    m_window->setAttribute(Qt::WA_DeleteOnClose);
    if (m_built) {
        m_built(*m_window);
        // A drawing made anew at a new size is handed on like the first.
        QObject::connect(m_window, &GraphWindow::drawingRemade, m_window,
                         [this, built = m_built] { built(*m_window); });
    }
    m_window->showInFront();
}

void GraphOpener::close() {
    if (m_window)
        m_window->close();
    m_window = nullptr;
}

GraphWindow *GraphOpener::window() const {
    return m_window && m_window->isVisible() ? m_window.data() : nullptr;
}
