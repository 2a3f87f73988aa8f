#pragma once

#include "model/Reset.h"

#include <functional>

class PanelControls;
class frmDraw;
class frmDraw2;

// The window side of a reset as the views carry it out: the crossing labels
// hidden, the readouts cleared, the buttons that need a finished run
// disabled (the panel's "save" too), and the analysis windows closed by
// whoever owns them.
class ViewReset : public ResetEffects {
public:
    ViewReset(frmDraw &draw, frmDraw2 &draw2, PanelControls &panel,
              std::function<void()> closeAnalysisWindows = {});

    void hideProtrusionLabels() override;
    void clearReadouts() override;
    void disableRunButtons() override;
    void closeAnalysisWindows() override;

private:
    frmDraw &m_draw;
    frmDraw2 &m_draw2;
    PanelControls &m_panel;
    std::function<void()> m_closeAnalysisWindows;
};
