#pragma once

#include "ui/OnDemandWindow.h"

class HelpWindow;
struct Platform;

// The one help window of the program (ヘルプ → ヘルプ, "help"): built on
// demand, destroyed when it closes. Where the interface's language has no
// help file, a box says so and no window opens.
class HelpOpener {
public:
    explicit HelpOpener(Platform &platform);
    ~HelpOpener();
    HelpOpener(const HelpOpener &) = delete;
    HelpOpener &operator=(const HelpOpener &) = delete;

    // Show the help, or bring the open window forward.
    void open();
    // The open window, or null.
    HelpWindow *window() const;

private:
    Platform &m_platform;
    OnDemandWindow<HelpWindow> m_window;
};
