#include "views/ViewReset.h"

#include "views/PanelControls.h"
#include "views/frmDraw.h"
#include "views/frmDraw2.h"

ViewReset::ViewReset(frmDraw &draw, frmDraw2 &draw2, PanelControls &panel,
                     std::function<void()> closeAnalysisWindows)
    : m_draw(draw), m_draw2(draw2), m_panel(panel),
      m_closeAnalysisWindows(std::move(closeAnalysisWindows)) {}

void ViewReset::hideProtrusionLabels() {
    for (QLabel *label : m_draw.lblSOL)
        label->hide();
    for (QLabel *label : m_draw2.lblSOL)
        label->hide();
}

void ViewReset::clearReadouts() {
    m_draw2.clearReadouts();
}

void ViewReset::disableRunButtons() {
    m_panel.disableSave();
    m_draw.cmdSave->setEnabled(false);
    m_draw.cmdQuestion->setEnabled(false);
    m_draw.cmdGraph->setEnabled(false);
}

void ViewReset::closeAnalysisWindows() {
    if (m_closeAnalysisWindows)
        m_closeAnalysisWindows();
}
