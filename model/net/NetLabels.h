#pragma once

#include "model/geometry/Polyline.h"
#include "model/net/Net.h"

#include <vector>

// Where the paper model's labels stand on a part of the net (mm): the match
// numbers beside their ticks and the names of the holes and of the tube's
// lines, each clear of every line and of the other labels, on the paper next
// to what it names, and each number nearer its own tick than any other.

// A place a label may take: its middle, and a point on the paper next to
// what it names, from which the label is reached without crossing a line.
struct LabelPlace {
    Point2 centre;
    Point2 reach;
};

// A label to be placed: its text (size and weight; the place is placeLabels'
// choice), the places it may take, best first, and for a match number the
// index of its tick among the part's ticks (-1 for a name).
struct LabelRequest {
    NetText text;
    std::vector<LabelPlace> places;
    int tick = -1;
};

// What a part's labels keep clear of: its lines, each polyline as drawn
// (a closed one with its first point again at its end), and its match ticks.
struct LabelGround {
    std::vector<Polyline> lines;
    std::vector<Polyline> ticks;
};

// The labels placed, in the order requested (those left out missing), and
// the leaders drawn from a tick to its number where no place beside the tick
// was free.
struct PlacedLabels {
    std::vector<NetText> texts;
    std::vector<Polyline> leaders;
};

// Each label at its first place that keeps clear of the lines (by 0.4 mm)
// and of the labels placed before it (by 0.5 mm, 1.5 mm from a name), is
// reached from its point without crossing a line and, for a number, lies
// nearer its own tick than any tick of another number by 0.5 mm. Where none
// does, a number is left out when the same number already placed serves
// its tick too (the front and the back hole's marks side by side), else
// set further off with a leader from its tick, still nearest it, else left
// out; a name is left out. The labels left out choose first in a next round,
// up to three more; the round that leaves out fewest is kept.
PlacedLabels placeLabels(const std::vector<LabelRequest> &labels, const LabelGround &ground);

// The box a line of text inks on paper in the net's fonts (Noto Sans CJK JP,
// on PDF pages IPA P Gothic): a twentieth wider than textWidth (IPA P
// Gothic's digits are 0.63 em apart); above its baseline up to the
// digits (0.78 em), the letters' ascenders (0.82 em) or the wide characters'
// full height (0.88 em); below it down to the digits' round bottoms
// (0.02 em), the descenders (0.22 em) where a letter has one, or the wide
// characters' (0.12 em).
Box textBox(const NetText &t);

// How far (mm) off a line a label's `reach` lies: on the paper where it is
// narrowest.
constexpr double reachOff = 0.05;

// The places of a match number at the point p of a line whose unit normal n
// points to the paper it stands on, u the line's unit direction: p + 5 n
// first, then others round it, nearest first.
std::vector<LabelPlace> placesBeside(Point2 p, Point2 n, Point2 u);
