// Where the views put the scene, from their surfaces as laid out.
#include "views/ViewGeometry.h"

#include <gtest/gtest.h>

namespace {

TEST(ViewGeometry, FromTheSurfacesAsLaidOut) {
    ViewGeometry g;
    setViewGeometry(g, planSideSurfaceWidth, planSideSurfaceHeight, frontSurfaceWidth,
                    frontSurfaceHeight);
    EXPECT_EQ(g.drawWidth, 349);
    EXPECT_EQ(g.drawHeight, 421);
    EXPECT_EQ(g.frontWidth, 349);
    EXPECT_EQ(g.frontHeight, 213);
    EXPECT_EQ(g.viewCenterX, 174);
    EXPECT_EQ(g.sideBaseY, 371);
    EXPECT_EQ(g.frontBaseY, 163);
    EXPECT_EQ(g.planCenterX, 174);
    EXPECT_EQ(g.planCenterY, 125);
    EXPECT_EQ(g.frontCenterX, 174);
}

// The front view is centred on its own surface, whatever the width of the
// plan and side view's.
TEST(ViewGeometry, FrontViewCentresOnItsOwnWidth) {
    ViewGeometry g;
    setViewGeometry(g, 349, 421, 501, 213);
    EXPECT_EQ(g.viewCenterX, 174);
    EXPECT_EQ(g.frontCenterX, 250);
    EXPECT_EQ(frontMapping(g).x(10), 255);
}

} // namespace
