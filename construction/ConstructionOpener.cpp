/*
 * Keeps the construction window in an on-demand holder and relays its step changes and its closing
 * to the `changed` callback.
 */
#include "construction/ConstructionOpener.h"

#include "construction/ConstructionWindow.h"

ConstructionOpener::ConstructionOpener(Platform &platform) : m_platform(platform) {}

ConstructionOpener::~ConstructionOpener() = default;

void ConstructionOpener::open(const Dimensions &d) {
    const bool wasOpen = window() != nullptr;
    setDimensions(d);
    m_window.open([&] {
        auto *w = new ConstructionWindow(m_platform, d);
        const auto notify = [this] {
            // Calling an empty std::function would throw, and the owner need not set one.
            if (changed)
                changed();
        };
        QObject::connect(w, &ConstructionWindow::stepShown, notify);
        // By the time the window tells of its destruction the holder no
        // longer counts it as open.
        QObject::connect(w, &QObject::destroyed, notify);
        return w;
    });
    // The window's constructor already shows a step before stepShown is connected, so a new window
    // is announced here.
    if (!wasOpen && changed)
        changed();
}

void ConstructionOpener::setDimensions(const Dimensions &d) {
    if (ConstructionWindow *w = window())
        w->setDimensions(d);
}

void ConstructionOpener::close() {
    m_window.close();
}

ConstructionWindow *ConstructionOpener::window() const {
    return m_window.window();
}
