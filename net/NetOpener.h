#pragma once

#include "model/Dimensions.h"
#include "ui/OnDemandWindow.h"

class NetWindow;
struct Platform;

// The one net window of the program (ファイル → 展開図…): built on demand,
// destroyed when it closes, redrawn for every accepted parameter change while
// it is open.
class NetOpener {
public:
    explicit NetOpener(Platform &platform);
    ~NetOpener();
    NetOpener(const NetOpener &) = delete;
    NetOpener &operator=(const NetOpener &) = delete;

    // Build and show the window for `d`, or bring the open one forward,
    // redrawn for `d`.
    void open(const Dimensions &d);
    // The parameters changed: the open window draws the net anew.
    void setDimensions(const Dimensions &d);
    // Destroy the window if it is open.
    void close();
    // The open window, or null.
    NetWindow *window() const;

private:
    Platform &m_platform;
    OnDemandWindow<NetWindow> m_window;
};
