#include "construction/ConstructionOpener.h"

#include "construction/ConstructionWindow.h"

ConstructionOpener::ConstructionOpener(Platform &platform) : m_platform(platform) {}

ConstructionOpener::~ConstructionOpener() {
    delete m_window;
}

void ConstructionOpener::open(const Dimensions &d) {
    // A window closed by its own button or its title bar waits for its
    // deferred deletion; it no longer counts as open.
    if (ConstructionWindow *w = window()) {
        w->setDimensions(d);
        w->showInFront();
        return;
    }
    m_window = new ConstructionWindow(m_platform, d);
    m_window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(m_window, &ConstructionWindow::stepShown, [this] {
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

void ConstructionOpener::setDimensions(const Dimensions &d) {
    if (ConstructionWindow *w = window())
        w->setDimensions(d);
}

void ConstructionOpener::close() {
    if (m_window)
        m_window->close();
    m_window = nullptr;
}

ConstructionWindow *ConstructionOpener::window() const {
    return m_window && m_window->isVisible() ? m_window.data() : nullptr;
}
