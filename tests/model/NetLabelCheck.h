#pragma once

// Whether the match numbers and the names of a paper model's net can be read
// and told apart: each label on the paper of its part, clear of every line
// and of the other labels, each number nearest a tick of its own, each tick
// with a number of its own nearest it (but where the paper has no room for
// it), and each leader from a tick to its number.
#include "model/geometry/Polyline.h"
#include "model/net/Net.h"
#include "model/net/NetPaperModel.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

namespace label_check {

// The ink of a label, from the fonts the net is drawn in (Noto Sans CJK JP,
// IPA Gothic): digits at most 0.63 em wide, from 0.78 em above the baseline
// to 0.02 em below, kanji within their em square, 0.88 em above the baseline
// and 0.12 below.
inline Box inkOf(const NetText &t) {
    const bool digits = std::all_of(t.text.begin(), t.text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
    });
    double width = 0;
    for (const char c : t.text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            width += static_cast<unsigned char>(c) >= 0x80 ? 1.0 : 0.63;
    Box b;
    b.add(Point2{t.at.x, t.at.y - (digits ? 0.78 : 0.88) * t.size});
    b.add(Point2{t.at.x + width * t.size, t.at.y + (digits ? 0.02 : 0.12) * t.size});
    return b;
}

inline bool isNumber(const NetText &t) {
    return !t.text.empty() && t.size == 3 && std::all_of(t.text.begin(), t.text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
    });
}

// The holes' and the tube's names: the bold texts of 5 mm.
inline bool isName(const NetText &t) {
    return t.bold && t.size == 5;
}

inline double pointToSegment(Point2 p, Point2 a, Point2 b) {
    const double dx = b.x - a.x, dy = b.y - a.y, n2 = dx * dx + dy * dy;
    const double f = n2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / n2, 0.0, 1.0) : 0;
    return std::hypot(p.x - a.x - f * dx, p.y - a.y - f * dy);
}

// The gap between a box and a segment, 0 where they meet.
inline double gap(const Box &b, Point2 p, Point2 q) {
    if (segmentMeetsBox(p, q, b))
        return 0;
    const auto toBox = [&](Point2 s) {
        return std::hypot(std::max({b.left - s.x, 0.0, s.x - b.right}),
                          std::max({b.top - s.y, 0.0, s.y - b.bottom}));
    };
    double least = std::min(toBox(p), toBox(q));
    for (const Point2 c : {Point2{b.left, b.top}, Point2{b.right, b.top}, Point2{b.right, b.bottom},
                           Point2{b.left, b.bottom}})
        least = std::min(least, pointToSegment(c, p, q));
    return least;
}

inline double gap(const Box &b, const Polyline &line) {
    double least = INFINITY;
    for (std::size_t i = 0; i + 1 < line.size(); ++i)
        least = std::min(least, gap(b, line[i], line[i + 1]));
    return least;
}

inline bool overlap(const Box &a, const Box &b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

inline Point2 middleOf(const Box &b) {
    return {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
}

// What is wrong with the labels of `net`, a paper model for `d`, each fault a
// line; empty when nothing is. The "marks" outline holds the ticks, those of
// the holes and then those of the tube's lines, each number's front tick and
// then its back tick, in the order of markNumbers for the developed solid.
inline std::string labelFaults(const Net &net, const Dimensions &developed) {
    std::string faults;
    const auto fault = [&](const NetText &t, const std::string &what) {
        faults += "\"" + t.text + "\" at (" + std::to_string(t.at.x) + ", " +
                  std::to_string(t.at.y) + "): " + what + "\n";
    };
    const NetOutline *marks = findOutline(net, "marks");
    if (!marks)
        return "no marks\n";
    const std::vector<int> numbers = markNumbers(developed);
    std::vector<std::string> tickNumber;
    for (std::size_t i = 0; i < marks->paths.size(); ++i)
        tickNumber.push_back(std::to_string(numbers[(i % (2 * numbers.size())) / 2]));
    const NetOutline *leaders = findOutline(net, "leaders");
    const std::vector<Polyline> noLeaders;
    const std::vector<Polyline> &led = leaders ? leaders->paths : noLeaders;
    const auto endsOn = [](const Polyline &leader, const Box &box) {
        return gap(box, leader.back(), leader.back()) < 1e-6;
    };
    // Every line a label must keep off: outlines, tabs, folds, the tube's
    // meeting lines and the ticks; paper is inside a part's outline and
    // outside its holes and the tube's tabs.
    std::vector<Polyline> lines, paper, notPaper;
    for (const NetOutline &o : net.outlines) {
        if (o.id == "thin" || o.id == "calibration" || o.id == "scale-bar" || o.id == "leaders")
            continue;
        for (Polyline l : o.paths) {
            if (o.closed)
                l.push_back(l.front());
            if (o.id == "cone" || o.id.rfind("cone-", 0) == 0 || o.id == "cylinder")
                paper.push_back(l);
            if (o.id.rfind("hole-", 0) == 0 || o.id.rfind("tabs-", 0) == 0)
                notPaper.push_back(l);
            lines.push_back(std::move(l));
        }
    }

    std::vector<std::pair<Point2, Point2>> segments;
    for (const Polyline &l : lines)
        for (std::size_t i = 0; i + 1 < l.size(); ++i)
            segments.push_back({l[i], l[i + 1]});

    std::vector<const NetText *> labels;
    for (const NetText &t : net.texts)
        if (isNumber(t) || isName(t))
            labels.push_back(&t);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const NetText &t = *labels[i];
        const Box box = inkOf(t);
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            if (overlap(box, inkOf(*labels[j])))
                fault(t, "overlaps \"" + labels[j]->text + "\"");
        // A line's stroke is 0.3 mm wide.
        const Box near{box.left - 0.15, box.top - 0.15, box.right + 0.15, box.bottom + 0.15};
        for (const auto &[a, b] : segments)
            if (std::max(a.x, b.x) >= near.left && std::min(a.x, b.x) <= near.right &&
                std::max(a.y, b.y) >= near.top && std::min(a.y, b.y) <= near.bottom &&
                gap(box, a, b) < 0.15) {
                fault(t, "lies on a line");
                break;
            }
        const Point2 m = middleOf(box);
        const bool onPaper = std::any_of(paper.begin(), paper.end(),
                                         [&](const Polyline &p) { return encloses(p, m); }) &&
                             std::none_of(notPaper.begin(), notPaper.end(),
                                          [&](const Polyline &p) { return encloses(p, m); });
        if (!onPaper)
            fault(t, "is off the paper");
        if (!isNumber(t))
            continue;
        // Its own tick: one of its number, at the far end of a leader that
        // reaches the label, or the nearest of its number.
        double own = INFINITY, other = INFINITY;
        for (std::size_t k = 0; k < marks->paths.size(); ++k) {
            const double d = gap(box, marks->paths[k]);
            if (tickNumber[k] == t.text)
                own = std::min(own, d);
            else
                other = std::min(other, d);
        }
        if (!(own < other))
            fault(t, "lies " + std::to_string(other) + " mm from another number's tick, " +
                         std::to_string(own) + " from its own");
        for (const Polyline &l : led)
            if (gap(box, l) < 0.15 && !endsOn(l, box))
                fault(t, "lies on another number's leader");
    }
    // Each leader runs from a tick to a label of the tick's number.
    for (const Polyline &l : led) {
        bool leads = false;
        for (std::size_t k = 0; k < marks->paths.size(); ++k)
            if (pointToSegment(l.front(), marks->paths[k].front(), marks->paths[k].back()) < 1e-6)
                for (const NetText *t : labels)
                    leads = leads || (t->text == tickNumber[k] && endsOn(l, inkOf(*t)));
        if (!leads)
            faults += "a leader from (" + std::to_string(l.front().x) + ", " +
                      std::to_string(l.front().y) + ") leads to no label of its tick's number\n";
    }
    // Every tick has its number nearer it than any other number's tick, but
    // where the paper has no room for it: where the tick reaches across its
    // strip of paper, and (by a seam or a base that all but touches the
    // hole) never three other marks in a row on a line.
    std::vector<bool> numbered(marks->paths.size(), false);
    for (std::size_t k = 0; k < marks->paths.size(); ++k)
        for (const NetText *t : labels) {
            if (!isNumber(*t) || t->text != tickNumber[k])
                continue;
            const Box box = inkOf(*t);
            // Within 10 mm, or further off at the end of a leader from it.
            const double own = gap(box, marks->paths[k]);
            bool nearest =
                own < 10 || std::any_of(led.begin(), led.end(), [&](const Polyline &l) {
                    return endsOn(l, box) && pointToSegment(l.front(), marks->paths[k].front(),
                                                            marks->paths[k].back()) < 1e-6;
                });
            for (std::size_t j = 0; j < marks->paths.size(); ++j)
                if (tickNumber[j] != t->text && gap(box, marks->paths[j]) <= own)
                    nearest = false;
            numbered[k] = numbered[k] || nearest;
        }
    // A tick that reaches across the edge of its strip of paper crosses a
    // line besides its own: there is no paper for its number.
    const auto noRoom = [&](const Polyline &tick) {
        const auto side = [](Point2 o, Point2 p, Point2 q) {
            return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x) > 0;
        };
        int crossed = 0;
        for (const auto &[a, b] : segments)
            if (side(a, b, tick.front()) != side(a, b, tick.back()) &&
                side(tick.front(), tick.back(), a) != side(tick.front(), tick.back(), b))
                ++crossed;
        return crossed > 1;
    };
    std::vector<bool> excused(marks->paths.size());
    for (std::size_t k = 0; k < marks->paths.size(); ++k)
        excused[k] = numbered[k] || noRoom(marks->paths[k]);
    const std::size_t line = 2 * numbers.size();
    for (std::size_t k = 0; k < marks->paths.size(); ++k) {
        // The ticks of one line are every other one of a part's.
        const std::size_t first = k - k % line + k % 2;
        const std::size_t before = first + (k - first + line - 2) % line;
        const std::size_t after = first + (k - first + 2) % line;
        if (!excused[before] && !excused[k] && !excused[after])
            faults += "ticks " + std::to_string(before) + ", " + std::to_string(k) + " and " +
                      std::to_string(after) + " (" + tickNumber[k] +
                      " in the middle) have no numbers\n";
    }
    return faults;
}

} // namespace label_check
