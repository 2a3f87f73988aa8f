#pragma once

#include "model/Dimensions.h"

#include <QPointer>
#include <memory>

class frmNet;
class NetDialogs;
struct Platform;

// The one net window of the program (ファイル → 展開図…): built on demand,
// destroyed when it closes, redrawn for every accepted parameter change while
// it is open.
class NetWindow {
public:
    // `dialogs` null: the platform's own file and print dialogs.
    explicit NetWindow(Platform &platform, NetDialogs *dialogs = nullptr);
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
    std::unique_ptr<NetDialogs> m_ownDialogs;
    NetDialogs &m_dialogs;
    QPointer<frmNet> m_window;
};
