#pragma once

#include "tests/support/TestPlatform.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

// Drawing coordinates that come out of sums and square roots agree with the
// hand-computed ones to well below a pixel's millionth.
constexpr double drawingTolerance = 1e-9;

inline bool nearlySame(const Primitive &a, const Primitive &b) {
    return a.kind == b.kind && a.colour == b.colour && std::abs(a.x1 - b.x1) <= drawingTolerance &&
           std::abs(a.y1 - b.y1) <= drawingTolerance && std::abs(a.x2 - b.x2) <= drawingTolerance &&
           std::abs(a.y2 - b.y2) <= drawingTolerance;
}

inline void expectPrimitives(const std::vector<Primitive> &actual,
                             const std::vector<Primitive> &expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(nearlySame(actual[i], expected[i]))
            << "primitive " << i << ": " << actual[i] << ", expected " << expected[i];
}
