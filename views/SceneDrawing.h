#pragma once

#include "model/geometry/Characteristics.h"
#include "model/run/Run.h"
#include "model/run/RunCursor.h"
#include "ui/Canvas.h"
#include "views/ViewGeometry.h"

// The drawings of the scene, from the characteristics, the run table and the
// geometry computed for them (setSceneGeometry, setRunGeometry); none of them
// changes any of these.

// Plan, side and front view of the cone and the cylinder passing through it,
// with the guide lines, in drawing order, onto cleared canvases.
void paintStaticScene(const Dimensions &d, const ViewGeometry &g, Canvas &plan, Canvas &front);

// The run start: the plan view's cylinder edges drawn in to the depth of the
// last contact.
void paintRunStart(const Dimensions &d, const ViewGeometry &g, Canvas &plan);

// What one tick of `phase` draws for the contact `t`: the contact in the plan
// and side views (with Q6's region while inserting), and the front view's
// section where the face still touches the cone all round (`front` null:
// the front view left out).
void paintEntry(const Characteristics &c, const RunTable &table, const ViewGeometry &g,
                RunPhase phase, const ContactTick &t, Canvas &plan, Canvas *front);
