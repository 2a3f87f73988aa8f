#include "construction/ConstructionWindow.h"

#include "construction/frmConstruction.h"

ConstructionWindow::ConstructionWindow(Platform &platform) : m_platform(platform) {}

ConstructionWindow::~ConstructionWindow() {
    delete m_window;
}

void ConstructionWindow::open(const Dimensions &d) {
    // A window closed by its own button or its title bar waits for its
    // deferred deletion; it no longer counts as open.
    if (frmConstruction *w = window()) {
        w->setDimensions(d);
        w->showInFront();
        return;
    }
    m_window = new frmConstruction(m_platform, d);
    m_window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(m_window, &frmConstruction::stepShown, [this] {
        if (changed)
            changed();
    });
    // The window being destroyed is no longer the open one.
    QObject::connect(m_window, &QObject::destroyed, [this] {
        m_window = nullptr;
        if (changed)
            changed();
    });
    m_window->showInFront();
    if (changed)
        changed();
}

void ConstructionWindow::setDimensions(const Dimensions &d) {
    if (frmConstruction *w = window())
        w->setDimensions(d);
}

void ConstructionWindow::close() {
    if (m_window)
        m_window->close();
    m_window = nullptr;
}

frmConstruction *ConstructionWindow::window() const {
    return m_window && m_window->isVisible() ? m_window.data() : nullptr;
}
