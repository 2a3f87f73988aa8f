/*
 * Forwards to the on-demand window and passes new dimensions on only while one is open.
 */
#include "net/NetOpener.h"

#include "net/NetWindow.h"

NetOpener::NetOpener(Platform &platform) : m_platform(platform) {}

NetOpener::~NetOpener() = default;

void NetOpener::open(const Dimensions &d) {
    // Redraws a window that is already open; without one it does nothing, and the new window gets
    // `d` below.
    setDimensions(d);
    m_window.open([&] { return new NetWindow(m_platform, d); });
}

void NetOpener::setDimensions(const Dimensions &d) {
    if (NetWindow *w = window())
        w->setDimensions(d);
}

void NetOpener::close() {
    m_window.close();
}

NetWindow *NetOpener::window() const {
    return m_window.window();
}
