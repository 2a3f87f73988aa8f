#pragma once

#include "ui/Form.h"

#include <QPointer>
#include <type_traits>
#include <utility>

// One window of a kind the program opens on demand: built at the first
// opening, brought forward while it is open, destroyed when it closes (by its
// own button, its title bar or close()), and built afresh at the next
// opening. It opens over the host window (Form::setHostWindow) as every
// secondary window does, and stays above it.
template <class Window> class OnDemandWindow {
public:
    OnDemandWindow() = default;
    ~OnDemandWindow() {
        // Counted as closed before it goes: whoever hears of its destruction
        // finds no window open.
        QWidget *open = m_window.data();
        m_window = nullptr;
        delete open;
    }
    OnDemandWindow(const OnDemandWindow &) = delete;
    OnDemandWindow &operator=(const OnDemandWindow &) = delete;

    // Bring the open window forward, or show the one `build()` returns; a
    // null from `build` opens nothing. The open window, or null.
    template <class Build> Window *open(Build &&build) {
        static_assert(std::is_base_of_v<Form, Window>, "an on-demand window is a Form");
        if (Window *open = window()) {
            open->showInFront();
            return open;
        }
        Window *built = std::forward<Build>(build)();
        if (!built)
            return nullptr;
        built->setAttribute(Qt::WA_DeleteOnClose);
        // A dialog's kind of window, which the window manager keeps above
        // the host it is transient for (Form::setHostWindow), with the
        // buttons the window has.
        built->setWindowFlags((built->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
        m_window = built;
        built->showInFront();
        return built;
    }

    // Close the window if it is open; it is destroyed at the next turn of
    // the event loop and counts as closed at once.
    void close() {
        if (m_window)
            m_window->close();
        m_window = nullptr;
    }

    // The open window, or null. A window closed by its own button or its
    // title bar waits for its deferred deletion; it no longer counts as open.
    // While it is being destroyed it is a Window no more: it is only looked
    // at as a widget until it is known to be open.
    Window *window() const {
        if (!m_window || !m_window->isVisible())
            return nullptr;
        return static_cast<Window *>(m_window.data());
    }

private:
    QPointer<QWidget> m_window;
};
