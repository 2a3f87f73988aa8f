#pragma once

#include "ui/DrawingSurface.h"
#include "ui/Form.h"

#include <QLabel>
#include <array>

// The front view window: picDraw2 looking along the cylinder axis, its
// head-point marker and crossing labels, and the readouts of a run with V and S.
class frmDraw2 : public Form {
    Q_OBJECT
public:
    explicit frmDraw2(QWidget *parent = nullptr);

    // The two places a click on the front view alternates between (layout units).
    static constexpr double rightPlaceLeft = 12585;
    static constexpr double rightPlaceTop = 3975;
    static constexpr double lowerPlaceLeft = 720;
    static constexpr double lowerPlaceTop = 6195;

    DrawingSurface *picDraw2;
    OverlayShape *shaHP;
    // Where a cylinder that sticks out crosses the cone side (x, y).
    std::array<QLabel *, 2> lblSOL;
    static_assert(std::tuple_size_v<decltype(lblSOL)> == 2);
    // Readouts of the current contact: x, y, z.
    std::array<QLabel *, 3> lblXYZ;
    static_assert(std::tuple_size_v<decltype(lblXYZ)> == 3);
    QLabel *lblAXY;  // face angle theta
    QLabel *lblAXZ;  // lambda, in the horizontal cut through the contact
    QLabel *lblAXY2; // kappa, the other branch at the same depth
    QLabel *lblV;
    QLabel *lblS;

    // Click on the front view: to the right-hand place, or from there below the panel.
    void picDraw2Click();
    // The six readouts with their captions as laid out (x=xxx.x ... κ=aaa.a).
    void clearReadouts();

protected:
    void retranslate() override;
};
