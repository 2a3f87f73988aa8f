#pragma once

#include <QPointer>

class frmHelp;
struct Platform;

// The one help window of the program (ヘルプ → ヘルプ, "help"): built on
// demand, destroyed when it closes. Where the interface's language has no
// help file, a box says so and no window opens.
class HelpWindow {
public:
    explicit HelpWindow(Platform &platform);
    ~HelpWindow();
    HelpWindow(const HelpWindow &) = delete;
    HelpWindow &operator=(const HelpWindow &) = delete;

    // Show the help, or bring the open window forward.
    void open();
    // The open window, or null.
    frmHelp *window() const;

private:
    Platform &m_platform;
    QPointer<frmHelp> m_window;
};
