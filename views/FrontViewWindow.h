#pragma once

#include "ui/DrawingSurface.h"
#include "ui/Form.h"
#include "views/FrontView.h"

#include <QLabel>
#include <array>

// The front view window: frontDrawing looking along the cylinder axis, its
// head-point marker and crossing labels, and the readouts of a run with V and S.
class FrontViewWindow : public Form, public FrontView {
    Q_OBJECT
public:
    explicit FrontViewWindow(QWidget *parent = nullptr);

    Canvas &frontCanvas() override { return *m_frontDrawing; }
    void showCrossingLabel(int index, const QString &text) override;
    void hideCrossingLabels() override;
    void placeMarker(double x, double y) override;
    void showReadouts(const Readouts &r) override;
    void clearReadouts() override;
    void showVolumeAndArea(const LabelText &volume, const LabelText &area) override;

    // Click on the front view: to the right-hand place, or from there below
    // the panel (the two places of the laid-out geometry).
    void frontDrawingClick();

    // The controls, for the program's pictures and the tests.
    DrawingSurface *frontDrawing() const { return m_frontDrawing; }
    OverlayShape *headMarker() const { return m_headMarker; }
    QLabel *crossingLabel(int i) const { return m_crossingLabels.at(i); }
    // x, y, z of the current contact.
    QLabel *contactReadout(int i) const { return m_contactReadouts.at(i); }
    QLabel *faceAngleReadout() const { return m_faceAngleReadout; }
    QLabel *lambdaReadout() const { return m_lambdaReadout; }
    QLabel *kappaReadout() const { return m_kappaReadout; }
    QLabel *volumeReadout() const { return m_volumeReadout; }
    QLabel *areaReadout() const { return m_areaReadout; }

protected:
    void retranslate() override;

private:
    // The layouts, their margins and spacings from the laid-out geometry.
    void layOut();

    DrawingSurface *m_frontDrawing;
    OverlayShape *m_headMarker;
    // Where a cylinder that sticks out crosses the cone side (x, y).
    std::array<QLabel *, 2> m_crossingLabels;
    static_assert(std::tuple_size_v<decltype(m_crossingLabels)> == 2);
    // Readouts of the current contact: x, y, z.
    std::array<QLabel *, 3> m_contactReadouts;
    static_assert(std::tuple_size_v<decltype(m_contactReadouts)> == 3);
    QLabel *m_faceAngleReadout; // face angle theta
    QLabel *m_lambdaReadout;    // lambda, in the horizontal cut through the contact
    QLabel *m_kappaReadout;     // kappa, the other branch at the same depth
    QLabel *m_volumeReadout;
    QLabel *m_areaReadout;
};
