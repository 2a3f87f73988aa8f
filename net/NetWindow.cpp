#include "net/NetWindow.h"

#include "net/frmNet.h"

NetWindow::NetWindow(Platform &platform) : m_platform(platform) {}

NetWindow::~NetWindow() {
    delete m_window;
}

void NetWindow::open(const Dimensions &d) {
    // A window closed by its own button or its title bar waits for its
    // deferred deletion; it no longer counts as open.
    if (frmNet *w = window()) {
        w->setDimensions(d);
        w->showInFront();
        return;
    }
    m_window = new frmNet(m_platform, d);
    m_window->setAttribute(Qt::WA_DeleteOnClose);
    m_window->showInFront();
}

void NetWindow::setDimensions(const Dimensions &d) {
    if (frmNet *w = window())
        w->setDimensions(d);
}

void NetWindow::close() {
    if (m_window)
        m_window->close();
    m_window = nullptr;
}

frmNet *NetWindow::window() const {
    return m_window && m_window->isVisible() ? m_window.data() : nullptr;
}
