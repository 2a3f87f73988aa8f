// The solid scene: the cylinder's face in each phase of a run, the traced
// contacts and the points where a cylinder that sticks out leaves the cone.
#include "model/solid/Solid.h"
#include "model/geometry/Crossings.h"
#include "tests/model/SolidStates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

using solid_test::duringRun;
using solid_test::finishedRun;
using solid_test::resetState;

namespace {

// Compares scenes built from prepared run states with figures taken from the contact table or
// worked out on the cone. The states come from resetState, duringRun and finishedRun; each test
// calls scene() on them and reads the face depth, the contact lists or the piercing points from
// the result. A row of this type is one moment of a run, with the face depth and the two list
// lengths expected there.
struct PhaseCase {
    std::string name;
    solid_test::SolidState model;
    double faceDepth;
    std::size_t nearCount;
    std::size_t farCount;
};

} // namespace

TEST(SolidScene, FaceDepthAndTracedContactsInEachPhase) {
    const solid_test::SolidState run = finishedRun(); // depths 100 (entry 0), 45 (94), 34.35 (180)
    const std::vector<Contact> &contacts = run.table.contacts;
    // The names count entries from one, the index from zero: z95 is contacts[94].
    const double z1 = contacts[0].z, z95 = contacts[94].z;
    const double z180 = contacts[179].z, z181 = contacts[180].z;
    // From tick 1 on, insertion tick n puts the face at entry n with n contacts traced. Extraction
    // tick n puts it at minus the depth of index 181 - n, with n far contacts: tick 2 gives
    // -contacts[179].z, tick 180 gives -contacts[1].z.
    const PhaseCase cases[] = {
        {"after a reset: right through the cone", resetState(), -250, 0, 0},
        {"run started, no tick yet", duringRun(RunPhase::Insertion, 0), z1, 0, 0},
        {"first insertion tick", duringRun(RunPhase::Insertion, 1), z1, 1, 0},
        {"insertion at the face's top", duringRun(RunPhase::Insertion, 95), z95, 95, 0},
        {"insertion ended, its box open", duringRun(RunPhase::Insertion, 181), z181, 181, 0},
        {"extraction about to begin", duringRun(RunPhase::Extraction, 0), z181, 181, 0},
        {"first extraction tick", duringRun(RunPhase::Extraction, 1), -z181, 181, 1},
        {"second extraction tick", duringRun(RunPhase::Extraction, 2), -z180, 181, 2},
        {"last extraction tick ahead", duringRun(RunPhase::Extraction, 180), -contacts[1].z, 181,
         180},
        {"after the run", finishedRun(), -250, 181, 181},
    };
    for (const PhaseCase &c : cases) {
        SCOPED_TRACE(c.name);
        const SolidScene s = c.model.scene();
        // Compared exactly: the depth has to be the table's own value, not one recomputed to
        // within rounding.
        EXPECT_EQ(c.model.faceDepth(), c.faceDepth);
        EXPECT_EQ(s.faceDepth, c.faceDepth);
        EXPECT_EQ(s.endDepth, 250);
        EXPECT_EQ(s.nearContacts.size(), c.nearCount);
        EXPECT_EQ(s.farContacts.size(), c.farCount);
    }
}

TEST(SolidScene, ContactsInRunOrderWithTheirMirrors) {
    const solid_test::SolidState m = finishedRun();
    const SolidScene s = m.scene();
    // Stops here on a short list, since front() and index 94 below would read past its end.
    ASSERT_EQ(s.nearContacts.size(), 181u);
    // The insertion shows the table from its first entry, the extraction
    // from its last, on the far side.
    const TracedContact &first = s.nearContacts.front();
    EXPECT_EQ(first.point.x, 0);
    EXPECT_EQ(first.point.y, 115 - 55);
    // At y = 60 the cone's radius is (260 - 60) * 130 / 260 = 100, and with x = 0 all of it is
    // depth.
    EXPECT_EQ(first.point.z, 100);
    EXPECT_EQ(first.faceAngle, 0);
    const TracedContact &top = s.nearContacts[94]; // entry 95, the face's highest point
    EXPECT_NEAR(top.point.y, 170, 1e-12);
    EXPECT_NEAR(top.faceAngle, std::numbers::pi, 1e-12);
    const TracedContact &farFirst = s.farContacts.front();
    EXPECT_EQ(farFirst.point.x, m.table.contacts[180].x);
    EXPECT_EQ(farFirst.point.z, -m.table.contacts[180].z);
    for (const auto *list : {&s.nearContacts, &s.farContacts})
        for (const TracedContact &c : *list) {
            // Mirrored in the plane x = 0; a contact with x = 0 passes too, as -0.0 equals 0.
            EXPECT_EQ(c.mirror.x, -c.point.x);
            EXPECT_EQ(c.mirror.y, c.point.y);
            EXPECT_EQ(c.mirror.z, c.point.z);
        }
}

TEST(SolidScene, PiercingPointsOfACylinderThatSticksOut) {
    struct Case {
        std::string name;
        double r;
        std::size_t count;
    };
    // The cylinder's axis is 145 * 130 / hypot(130, 260) = 64.85 from the cone's side, so r = 55
    // stays inside and r = 70 crosses each side twice.
    const Case cases[] = {{"inside the cone", 55, 0}, {"r = 70 sticks out", 70, 4}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const SolidScene s = resetState(130, 260, 115, c.r).scene();
        ASSERT_EQ(s.piercings.size(), c.count);
        for (const Point3 &p : s.piercings) {
            // On the cone's side in the plane z = 0, and on the cylinder.
            EXPECT_EQ(p.z, 0);
            EXPECT_NEAR(std::fabs(p.x), (260 - p.y) * 0.5, 1e-9);
            EXPECT_NEAR(std::hypot(p.x, p.y - 115), c.r, 1e-9);
        }
    }
    // The first two are the crossings the views label: x1=69.790 y1=120.420,
    // x2=46.210 y2=167.580.
    const SideCrossings c = sideCrossings({130, 260, 115, 70});
    const SolidScene s = resetState(130, 260, 115, 70).scene();
    EXPECT_EQ(s.piercings[0].x, c.x1);
    EXPECT_EQ(s.piercings[0].y, c.y1);
    EXPECT_EQ(s.piercings[1].x, c.x2);
    EXPECT_EQ(s.piercings[1].y, c.y2);
    // The other two repeat these at negative x, in the same order.
    EXPECT_EQ(s.piercings[2].x, -c.x1);
    EXPECT_EQ(s.piercings[3].y, c.y2);
}
