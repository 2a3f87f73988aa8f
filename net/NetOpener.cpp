#include "net/NetOpener.h"

#include "net/NetWindow.h"

NetOpener::NetOpener(Platform &platform) : m_platform(platform) {}

NetOpener::~NetOpener() {
    delete m_window;
}

void NetOpener::open(const Dimensions &d) {
    // A window closed by its own button or its title bar waits for its
    // deferred deletion; it no longer counts as open.
    if (NetWindow *w = window()) {
        w->setDimensions(d);
        w->showInFront();
        return;
    }
    m_window = new NetWindow(m_platform, d);
    m_window->setAttribute(Qt::WA_DeleteOnClose);
    m_window->showInFront();
}

void NetOpener::setDimensions(const Dimensions &d) {
    if (NetWindow *w = window())
        w->setDimensions(d);
}

void NetOpener::close() {
    if (m_window)
        m_window->close();
    m_window = nullptr;
}

NetWindow *NetOpener::window() const {
    return m_window && m_window->isVisible() ? m_window.data() : nullptr;
}
