#pragma once

#include "model/net/Net.h"

#include <string>
#include <vector>

// The net as a DXF drawing for cutting machines: AutoCAD R12 (AC1009) ASCII,
// lengths in millimetres with y upward, every line a LINE or a 2D POLYLINE
// with its VERTEX entities and SEQEND, on the layers CUT, FOLD, MARK and
// TEXT; the captions as TEXT entities, characters beyond ASCII as \U+XXXX.
// R12 has no unit setting: a comment (group 999) at the top states
// millimetres.
std::string netDxf(const Net &net);

// The lines an outline strokes, each an open polyline (a closed outline's
// first point repeated at its end): a closed outline with fold edges as the
// runs of its other edges.
std::vector<Polyline> strokedRuns(const NetOutline &o);

// The DXF layer of an outline: CUT, FOLD or MARK.
const char *dxfLayer(const NetOutline &o);
