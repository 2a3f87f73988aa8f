// Every parameter set the program accepts, drawn at random from a fixed seed
// in the tenths the panel shows, and the edge sets where the cylinder touches
// the cone's side, its base or its apex, fills the cone's width at its axis
// or sticks out: the exported solids are closed 2-manifolds, one piece a
// body, holding the volume of the bored cone and of the tube; the paper
// model's labels stand clear of the lines and of each other, each number
// nearest its own tick, also on thick sheet and with the seam moved.
#include "model/net/Net.h"
#include "model/net/NetPaperModel.h"
#include "model/parameters/Startup.h"
#include "model/parameters/Validation.h"
#include "model/solid/SolidExport.h"
#include "tests/model/ClosedMeshCheck.h"
#include "tests/model/NetLabelCheck.h"
#include "tests/model/SolidVolumes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

struct AcceptedSet {
    std::string name;
    Dimensions d;
};

// r = (H - h) R / sqrt(R^2 + H^2) touches the side; h = r the base; h + r = H
// the apex (only for R >= H); r = (H - h) R / H the cone's width at the axis.
const AcceptedSet edgeSets[] = {
    {"tangent to the side, 3-4-5 cone", {75, 100, 50, 30}},
    {"tangent to the side, 5-12-13 cone", {50, 120, 55, 25}},
    {"tangent to the side, largest cone", {150, 200, 100, 60}},
    {"tangent to the side, 8-15-17 cone", {120, 225, 140, 40}},
    {"a thousandth inside tangency", {75, 100, 50, 29.999}},
    {"a hundredth past tangency", {75, 100, 50, 30.01}},
    {"touching the base", {130, 260, 55, 55}},
    {"touching the base and sticking out", {150, 300, 100, 100}},
    {"a tenth above the base", {105.6, 185.7, 42.7, 42.6}},
    {"touching the apex, band reaching it", {150, 120, 70, 50}},
    {"touching the apex, as wide as the cone at the axis", {150, 150, 100, 50}},
    {"as wide as the cone at the axis", {130, 260, 130, 65}},
    {"start-up values", {130, 260, 115, 55}},
    {"sticking out", {130, 260, 115, 70}},
    {"largest cone, sticking out", {150, 300, 110, 90}},
    {"thin cylinder sticking out near the apex", {69.9, 282.1, 220, 15.1}},
    {"smallest parameters", {50, 100, 10, 10}},
    {"thinnest cylinder high up", {150, 300, 250, 10}},
};

// 200 accepted sets drawn in tenths over the parameters' ranges, after the
// edge sets.
std::vector<AcceptedSet> acceptedSets() {
    std::vector<AcceptedSet> sets(std::begin(edgeSets), std::end(edgeSets));
    std::mt19937 random(20270103);
    for (int drawn = 0; drawn < 200;) {
        double v[4];
        for (int k = 0; k < 4; ++k) {
            const Range range = startupRange(k);
            std::uniform_int_distribution<int> tenths(
                static_cast<int>(std::lround(range.min * 10)),
                static_cast<int>(std::lround(range.max * 10)));
            v[k] = tenths(random) / 10.0;
        }
        const Dimensions d{v[0], v[1], v[2], v[3]};
        if (validate(d).refusal != Refusal::None)
            continue;
        ++drawn;
        char name[64];
        std::snprintf(name, sizeof name, "random %d: %.1f,%.1f,%.1f,%.1f", drawn, v[0], v[1], v[2],
                      v[3]);
        sets.push_back({name, d});
    }
    return sets;
}

// The meshes' chords and rings lie within 0.05 mm inside the true surfaces:
// the volumes come out smaller by at most 1e-4 of themselves over these sets.
constexpr double volumeTolerance = 3e-4;

TEST(AcceptedSets, SolidsAreClosedManifoldsOfTheRightVolume) {
    for (const AcceptedSet &set : acceptedSets()) {
        SCOPED_TRACE(set.name);
        const Dimensions &d = set.d;
        ASSERT_EQ(validate(d).refusal, Refusal::None);
        const std::vector<ClosedMesh> bodies = solidBodies(d, SolidPart::Both);
        // The cone whole, or in the piece below and the one above the band.
        ASSERT_GE(bodies.size(), 2u);
        ASSERT_LE(bodies.size(), 3u);
        double cone = 0;
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            ASSERT_EQ(mesh_check::manifoldFault(bodies[i]), "") << "body " << i;
            const double v = mesh_check::signedVolume(bodies[i]);
            ASSERT_GT(v, 0) << "body " << i;
            if (i + 1 < bodies.size())
                cone += v;
        }
        EXPECT_NEAR(cone / solid_volumes::boredCone(d, 2000), 1, volumeTolerance);
        EXPECT_NEAR(mesh_check::signedVolume(bodies.back()) / solid_volumes::tube(d), 1,
                    volumeTolerance);
    }
}

// The paper model as drawn, on thick sheet, and with the seam moved: to the
// ends of its range for the edge sets, to a place drawn within it for the
// others.
TEST(AcceptedSets, NetLabelsStandClear) {
    std::mt19937 random(20270104);
    const std::vector<AcceptedSet> sets = acceptedSets();
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const Dimensions &d = sets[i].d;
        const bool edge = i < std::size(edgeSets);
        std::vector<NetOptions> variants{paperModelOptions()};
        NetOptions thick = paperModelOptions();
        thick.thickness =
            edge ? thicknessMax : std::uniform_int_distribution<int>(1, 30)(random) / 10.0;
        variants.push_back(thick);
        const SeamRange seams = seamRange(d);
        std::vector<double> seamPlaces;
        if (seams.to > seams.from) {
            if (edge)
                seamPlaces = {seams.from, seams.to};
            else
                seamPlaces = {static_cast<double>(std::uniform_int_distribution<int>(
                    static_cast<int>(seams.from), static_cast<int>(seams.to))(random))};
        }
        for (const double seam : seamPlaces) {
            NetOptions moved = paperModelOptions();
            moved.seam = seam;
            variants.push_back(moved);
        }
        for (const NetOptions &o : variants) {
            char variant[64];
            std::snprintf(variant, sizeof variant, ", thickness %g mm, seam %g°", o.thickness,
                          o.seam);
            SCOPED_TRACE(sets[i].name + variant);
            EXPECT_EQ(label_check::labelFaults(buildNet(d, o), meanSurface(d, o.thickness)), "");
        }
    }
}

} // namespace
