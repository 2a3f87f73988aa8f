#pragma once

#include "ui/DrawingSurface.h"
#include "ui/Form.h"

#include <QLabel>
#include <array>

// The front view window: frontDrawing looking along the cylinder axis, its
// head-point marker and crossing labels, and the readouts of a run with V and S.
class FrontViewWindow : public Form {
    Q_OBJECT
public:
    explicit FrontViewWindow(QWidget *parent = nullptr);

    // The two places a click on the front view alternates between (layout units).
    static constexpr double rightPlaceLeft = 12585;
    static constexpr double rightPlaceTop = 3975;
    static constexpr double lowerPlaceLeft = 720;
    static constexpr double lowerPlaceTop = 6195;

    DrawingSurface *frontDrawing;
    OverlayShape *headMarker;
    // Where a cylinder that sticks out crosses the cone side (x, y).
    std::array<QLabel *, 2> crossingLabels;
    static_assert(std::tuple_size_v<decltype(crossingLabels)> == 2);
    // Readouts of the current contact: x, y, z.
    std::array<QLabel *, 3> contactReadouts;
    static_assert(std::tuple_size_v<decltype(contactReadouts)> == 3);
    QLabel *faceAngleReadout; // face angle theta
    QLabel *lambdaReadout;    // lambda, in the horizontal cut through the contact
    QLabel *kappaReadout;     // kappa, the other branch at the same depth
    QLabel *volumeReadout;
    QLabel *areaReadout;

    // Click on the front view: to the right-hand place, or from there below the panel.
    void frontDrawingClick();
    // The six readouts with their captions as laid out (x=xxx.x ... κ=aaa.a).
    void clearReadouts();

protected:
    void retranslate() override;
};
