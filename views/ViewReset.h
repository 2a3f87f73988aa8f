#pragma once

#include "model/Reset.h"

#include <functional>

class PanelControls;
class PlanSideWindow;
class FrontViewWindow;

// The window side of a reset as the views carry it out: the crossing labels
// hidden, the readouts cleared, the buttons that need a finished run
// disabled (the panel's "save" too), and the analysis windows closed by
// whoever owns them.
class ViewReset : public ResetEffects {
public:
    ViewReset(PlanSideWindow &draw, FrontViewWindow &draw2, PanelControls &panel,
              std::function<void()> closeAnalysisWindows = {});

    void hideProtrusionLabels() override;
    void clearReadouts() override;
    void disableRunButtons() override;
    void closeAnalysisWindows() override;

private:
    PlanSideWindow &m_draw;
    FrontViewWindow &m_draw2;
    PanelControls &m_panel;
    std::function<void()> m_closeAnalysisWindows;
};
