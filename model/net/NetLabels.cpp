// The paper model's labels placed clear of the lines and of each other.
#include "model/net/NetLabels.h"

#include "model/net/NetPaperModel.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr double clearance = 0.4;  // mm from a label's box to any line
constexpr double labelGap = 0.5;   // mm between two numbers' boxes
constexpr double nameGap = 1.5;    // mm between a name's box and any other label's
constexpr double nearer = 0.5;     // mm: a number is this much nearer its tick than any other
constexpr double cell = 4;         // mm: the cells the lines are found by
constexpr double numberOffset = 5; // mm from a mark's point to its number's middle

struct Segment {
    Point2 a;
    Point2 b;
    int tick = -1; // the tick it belongs to, or -1 for a line
};

Box grown(Box b, double by) {
    return {b.left - by, b.top - by, b.right + by, b.bottom + by};
}

bool overlap(const Box &a, const Box &b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

double cross(Point2 o, Point2 a, Point2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool within(Point2 a, Point2 b, Point2 p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

// Whether the segments a b and c d have a point in common.
bool segmentsMeet(Point2 a, Point2 b, Point2 c, Point2 d) {
    const double d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    return (d1 == 0 && within(c, d, a)) || (d2 == 0 && within(c, d, b)) ||
           (d3 == 0 && within(a, b, c)) || (d4 == 0 && within(a, b, d));
}

double pointToSegment(Point2 p, Point2 a, Point2 b) {
    const double dx = b.x - a.x, dy = b.y - a.y, n2 = dx * dx + dy * dy;
    const double f = n2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / n2, 0.0, 1.0) : 0;
    return std::hypot(p.x - a.x - f * dx, p.y - a.y - f * dy);
}

double pointToBox(Point2 p, const Box &b) {
    return std::hypot(std::max({b.left - p.x, 0.0, p.x - b.right}),
                      std::max({b.top - p.y, 0.0, p.y - b.bottom}));
}

// The gap between a box and a segment, 0 where they meet.
double boxToSegment(const Box &b, Point2 p, Point2 q) {
    if (segmentMeetsBox(p, q, b))
        return 0;
    double least = std::min(pointToBox(p, b), pointToBox(q, b));
    for (const Point2 corner : {Point2{b.left, b.top}, Point2{b.right, b.top},
                                Point2{b.right, b.bottom}, Point2{b.left, b.bottom}})
        least = std::min(least, pointToSegment(corner, p, q));
    return least;
}

double boxToTick(const Box &b, const Polyline &tick) {
    double least = INFINITY;
    for (std::size_t i = 0; i + 1 < tick.size(); ++i)
        least = std::min(least, boxToSegment(b, tick[i], tick[i + 1]));
    return least;
}

// The segments of a part by the cells of a grid that they pass through.
class SegmentGrid {
public:
    explicit SegmentGrid(std::vector<Segment> segments) : m_segments(std::move(segments)) {
        for (const Segment &s : m_segments) {
            m_bounds.add(s.a);
            m_bounds.add(s.b);
        }
        m_columns = static_cast<long>(m_bounds.width() / cell) + 1;
        m_rows = static_cast<long>(m_bounds.height() / cell) + 1;
        m_cells.resize(static_cast<std::size_t>(m_columns * m_rows));
        m_seen.assign(m_segments.size(), 0);
        // Walked in steps of half a cell, a segment lies within a cell of
        // the cells its steps fall in.
        for (std::size_t i = 0; i < m_segments.size(); ++i) {
            const Segment &s = m_segments[i];
            const double length = std::hypot(s.b.x - s.a.x, s.b.y - s.a.y);
            const int steps = 1 + static_cast<int>(2 * length / cell);
            long last = -1;
            for (int k = 0; k <= steps; ++k) {
                const double f = static_cast<double>(k) / steps;
                const long c = cellOf({s.a.x + (s.b.x - s.a.x) * f, s.a.y + (s.b.y - s.a.y) * f});
                if (c != last)
                    m_cells[static_cast<std::size_t>(c)].push_back(i);
                last = c;
            }
        }
    }

    // Whether `hit` holds for a segment that may come within the box.
    template <class Hit> bool any(const Box &box, Hit hit) const {
        if (m_segments.empty())
            return false;
        ++m_stamp;
        const long x0 = column(box.left) - 1, x1 = column(box.right) + 1;
        const long y0 = row(box.top) - 1, y1 = row(box.bottom) + 1;
        for (long y = std::max(0L, y0); y <= std::min(m_rows - 1, y1); ++y)
            for (long x = std::max(0L, x0); x <= std::min(m_columns - 1, x1); ++x)
                for (const std::size_t i : m_cells[static_cast<std::size_t>(y * m_columns + x)]) {
                    if (m_seen[i] == m_stamp)
                        continue;
                    m_seen[i] = m_stamp;
                    if (hit(m_segments[i]))
                        return true;
                }
        return false;
    }

private:
    long column(double x) const {
        return std::clamp(static_cast<long>(std::floor((x - m_bounds.left) / cell)), -1L,
                          m_columns);
    }
    long row(double y) const {
        return std::clamp(static_cast<long>(std::floor((y - m_bounds.top) / cell)), -1L, m_rows);
    }
    long cellOf(Point2 p) const {
        return std::clamp(row(p.y), 0L, m_rows - 1) * m_columns +
               std::clamp(column(p.x), 0L, m_columns - 1);
    }

    std::vector<Segment> m_segments;
    Box m_bounds;
    long m_columns = 0, m_rows = 0;
    std::vector<std::vector<std::size_t>> m_cells;
    mutable std::vector<unsigned> m_seen;
    mutable unsigned m_stamp = 0;
};

std::vector<Segment> segmentsOf(const LabelGround &ground) {
    std::vector<Segment> out;
    for (const Polyline &line : ground.lines)
        for (std::size_t i = 0; i + 1 < line.size(); ++i)
            out.push_back({line[i], line[i + 1], -1});
    for (std::size_t k = 0; k < ground.ticks.size(); ++k)
        for (std::size_t i = 0; i + 1 < ground.ticks[k].size(); ++i)
            out.push_back({ground.ticks[k][i], ground.ticks[k][i + 1], static_cast<int>(k)});
    return out;
}

NetText placedAt(const NetText &text, Point2 centre) {
    NetText t = centredText(text.text, centre, text.size, text.bold);
    t.scaleLine = text.scaleLine;
    return t;
}

Point2 unit(Point2 v) {
    const double n = std::hypot(v.x, v.y);
    return n > 0 ? Point2{v.x / n, v.y / n} : Point2{0, 0};
}

double segmentToSegment(Point2 a, Point2 b, Point2 c, Point2 d) {
    if (segmentsMeet(a, b, c, d))
        return 0;
    return std::min({pointToSegment(a, c, d), pointToSegment(b, c, d), pointToSegment(c, a, b),
                     pointToSegment(d, a, b)});
}

// One round of placing the labels in a given order.
class Placer {
public:
    Placer(const std::vector<LabelRequest> &labels, const LabelGround &ground,
           const SegmentGrid &lines)
        : m_labels(labels), m_ground(ground), m_lines(lines), m_texts(labels.size()),
          m_tickNumber(ground.ticks.size()) {
        for (const LabelRequest &label : labels)
            if (label.tick >= 0)
                m_tickNumber[static_cast<std::size_t>(label.tick)] = label.text.text;
    }

    // Places the labels in `order`; the labels that found no free place.
    std::vector<std::size_t> place(const std::vector<std::size_t> &order) {
        std::vector<std::size_t> failed;
        for (const std::size_t i : order) {
            const LabelRequest &label = m_labels[i];
            if (!beside(label, i) && !servedByTwin(label) && !withLeader(label, i))
                failed.push_back(i);
        }
        return failed;
    }

    PlacedLabels result() const {
        PlacedLabels out;
        for (const std::optional<NetText> &t : m_texts)
            if (t)
                out.texts.push_back(*t);
        for (const Segment &l : m_leaders)
            out.leaders.push_back({l.a, l.b});
        return out;
    }

private:
    void keep(std::size_t i, NetText text) {
        m_boxes.push_back(textBox(text));
        m_named.push_back(m_labels[i].tick < 0);
        m_placedBy.push_back(i);
        m_texts[i] = std::move(text);
    }

    const Polyline &tickOf(const LabelRequest &label) const {
        return m_ground.ticks[static_cast<std::size_t>(label.tick)];
    }

    // The first of the label's places that is free.
    bool beside(const LabelRequest &label, std::size_t i) {
        for (const LabelPlace &p : label.places) {
            NetText t = placedAt(label.text, p.centre);
            const Box box = textBox(t);
            if (clear(box, label.tick < 0) && reached(p.reach, p.centre, label.tick) &&
                (label.tick < 0 || nearestOwn(box, label))) {
                keep(i, std::move(t));
                return true;
            }
        }
        return false;
    }

    // Where the holes nearly meet, a number of the front hole's and the same
    // number of the back hole's stand close together: the one label placed
    // serves both when it lies within 4 mm of this tick too and nearer it
    // than any tick of another number.
    bool servedByTwin(const LabelRequest &label) const {
        if (label.tick < 0)
            return false;
        for (std::size_t k = 0; k < m_boxes.size(); ++k) {
            const LabelRequest &other = m_labels[m_placedBy[k]];
            if (other.tick < 0 || other.text.text != label.text.text)
                continue;
            const double own = boxToTick(m_boxes[k], tickOf(label));
            if (own <= 4 && nearestOwn(m_boxes[k], label, own))
                return true;
        }
        return false;
    }

    // A number further off, in the first place free of lines and labels from
    // which a leader reaches its tick's outer end crossing nothing: still
    // nearer its own tick than any other, the number and the leader well
    // clear of the other numbers' ticks.
    bool withLeader(const LabelRequest &label, std::size_t i) {
        if (label.tick < 0 || label.places.empty() || tickOf(label).size() < 2)
            return false;
        const Polyline &tick = tickOf(label);
        const Point2 reach = label.places.front().reach;
        const bool frontOuter = std::hypot(tick.front().x - reach.x, tick.front().y - reach.y) <
                                std::hypot(tick.back().x - reach.x, tick.back().y - reach.y);
        const Point2 outer = frontOuter ? tick.front() : tick.back();
        const Point2 inner = frontOuter ? tick.back() : tick.front();
        const Point2 n = unit({outer.x - inner.x, outer.y - inner.y});
        // From the tick's outer end, or where that lies across the paper's
        // edge, from the tick's foot beside the line.
        const Point2 end = reached(reach, outer, label.tick) ? outer : reach;
        const Point2 u{-n.y, n.x};
        // From 2 mm short of there to 12 mm beyond, up to 14 mm either way
        // along the line, in half millimetres.
        std::vector<Point2> offsets;
        for (int a = -4; a <= 24; ++a)
            for (int b = -28; b <= 28; ++b)
                offsets.push_back({a / 2.0, b / 2.0});
        std::stable_sort(offsets.begin(), offsets.end(), [](Point2 p, Point2 q) {
            return p.x * p.x + p.y * p.y < q.x * q.x + q.y * q.y;
        });
        for (const Point2 o : offsets) {
            const Point2 c{end.x + n.x * o.x + u.x * o.y, end.y + n.y * o.x + u.y * o.y};
            NetText t = placedAt(label.text, c);
            const Box box = textBox(t);
            const Point2 foot{std::clamp(end.x, box.left, box.right),
                              std::clamp(end.y, box.top, box.bottom)};
            if (!clear(box, false) || !nearestOwn(box, label) || !reached(end, foot, label.tick) ||
                crossesLabel(end, foot) || !clearOfOtherTicks(label, box, end, foot))
                continue;
            keep(i, std::move(t));
            m_leaders.push_back({end, foot, label.tick});
            return true;
        }
        return false;
    }

    bool clearOfOtherTicks(const LabelRequest &label, const Box &box, Point2 end,
                           Point2 foot) const {
        for (std::size_t k = 0; k < m_ground.ticks.size(); ++k) {
            if (m_tickNumber[k] == label.text.text)
                continue;
            const Polyline &tick = m_ground.ticks[k];
            if (boxToTick(box, tick) < 1.5)
                return false;
            for (std::size_t j = 0; j + 1 < tick.size(); ++j)
                if (segmentToSegment(end, foot, tick[j], tick[j + 1]) < 1)
                    return false;
        }
        return std::none_of(m_leaders.begin(), m_leaders.end(),
                            [&](const Segment &l) { return segmentsMeet(end, foot, l.a, l.b); });
    }

    // The box keeps clear of the lines, the leaders and the labels placed,
    // further from the others where it or they are names.
    bool clear(const Box &box, bool name) const {
        const Box lines = grown(box, clearance);
        if (m_lines.any(lines, [&](const Segment &s) { return segmentMeetsBox(s.a, s.b, lines); }))
            return false;
        for (const Segment &l : m_leaders)
            if (segmentMeetsBox(l.a, l.b, lines))
                return false;
        for (std::size_t k = 0; k < m_boxes.size(); ++k)
            if (overlap(grown(box, name || m_named[k] ? nameGap : labelGap), m_boxes[k]))
                return false;
        return true;
    }

    // The way from `from` to `to` crosses no line but the label's own tick.
    bool reached(Point2 from, Point2 to, int tick) const {
        Box span;
        span.add(from);
        span.add(to);
        return !m_lines.any(span, [&](const Segment &s) {
            return (tick < 0 || s.tick != tick) && segmentsMeet(from, to, s.a, s.b);
        });
    }

    bool crossesLabel(Point2 from, Point2 to) const {
        return std::any_of(m_boxes.begin(), m_boxes.end(), [&](const Box &b) {
            return segmentMeetsBox(from, to, grown(b, clearance));
        });
    }

    // The box lies nearer the label's tick (`own` from it) than any tick of
    // another number, by `nearer`.
    bool nearestOwn(const Box &box, const LabelRequest &label, double own = -1) const {
        if (own < 0)
            own = boxToTick(box, tickOf(label));
        for (std::size_t k = 0; k < m_ground.ticks.size(); ++k)
            if (m_tickNumber[k] != label.text.text &&
                boxToTick(box, m_ground.ticks[k]) < own + nearer)
                return false;
        return true;
    }

    const std::vector<LabelRequest> &m_labels;
    const LabelGround &m_ground;
    const SegmentGrid &m_lines;
    std::vector<std::optional<NetText>> m_texts;
    std::vector<std::string> m_tickNumber;
    std::vector<Segment> m_leaders;
    std::vector<Box> m_boxes;
    std::vector<bool> m_named;
    std::vector<std::size_t> m_placedBy;
};

} // namespace

PlacedLabels placeLabels(const std::vector<LabelRequest> &labels, const LabelGround &ground) {
    const SegmentGrid lines(segmentsOf(ground));
    std::vector<std::size_t> order(labels.size());
    std::iota(order.begin(), order.end(), 0);
    auto best = std::make_unique<Placer>(labels, ground, lines);
    std::vector<std::size_t> failed = best->place(order);
    std::size_t fewest = failed.size();
    // The labels that found no place choose first in the next round.
    for (int round = 0; round < 3 && !failed.empty(); ++round) {
        std::vector<std::size_t> next = failed;
        for (const std::size_t i : order)
            if (std::find(failed.begin(), failed.end(), i) == failed.end())
                next.push_back(i);
        auto again = std::make_unique<Placer>(labels, ground, lines);
        failed = again->place(next);
        order = std::move(next);
        if (failed.size() < fewest) {
            fewest = failed.size();
            best = std::move(again);
        }
    }
    return best->result();
}

Box textBox(const NetText &t) {
    bool wide = false, descends = false, letters = false;
    for (const char c : t.text) {
        wide = wide || static_cast<unsigned char>(c) >= 0x80;
        descends = descends || std::string_view("gjpqy,").find(c) != std::string_view::npos;
        letters = letters || std::isalpha(static_cast<unsigned char>(c));
    }
    const double above = wide ? 0.88 : (letters ? 0.82 : 0.78);
    const double below = descends ? 0.22 : (wide ? 0.12 : 0.02);
    Box b;
    b.add(Point2{t.at.x, t.at.y - above * t.size});
    b.add(Point2{t.at.x + 1.05 * textWidth(t.text, t.size), t.at.y + below * t.size});
    return b;
}

std::vector<LabelPlace> placesBeside(Point2 p, Point2 n, Point2 u) {
    // Across the line from 1.5 to 9 mm, along it up to 7 mm either way, in
    // half millimetres.
    std::vector<Point2> offsets;
    for (int a = 3; a <= 18; ++a)
        for (int b = -14; b <= 14; ++b)
            offsets.push_back({a / 2.0, b / 2.0});
    std::stable_sort(offsets.begin(), offsets.end(), [](Point2 x, Point2 y) {
        const auto cost = [](Point2 o) {
            return (o.x - numberOffset) * (o.x - numberOffset) + o.y * o.y;
        };
        return cost(x) < cost(y);
    });
    std::vector<LabelPlace> places;
    places.reserve(offsets.size());
    const Point2 reach{p.x + n.x * reachOff, p.y + n.y * reachOff};
    for (const Point2 o : offsets)
        places.push_back({{p.x + n.x * o.x + u.x * o.y, p.y + n.y * o.x + u.y * o.y}, reach});
    return places;
}
