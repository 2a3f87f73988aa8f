// The presets: each accepted by the panel, each lying against the cone's side
// as its note says.
#include "model/lesson/Presets.h"
#include "model/geometry/Crossings.h"
#include "model/geometry/Judge.h"
#include "model/parameters/Reset.h"
#include "model/parameters/Startup.h"
#include "model/parameters/Validation.h"

#include <gtest/gtest.h>
#include <set>

namespace {

TEST(Presets, EachIsAcceptedAndLiesAgainstTheSideAsNamed) {
    std::set<std::string> names;
    for (const Preset &p : presets()) {
        SCOPED_TRACE(p.name);
        EXPECT_TRUE(names.insert(p.name).second);
        EXPECT_EQ(validate(p.params).refusal, Refusal::None);
        ModelState m;
        setStartupValues(m);
        const Dimensions &d = p.params;
        m.parameters.coneRadius = d.coneRadius;
        m.parameters.coneHeight = d.coneHeight;
        m.parameters.cylHeight = d.cylHeight;
        m.parameters.cylRadius = d.cylRadius;
        for (int k = 0; k < Parameters::count; ++k) {
            EXPECT_GE(m.parameters.parameter(k), m.parameters.range(k).min);
            EXPECT_LE(m.parameters.parameter(k), m.parameters.range(k).max);
        }
        NoResetEffects noEffects;
        resetForParameters(m, noEffects);
        computeCharacteristics(m);
        const int crossings = sideCrossings(m.parameters, m.results).count;
        const int expected = p.side == SideContact::Inside    ? 0
                             : p.side == SideContact::Touches ? 1
                                                              : 2;
        EXPECT_EQ(crossings, expected);
        // The program warns of a cylinder sticking out on a positive discriminant.
        EXPECT_EQ(m.results.sideDiscriminant > 0, p.side == SideContact::SticksOut);
    }
    const Preset &first = presets().front();
    const Dimensions start = startupDimensions();
    EXPECT_EQ(first.params.cylRadius, start.cylRadius);
    EXPECT_EQ(first.params.cylHeight, start.cylHeight);
    EXPECT_EQ(first.params.coneRadius, start.coneRadius);
    EXPECT_EQ(first.params.coneHeight, start.coneHeight);
}

} // namespace
