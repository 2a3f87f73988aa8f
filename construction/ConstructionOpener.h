#pragma once

#include "model/Dimensions.h"
#include "ui/OnDemandWindow.h"

#include <functional>

class ConstructionWindow;
struct Platform;

// The one construction window of the program (ファイル → 作図…): built on
// demand, destroyed when it closes, built anew for every accepted parameter
// change while it is open.
class ConstructionOpener {
public:
    explicit ConstructionOpener(Platform &platform);
    ~ConstructionOpener();
    ConstructionOpener(const ConstructionOpener &) = delete;
    ConstructionOpener &operator=(const ConstructionOpener &) = delete;

    // Build and show the window for `d`, or bring the open one forward for `d`.
    void open(const Dimensions &d);
    // The parameters changed: the open window constructs anew.
    void setDimensions(const Dimensions &d);
    void close();
    // The open window, or null.
    ConstructionWindow *window() const;
    // Called whenever the open window shows another step, and when it closes.
    std::function<void()> changed;

private:
    Platform &m_platform;
    OnDemandWindow<ConstructionWindow> m_window;
};
