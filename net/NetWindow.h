#pragma once

#include "model/Dimensions.h"

#include <QPointer>

class frmNet;
struct Platform;

// The one net window of the program (ファイル → 展開図…): built on demand,
// destroyed when it closes, redrawn for every accepted parameter change while
// it is open.
class NetWindow {
public:
    explicit NetWindow(Platform &platform);
    ~NetWindow();
    NetWindow(const NetWindow &) = delete;
    NetWindow &operator=(const NetWindow &) = delete;

    // Build and show the window for `d`, or bring the open one forward,
    // redrawn for `d`.
    void open(const Dimensions &d);
    // The parameters changed: the open window draws the net anew.
    void setDimensions(const Dimensions &d);
    // Destroy the window if it is open.
    void close();
    // The open window, or null.
    frmNet *window() const;

private:
    Platform &m_platform;
    QPointer<frmNet> m_window;
};
