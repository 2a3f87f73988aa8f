// The solid scene: the cylinder's place in a run, the traced contact curve
// and the points where a cylinder that sticks out leaves the cone.
#include "model/solid/Solid.h"

#include "model/run/Run.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// How far a run has come: the first nearShown contacts have been shown on
// the near side, and the last farShown of them on the far side.
struct RunProgress {
    std::size_t nearShown = 0;
    std::size_t farShown = 0;
    bool running = false;
};

// The end of the run shows every entry both ways with the cylinder through
// the cone again.
RunProgress runProgress(const RunTable &table, RunCursor cursor) {
    const std::size_t count = table.contacts.size();
    RunProgress p;
    if (count == 0)
        return p;
    if (cursor == runEnd(count)) {
        p.nearShown = count;
        p.farShown = count;
        return p;
    }
    p.running = true;
    if (cursor.phase == RunPhase::Insertion) {
        p.nearShown = std::min(cursor.shown, count);
    } else {
        p.nearShown = count;
        p.farShown = std::min(cursor.shown, count);
    }
    return p;
}

TracedContact tracedContact(const Dimensions &d, const RunTable &table, std::size_t position,
                            double side) {
    const ContactTick t = contactTick(d, table, position);
    const double height = d.cylHeight - t.y; // y counts down from the axis
    TracedContact c;
    c.point = {t.x, height, side * t.z};
    c.mirror = {-t.x, height, side * t.z};
    c.faceAngle = t.faceAngle;
    return c;
}

} // namespace

double faceDepth(const RunTable &table, RunCursor cursor) {
    const RunProgress p = runProgress(table, cursor);
    const std::vector<Contact> &contacts = table.contacts;
    if (!p.running)
        return -cylinderEndDistance;
    if (p.farShown > 0)
        return -contacts[contacts.size() - p.farShown].z;
    // Before the first tick the face waits at the depth of the first contact.
    return contacts[std::max<std::size_t>(p.nearShown, 1) - 1].z;
}

SolidScene solidScene(const Characteristics &c, const RunTable &table, RunCursor cursor) {
    const Dimensions &d = c.dimensions;
    SolidScene scene;
    scene.dimensions = d;
    scene.faceDepth = faceDepth(table, cursor);
    scene.endDepth = cylinderEndDistance;

    const RunProgress p = runProgress(table, cursor);
    scene.nearContacts.reserve(p.nearShown);
    for (std::size_t shown = 0; shown < p.nearShown; ++shown)
        scene.nearContacts.push_back(tracedContact(d, table, shown, +1));
    scene.farContacts.reserve(p.farShown);
    for (std::size_t shown = 0; shown < p.farShown; ++shown)
        scene.farContacts.push_back(tracedContact(d, table, table.contacts.size() - 1 - shown, -1));

    // The crossings the views label, right of the axis, and their mirror images.
    const SideCrossings &crossings = c.crossings;
    if (crossings.count >= 1)
        scene.piercings.push_back({crossings.x1, crossings.y1, 0});
    if (crossings.count >= 2)
        scene.piercings.push_back({crossings.x2, crossings.y2, 0});
    const std::size_t right = scene.piercings.size();
    for (std::size_t i = 0; i < right; ++i) {
        const Point3 p3 = scene.piercings[i];
        scene.piercings.push_back({-p3.x, p3.y, p3.z});
    }
    return scene;
}
