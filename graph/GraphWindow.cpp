#include "graph/GraphWindow.h"

#include "graph/frmGraph.h"

GraphWindow::GraphWindow(const ModelState &model) : m_model(model) {}

GraphWindow::~GraphWindow() {
    delete m_window;
}

void GraphWindow::open() {
    // A window closed by its own button or its title bar waits for its
    // deferred deletion; it no longer counts as open.
    if (m_window && m_window->isVisible()) {
        m_window->showInFront();
        return;
    }
    m_window = new frmGraph(m_model, m_tap);
    m_window->setAttribute(Qt::WA_DeleteOnClose);
    if (m_built)
        m_built(*m_window);
    m_window->showInFront();
}

void GraphWindow::close() {
    if (m_window)
        m_window->close();
    m_window = nullptr;
}

frmGraph *GraphWindow::window() const {
    return m_window && m_window->isVisible() ? m_window.data() : nullptr;
}
