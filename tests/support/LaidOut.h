#pragma once

// Controls against the laid-out geometry (ui/LaidOutGeometry.h): where each
// stands in its window, in whole pixels at the display scale in force.
#include "ui/LaidOutGeometry.h"
#include "ui/Layout.h"

#include <QRect>
#include <QWidget>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

// The pixels a laid-out rectangle covers.
inline QRect laidOutPixels(const LaidOutRect &r) {
    return {toPixels(r.left), toPixels(r.top), toPixels(r.width), toPixels(r.height)};
}

// Where a control stands in its window.
inline QRect inWindow(const QWidget *control) {
    return {control->mapTo(control->window(), QPoint(0, 0)), control->size()};
}

// Each control within a pixel of its laid-out place in its window, on every
// edge.
inline void expectLaidOut(const std::vector<std::pair<const QWidget *, LaidOutRect>> &controls) {
    for (const auto &[control, laidOut] : controls) {
        ASSERT_NE(control, nullptr);
        const std::string name = control->objectName().toStdString();
        const QRect shown = inWindow(control), wanted = laidOutPixels(laidOut);
        const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
        EXPECT_TRUE(near(shown.left(), wanted.left()) && near(shown.top(), wanted.top()) &&
                    near(shown.right(), wanted.right()) && near(shown.bottom(), wanted.bottom()))
            << name << " at " << shown.x() << "," << shown.y() << " " << shown.width() << "×"
            << shown.height() << ", laid out at " << wanted.x() << "," << wanted.y() << " "
            << wanted.width() << "×" << wanted.height();
    }
}
