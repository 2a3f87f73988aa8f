/*
 * Carries out the views' side of a reset directly on the widgets of the two windows and the panel.
 * It holds them by reference, so they must outlive it.
 */
#include "views/ViewReset.h"

#include "views/FrontViewWindow.h"
#include "views/PanelControls.h"
#include "views/PlanSideWindow.h"

ViewReset::ViewReset(PlanSideWindow &draw, FrontViewWindow &draw2, PanelControls &panel,
                     std::function<void()> closeAnalysisWindows)
    : m_draw(draw), m_draw2(draw2), m_panel(panel),
      m_closeAnalysisWindows(std::move(closeAnalysisWindows)) {}

void ViewReset::hideProtrusionLabels() {
    for (QLabel *label : m_draw.crossingLabels)
        label->hide();
    for (QLabel *label : m_draw2.crossingLabels)
        label->hide();
}

void ViewReset::clearReadouts() {
    m_draw2.clearReadouts();
}

void ViewReset::disableRunButtons() {
    m_panel.disableSave();
    m_draw.saveButton->setEnabled(false);
    m_draw.questionButton->setEnabled(false);
    m_draw.graphButton->setEnabled(false);
}

void ViewReset::closeAnalysisWindows() {
    // The callback is optional: calling an empty std::function would throw, so it is tested first.
    if (m_closeAnalysisWindows)
        m_closeAnalysisWindows();
}
