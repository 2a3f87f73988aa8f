// The solid scene: the cylinder's place in a run, the traced contact curve
// and the points where a cylinder that sticks out leaves the cone.
#include "model/solid/Solid.h"

#include "model/geometry/Crossings.h"
#include "model/run/Run.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// How far a run has come: the first nearShown contacts have been shown on
// the near side, and the last farShown of them on the far side.
struct RunProgress {
    int nearShown = 0;
    int farShown = 0;
    bool running = false;
};

// A tick shows contact number runIndex and then steps it: up while the face
// goes in (one past the last when the insertion ends), down while it comes
// out; runIndex 0 with contacts is a finished run.
RunProgress runProgress(const Results &r, const RunState &run) {
    const int count = static_cast<int>(r.contacts.size());
    RunProgress p;
    if (count <= 0)
        return p;
    if (run.runIndex <= 0) {
        p.nearShown = count;
        p.farShown = count;
        return p;
    }
    p.running = true;
    if (run.runPhase == RunPhase::Insertion) {
        p.nearShown = std::min(run.runIndex - 1, count);
    } else {
        p.nearShown = count;
        p.farShown = count - std::min<int>(run.runIndex, count);
    }
    return p;
}

TracedContact tracedContact(const ModelState &m, std::size_t position, double side) {
    const ContactTick t = contactTick(m, position);
    const double height = m.parameters.cylHeight - t.y; // y counts down from the axis
    TracedContact c;
    c.point = {t.x, height, side * t.z};
    c.mirror = {-t.x, height, side * t.z};
    c.faceAngle = t.faceAngle;
    return c;
}

} // namespace

double faceDepth(const ModelState &m) {
    const Results &r = m.results;
    const RunProgress p = runProgress(r, m.run);
    if (!p.running)
        return -cylinderEndDistance;
    if (p.farShown > 0)
        return -r.contacts[r.contacts.size() - static_cast<std::size_t>(p.farShown)].z;
    // Before the first tick the face waits at the depth of the first contact.
    return r.contacts[static_cast<std::size_t>(std::max(p.nearShown, 1) - 1)].z;
}

SolidScene solidScene(const ModelState &m) {
    const Results &r = m.results;
    SolidScene scene;
    scene.dimensions = m.parameters.dimensions();
    scene.faceDepth = faceDepth(m);
    scene.endDepth = cylinderEndDistance;

    const RunProgress p = runProgress(r, m.run);
    scene.nearContacts.reserve(p.nearShown);
    for (int shown = 0; shown < p.nearShown; ++shown)
        scene.nearContacts.push_back(tracedContact(m, static_cast<std::size_t>(shown), +1));
    scene.farContacts.reserve(p.farShown);
    for (int shown = 0; shown < p.farShown; ++shown)
        scene.farContacts.push_back(
            tracedContact(m, r.contacts.size() - 1 - static_cast<std::size_t>(shown), -1));

    // The crossings the views label, right of the axis, and their mirror images.
    const SideCrossings c = sideCrossings(m.parameters, r);
    if (c.count >= 1)
        scene.piercings.push_back({c.x1, c.y1, 0});
    if (c.count >= 2)
        scene.piercings.push_back({c.x2, c.y2, 0});
    const std::size_t right = scene.piercings.size();
    for (std::size_t i = 0; i < right; ++i) {
        const Point3 p3 = scene.piercings[i];
        scene.piercings.push_back({-p3.x, p3.y, p3.z});
    }
    return scene;
}
