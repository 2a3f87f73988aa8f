// The presets: each accepted by the panel, each lying against the cone's side
// as its note says.
#include "model/lesson/Presets.h"
#include "model/geometry/Characteristics.h"
#include "model/parameters/Startup.h"
#include "model/parameters/Validation.h"

#include <gtest/gtest.h>
#include <set>

namespace {

TEST(Presets, EachIsAcceptedAndLiesAgainstTheSideAsNamed) {
    std::set<std::string> names;
    for (const Preset &p : presets()) {
        SCOPED_TRACE(p.name);
        // insert() reports false for a name already in the set, so two presets of the same name
        // fail here.
        EXPECT_TRUE(names.insert(p.name).second);
        EXPECT_EQ(validate(p.params).refusal, Refusal::None);
        // The parameters a preset does not name keep their start-up values. All four lengths are
        // set before any range is read, so a range that depends on another length is judged by the
        // preset's own.
        Parameters m;
        setStartupValues(m);
        const Dimensions &d = p.params;
        m.coneRadius = d.coneRadius;
        m.coneHeight = d.coneHeight;
        m.cylHeight = d.cylHeight;
        m.cylRadius = d.cylRadius;
        for (int k = 0; k < Parameters::count; ++k) {
            EXPECT_GE(m.parameter(k), m.range(k).min);
            EXPECT_LE(m.parameter(k), m.range(k).max);
        }
        const Characteristics c = computeCharacteristics(d);
        const int crossings = c.crossings.count;
        // A touching preset has to give exactly one crossing, so its lengths must meet the side
        // closely enough to be counted as a single contact and not as none or two.
        const int expected = p.side == SideContact::Inside    ? 0
                             : p.side == SideContact::Touches ? 1
                                                              : 2;
        EXPECT_EQ(crossings, expected);
        // The program warns of a cylinder sticking out.
        EXPECT_EQ(c.sticksOut, p.side == SideContact::SticksOut);
    }
    // The order of the presets matters: the first one has to be the start-up set, equal in all
    // four lengths without tolerance.
    const Preset &first = presets().front();
    const Dimensions start = startupDimensions();
    EXPECT_EQ(first.params.cylRadius, start.cylRadius);
    EXPECT_EQ(first.params.cylHeight, start.cylHeight);
    EXPECT_EQ(first.params.coneRadius, start.coneRadius);
    EXPECT_EQ(first.params.coneHeight, start.coneHeight);
}

} // namespace
