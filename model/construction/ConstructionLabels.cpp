// The labels of the construction placed clear of each other and the points.
#include "model/construction/ConstructionLabels.h"

#include "model/construction/SheetGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// The widths of a label's characters and its box, in its size.
constexpr double digitAdvance = 0.65;
constexpr double narrowAdvance = 0.4;
constexpr double ascent = 0.85;
constexpr double descent = 0.2;

// The measures of the placing, for names `size` high beside marks of
// radius `pointRadius`; the gaps grow with the names, as they are on a sheet
// whose names are sheetLabelSize high.
struct LabelMeasures {
    explicit LabelMeasures(const ConstructionSheet &sheet)
        : size(sheet.labelSize), pointRadius(sheet.pointRadius), unit(size / sheetLabelSize),
          markGap(unit), labelGap(unit), leaderGap(0.5 * unit), columnRun(12 * unit),
          ringStep(0.6 * size), height((ascent + descent) * size) {}
    double size;
    double pointRadius;
    double unit;
    // Room between a mark or a trace's end and a label beside it, and between
    // two labels.
    double markGap;
    double labelGap;
    // A leader stops this short of its label.
    double leaderGap;
    // Where a column of planes' numbers has to be spread, it stands this much
    // further from the traces' ends, to leave room for the leaders.
    double columnRun;
    // Places set apart lie on rings round the point, each this much further out.
    double ringStep;
    double height; // of a label's box
};

constexpr int ringCount = 80;
// A name set apart on a ring stays within this many rings of its point;
// further off it goes into a column.
constexpr int nearRings = 4;
constexpr int ringDirections = 16;

double labelWidth(const std::string &text, double size) {
    double width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char ch = static_cast<unsigned char>(text[i]);
        if ((ch & 0xc0) == 0x80)
            continue; // inside a character of several bytes
        const bool prime = text.compare(i, 3, "\u2032") == 0;
        const bool narrow = ch == '(' || ch == ')' || prime;
        width += (narrow ? narrowAdvance : ch < 0x80 ? digitAdvance : 1.0) * size;
    }
    return width;
}

bool overlaps(const Box &a, const Box &b, double gap) {
    return a.left < b.right + gap && b.left < a.right + gap && a.top < b.bottom + gap &&
           b.top < a.bottom + gap;
}

double boxDistance(Point2 p, const Box &b) {
    return std::hypot(std::max({b.left - p.x, 0.0, p.x - b.right}),
                      std::max({b.top - p.y, 0.0, p.y - b.bottom}));
}

double segmentDistance(Point2 p, Point2 a, Point2 b) {
    const double ux = b.x - a.x, uy = b.y - a.y;
    const double length2 = ux * ux + uy * uy;
    const double t =
        length2 > 0 ? std::clamp(((p.x - a.x) * ux + (p.y - a.y) * uy) / length2, 0.0, 1.0) : 0;
    return std::hypot(p.x - a.x - t * ux, p.y - a.y - t * uy);
}

bool segmentsCross(Point2 a, Point2 b, Point2 c, Point2 d) {
    const auto side = [](Point2 p, Point2 q, Point2 r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

// The centres of a column of labels `pitch` apart, as near in the least
// squares to `wanted` (in increasing order) as the pitch lets them be.
std::vector<double> spreadColumn(const std::vector<double> &wanted, double pitch) {
    // With c_i = g_i + i pitch the columns's rule is that g does not fall:
    // pool the neighbours that would, each block at its mean.
    struct Block {
        double sum;
        std::size_t count;
        double mean() const { return sum / static_cast<double>(count); }
    };
    std::vector<Block> blocks;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        blocks.push_back({wanted[i] - static_cast<double>(i) * pitch, 1});
        while (blocks.size() > 1 && blocks[blocks.size() - 2].mean() > blocks.back().mean()) {
            blocks[blocks.size() - 2].sum += blocks.back().sum;
            blocks[blocks.size() - 2].count += blocks.back().count;
            blocks.pop_back();
        }
    }
    std::vector<double> centres;
    for (const Block &b : blocks)
        for (std::size_t k = 0; k < b.count; ++k)
            centres.push_back(b.mean() + static_cast<double>(centres.size()) * pitch);
    return centres;
}

Box boxOf(Point2 p, double radius) {
    Box b;
    b.add(Point2{p.x - radius, p.y - radius});
    b.add(Point2{p.x + radius, p.y + radius});
    return b;
}

Box grown(Box b, double by) {
    b.left -= by;
    b.top -= by;
    b.right += by;
    b.bottom += by;
    return b;
}

// A piece of a line of a view, up to 16 segments, as the grid holds it.
struct LineStretch {
    DrawingView view;
    double weight; // how badly a name reads over it
    Polyline points;
};

bool meets(const Polyline &line, const Box &box) {
    for (std::size_t i = 0; i + 1 < line.size(); ++i)
        if (segmentMeetsBox(line[i], line[i + 1], box))
            return true;
    return false;
}

class LabelPlacer {
public:
    explicit LabelPlacer(ConstructionSheet &sheet)
        : m_sheet(sheet), m_measure(sheet), m_markGrid(sheet.width, sheet.height),
          m_lineGrid(sheet.width, sheet.height), m_labelGrid(sheet.width, sheet.height),
          m_leaderGrid(sheet.width, sheet.height) {
        m_slots.resize(sheet.labels.size(), 0);
        for (const SheetPoint &p : sheet.points) {
            m_markGrid.insert(m_marks.size(), boxOf(p.at, m_measure.pointRadius));
            m_marks.push_back(p.at);
        }
        constexpr std::size_t stretchLength = 16;
        for (const SheetLine &line : sheet.lines) {
            if (line.stroke == SheetStroke::Projection)
                continue;
            const bool curve =
                line.stroke == SheetStroke::CurveVisible || line.stroke == SheetStroke::CurveHidden;
            for (std::size_t i = 0; i + 1 < line.points.size(); i += stretchLength) {
                const std::size_t end = std::min(line.points.size(), i + stretchLength + 1);
                Polyline part(line.points.begin() + static_cast<std::ptrdiff_t>(i),
                              line.points.begin() + static_cast<std::ptrdiff_t>(end));
                m_lineGrid.insert(m_lines.size(), boundsOf(part));
                m_lines.push_back({line.view, curve ? 3.0 : 0.5, std::move(part)});
            }
        }
    }

    // The planes' numbers first, in their columns at the traces' ends; then
    // the points' names. A name goes beside its point where it finds room;
    // else on a ring near it with a leader; else with the other names
    // crowded out so into a column beside the view, with leaders. A name
    // that moves on to a ring or a column is placed before those that stay
    // beside their points, on the next round, so that the leaders find
    // their way before the names beside the points close it; the others
    // then keep clear of the leaders.
    void place() {
        for (DrawingView view : {DrawingView::Side, DrawingView::Front})
            for (LabelKind kind : {LabelKind::TraceStart, LabelKind::TraceEnd})
                placeColumn(view, kind);
        m_numbers = m_sheet.labels;
        std::vector<Tier> tiers(m_sheet.labels.size(), Tier::Beside);
        constexpr int rounds = 12;
        for (int round = 0; round < rounds; ++round) {
            restart();
            for (DrawingView view : {DrawingView::Plan, DrawingView::Side, DrawingView::Front})
                for (bool right : {false, true})
                    placeNameColumns(view, right, tiers);
            bool moved = false;
            for (Tier tier : {Tier::Ring, Tier::Beside}) {
                for (std::size_t i = 0; i < m_sheet.labels.size(); ++i) {
                    SheetLabel &label = m_sheet.labels[i];
                    if (label.kind != LabelKind::PointName || tiers[i] != tier)
                        continue;
                    if (tier == Tier::Beside ? placeBeside(label) : placeOnRing(label, false))
                        continue;
                    tiers[i] = tier == Tier::Beside ? Tier::Ring : Tier::Column;
                    moved = true;
                    // Where it stays should this be the last round.
                    if (tier == Tier::Ring || !placeOnRing(label, false))
                        placeOnRing(label, true);
                }
            }
            if (!moved)
                break;
        }
        for (SheetLabel &label : m_sheet.labels)
            if (label.kind == LabelKind::PointName && !label.leader.empty())
                bringBeside(label);
    }

private:
    enum class Tier { Beside, Ring, Column };

    struct Candidate {
        Box box;
        Point2 at;
        Polyline leader;
        double cost = 0;
    };

    // Back to the planes' numbers alone.
    void restart() {
        m_placed.clear();
        m_leaders.clear();
        m_labelGrid.clear();
        m_leaderGrid.clear();
        for (const SheetLabel &label : m_numbers)
            if (label.kind != LabelKind::PointName)
                remember(label.box, label.leader);
    }

    void remember(const Box &box, const Polyline &leader) {
        m_labelGrid.insert(m_placed.size(), box);
        m_placed.push_back(box);
        m_leaderGrid.insert(m_leaders.size(), boundsOf(leader));
        m_leaders.push_back(leader);
    }

    void take(SheetLabel &label, const Candidate &c) {
        label.at = c.at;
        label.box = c.box;
        label.leader = c.leader;
        m_slots[static_cast<std::size_t>(&label - m_sheet.labels.data())] = m_placed.size();
        remember(c.box, c.leader);
    }

    // A name set apart that, with all the others placed, finds room beside
    // its point after all goes there.
    void bringBeside(SheetLabel &label) {
        const std::size_t slot = m_slots[static_cast<std::size_t>(&label - m_sheet.labels.data())];
        const Box box = m_placed[slot];
        const Polyline leader = m_leaders[slot];
        m_placed[slot] = Box{};
        m_leaders[slot].clear();
        if (!placeBeside(label)) {
            m_placed[slot] = box;
            m_leaders[slot] = leader;
        }
    }

    // The numbers at one end of the traces of a view: beside the ends,
    // spread into a column with leaders where they would overlap.
    void placeColumn(DrawingView view, LabelKind kind) {
        std::vector<SheetLabel *> column;
        for (SheetLabel &label : m_sheet.labels)
            if (label.view == view && label.kind == kind)
                column.push_back(&label);
        if (column.empty())
            return;
        std::stable_sort(
            column.begin(), column.end(),
            [](const SheetLabel *a, const SheetLabel *b) { return a->anchor.y < b->anchor.y; });
        std::vector<double> wanted;
        for (const SheetLabel *label : column)
            wanted.push_back(label->anchor.y);
        const double pitch = m_measure.height + m_measure.labelGap;
        const std::vector<double> centres = keptOnSheet(spreadColumn(wanted, pitch));
        bool spread = false;
        for (std::size_t i = 0; i < centres.size(); ++i)
            spread = spread || std::fabs(centres[i] - wanted[i]) > 1e-6;
        const double away = m_measure.markGap + (spread ? m_measure.columnRun : 0);
        for (std::size_t i = 0; i < column.size(); ++i) {
            SheetLabel &label = *column[i];
            const double width = textWidth(label.text);
            const double left =
                kind == LabelKind::TraceEnd ? label.anchor.x + away : label.anchor.x - away - width;
            Candidate c;
            c.at = baseline({left, centres[i] - m_measure.height / 2});
            c.box = labelBox(label.text, c.at, m_measure.size);
            if (spread) {
                const double edge = kind == LabelKind::TraceEnd
                                        ? left - m_measure.leaderGap
                                        : left + width + m_measure.leaderGap;
                c.leader = {label.anchor, {edge, centres[i]}};
            }
            take(label, c);
        }
    }

    // The direction in which a name reads best: outside the curve, away
    // from the middle of the view's points on its side of the view's middle
    // (in the plan view each loop of the curve lies on one side).
    Point2 outward(const SheetLabel &label) const {
        double middle = 0, n = 0;
        for (const SheetPoint &p : m_sheet.points)
            if (p.view == label.view) {
                middle += p.at.x;
                ++n;
            }
        middle /= n;
        const bool right = label.anchor.x > middle;
        double x = 0, y = 0, m = 0;
        for (const SheetPoint &p : m_sheet.points)
            if (p.view == label.view && (p.at.x > middle) == right) {
                x += p.at.x;
                y += p.at.y;
                ++m;
            }
        const double dx = label.anchor.x - x / m, dy = label.anchor.y - y / m;
        const double length = std::hypot(dx, dy);
        return length > 1e-9 ? Point2{dx / length, dy / length} : Point2{right ? 1.0 : -1.0, 0.0};
    }

    bool crossesLabel(const Polyline &leader) const {
        return m_labelGrid.any(boundsOf(leader),
                               [&](std::size_t i) { return meets(leader, m_placed[i]); });
    }

    // The box lies on the sheet and meets no label, no mark and no leader;
    // its own leader crosses no label, unless `anyLeader`.
    bool clear(const Candidate &c, bool anyLeader) const {
        const Box &b = c.box;
        if (b.left < m_measure.labelGap || b.top < m_measure.labelGap ||
            b.right > m_sheet.width - m_measure.labelGap ||
            b.bottom > m_sheet.height - m_measure.labelGap)
            return false;
        if (m_labelGrid.any(grown(b, m_measure.labelGap), [&](std::size_t i) {
                return overlaps(b, m_placed[i], m_measure.labelGap);
            }))
            return false;
        if (m_markGrid.any(grown(b, m_measure.pointRadius + m_measure.markGap), [&](std::size_t i) {
                // Half the gap a name beside its point keeps from it.
                return boxDistance(m_marks[i], b) < m_measure.pointRadius + m_measure.markGap / 2;
            }))
            return false;
        if (m_leaderGrid.any(b, [&](std::size_t i) { return meets(m_leaders[i], b); }))
            return false;
        return anyLeader || c.leader.empty() || !crossesLabel(c.leader);
    }

    // How badly a clear candidate reads: lying on the view's curve or its
    // other lines, or with a leader across another leader, a point or a
    // label.
    double crowding(const Candidate &c, const SheetLabel &label) const {
        double cost = 0;
        m_lineGrid.any(c.box, [&](std::size_t i) {
            const LineStretch &line = m_lines[i];
            if (line.view == label.view && meets(line.points, c.box))
                cost += line.weight;
            return false;
        });
        if (c.leader.empty())
            return cost;
        // A name set apart keeps off the places beside other points.
        const double beside = m_measure.pointRadius + m_measure.markGap + m_measure.height;
        m_markGrid.any(grown(c.box, beside), [&](std::size_t i) {
            const Point2 p = m_marks[i];
            const bool itself = std::hypot(p.x - label.anchor.x, p.y - label.anchor.y) < 1e-6;
            if (!itself && boxDistance(p, c.box) < beside)
                cost += 2;
            return false;
        });
        const Point2 a = c.leader.front(), b = c.leader.back();
        const Box reach = boundsOf(c.leader);
        m_leaderGrid.any(reach, [&](std::size_t i) {
            const Polyline &other = m_leaders[i];
            for (std::size_t k = 0; k + 1 < other.size(); ++k)
                if (segmentsCross(a, b, other[k], other[k + 1]))
                    cost += 3;
            return false;
        });
        m_markGrid.any(grown(reach, m_measure.pointRadius + m_measure.markGap), [&](std::size_t i) {
            const Point2 p = m_marks[i];
            const bool itself = std::hypot(p.x - label.anchor.x, p.y - label.anchor.y) < 1e-6;
            if (!itself && segmentDistance(p, a, b) < m_measure.pointRadius + m_measure.markGap)
                cost += 2;
            return false;
        });
        m_labelGrid.any(reach, [&](std::size_t i) {
            if (segmentMeetsBox(a, b, m_placed[i]))
                cost += 20;
            return false;
        });
        return cost;
    }

    // Takes the best clear one of `candidates`, by crowding, then by their
    // order; false when none is clear.
    bool takeBest(SheetLabel &label, std::vector<Candidate> &candidates, bool anyLeader) {
        const Candidate *chosen = nullptr;
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            Candidate &c = candidates[i];
            if (!clear(c, anyLeader))
                continue;
            // The most outward place is worth one and a half crossed lines
            // of the view.
            c.cost = crowding(c, label) +
                     1.5 * static_cast<double>(i) / static_cast<double>(candidates.size() - 1);
            if (!chosen || c.cost < chosen->cost)
                chosen = &c;
        }
        if (chosen)
            take(label, *chosen);
        return chosen != nullptr;
    }

    // Directions, those nearest outward first.
    static std::vector<Point2> byDirection(std::vector<Point2> directions, Point2 u) {
        std::stable_sort(directions.begin(), directions.end(), [u](Point2 a, Point2 b) {
            return (a.x * u.x + a.y * u.y) / std::hypot(a.x, a.y) >
                   (b.x * u.x + b.y * u.y) / std::hypot(b.x, b.y);
        });
        return directions;
    }

    // In one of the eight places round the point's mark, outward first.
    bool placeBeside(SheetLabel &label) {
        const Point2 p = label.anchor;
        const double width = textWidth(label.text);
        std::vector<Point2> compass;
        for (int sy : {-1, 0, 1})
            for (int sx : {-1, 0, 1})
                if (sx != 0 || sy != 0)
                    compass.push_back({double(sx), double(sy)});
        std::vector<Candidate> beside;
        for (const Point2 &d : byDirection(compass, outward(label))) {
            // The box's corner or side nearest the point clears its mark.
            const double off = (m_measure.pointRadius + m_measure.markGap) *
                               (d.x != 0 && d.y != 0 ? std::numbers::sqrt2 / 2 : 1);
            const double left = d.x > 0 ? p.x + off : d.x < 0 ? p.x - off - width : p.x - width / 2;
            const double top = d.y > 0   ? p.y + off
                               : d.y < 0 ? p.y - off - m_measure.height
                                         : p.y - m_measure.height / 2;
            Candidate c;
            c.at = baseline({left, top});
            c.box = labelBox(label.text, c.at, m_measure.size);
            beside.push_back(c);
        }
        return takeBest(label, beside, false);
    }

    // On the nearest ring round the point that has a clear place, with a
    // leader: within a few rings, whose leader crosses no label; or, where
    // `anywhere`, on any ring, with the leader across labels if it must.
    bool placeOnRing(SheetLabel &label, bool anywhere) {
        const Point2 p = label.anchor;
        const double width = textWidth(label.text);
        std::vector<Point2> around;
        for (int k = 0; k < ringDirections; ++k) {
            const double angle = 2 * std::numbers::pi * k / ringDirections;
            around.push_back({std::cos(angle), std::sin(angle)});
        }
        around = byDirection(around, outward(label));
        for (int ring = 1; ring <= (anywhere ? ringCount : nearRings); ++ring) {
            const double radius =
                m_measure.pointRadius + m_measure.markGap + ring * m_measure.ringStep;
            std::vector<Candidate> candidates;
            for (const Point2 &d : around) {
                // The box's edge, along d from the point, lies on the ring.
                const double half =
                    std::min(std::fabs(d.x) > 1e-9 ? width / 2 / std::fabs(d.x)
                                                   : std::numeric_limits<double>::infinity(),
                             std::fabs(d.y) > 1e-9 ? m_measure.height / 2 / std::fabs(d.y)
                                                   : std::numeric_limits<double>::infinity());
                const Point2 centre{p.x + (radius + half) * d.x, p.y + (radius + half) * d.y};
                Candidate c;
                c.at = baseline({centre.x - width / 2, centre.y - m_measure.height / 2});
                c.box = labelBox(label.text, c.at, m_measure.size);
                c.leader = {{p.x + m_measure.pointRadius * d.x, p.y + m_measure.pointRadius * d.y},
                            {p.x + (radius - m_measure.leaderGap) * d.x,
                             p.y + (radius - m_measure.leaderGap) * d.y}};
                candidates.push_back(c);
            }
            if (takeBest(label, candidates, anywhere))
                return true;
        }
        if (!anywhere)
            return false;
        // Nowhere on the sheet: beside the point, over what lies there.
        Candidate c;
        c.at =
            baseline({p.x + m_measure.pointRadius + m_measure.markGap, p.y - m_measure.height / 2});
        c.box = labelBox(label.text, c.at, m_measure.size);
        take(label, c);
        return true;
    }

    // The names of a view's points on one side of its middle that are to go
    // into columns: beside the view's points, as near their points' heights
    // as they may be, each with a leader; a column the sheet's height cannot
    // hold goes on in a second one further out.
    void placeNameColumns(DrawingView view, bool right, const std::vector<Tier> &tiers) {
        double middle = 0, n = 0, outer = right ? -1e300 : 1e300;
        for (const SheetPoint &p : m_sheet.points)
            if (p.view == view) {
                middle += p.at.x;
                ++n;
                outer = right ? std::max(outer, p.at.x) : std::min(outer, p.at.x);
            }
        if (n == 0)
            return;
        middle /= n;
        std::vector<SheetLabel *> names;
        for (std::size_t i = 0; i < m_sheet.labels.size(); ++i) {
            SheetLabel &label = m_sheet.labels[i];
            if (label.kind == LabelKind::PointName && label.view == view &&
                tiers[i] == Tier::Column && (label.anchor.x > middle) == right)
                names.push_back(&label);
        }
        std::stable_sort(names.begin(), names.end(), [](const SheetLabel *a, const SheetLabel *b) {
            return a->anchor.y < b->anchor.y;
        });
        const double pitch = m_measure.height + m_measure.labelGap;
        const auto capacity =
            static_cast<std::size_t>(std::floor((m_sheet.height - m_measure.labelGap) / pitch));
        double edge = outer + (right ? 1 : -1) *
                                  (m_measure.pointRadius + m_measure.markGap + m_measure.columnRun);
        for (std::size_t first = 0; first < names.size(); first += capacity) {
            const std::vector<SheetLabel *> column(
                names.begin() + static_cast<std::ptrdiff_t>(first),
                names.begin() +
                    static_cast<std::ptrdiff_t>(std::min(names.size(), first + capacity)));
            edge = placeNameColumn(column, edge, right);
        }
    }

    // One column of names from `edge`, moved out until it is clear; the
    // edge beyond it. Where the sheet has no room for it, its names go
    // where they find room.
    double placeNameColumn(const std::vector<SheetLabel *> &column, double edge, bool right) {
        std::vector<double> wanted;
        double widest = 0;
        for (const SheetLabel *label : column) {
            wanted.push_back(label->anchor.y);
            widest = std::max(widest, textWidth(label->text));
        }
        const std::vector<double> centres =
            keptOnSheet(spreadColumn(wanted, m_measure.height + m_measure.labelGap));
        const double moveStep = 4 * m_measure.unit;
        constexpr int moves = 60;
        std::vector<Candidate> candidates(column.size());
        for (int move = 0; move <= moves; ++move) {
            const double x = edge + (right ? 1 : -1) * move * moveStep;
            bool clearHere = true;
            for (std::size_t i = 0; i < column.size(); ++i) {
                const SheetLabel &label = *column[i];
                const double width = textWidth(label.text);
                Candidate &c = candidates[i];
                c.at = baseline({right ? x : x - width, centres[i] - m_measure.height / 2});
                c.box = labelBox(label.text, c.at, m_measure.size);
                const Point2 end{right ? x - m_measure.leaderGap : x + m_measure.leaderGap,
                                 centres[i]};
                const double dx = end.x - label.anchor.x, dy = end.y - label.anchor.y;
                const double length = std::hypot(dx, dy);
                c.leader = {{label.anchor.x + m_measure.pointRadius * dx / length,
                             label.anchor.y + m_measure.pointRadius * dy / length},
                            end};
                clearHere = clearHere && clear(c, false);
            }
            if (clearHere) {
                for (std::size_t i = 0; i < column.size(); ++i)
                    take(*column[i], candidates[i]);
                return x + (right ? 1 : -1) * (widest + m_measure.columnRun);
            }
        }
        // No room for the column: each name where it finds room.
        for (SheetLabel *label : column)
            placeOnRing(*label, true);
        return edge;
    }

    // The centres of a column moved as a whole to lie on the sheet.
    std::vector<double> keptOnSheet(std::vector<double> centres) const {
        const double low = m_measure.labelGap + m_measure.height / 2;
        const double high = m_sheet.height - m_measure.labelGap - m_measure.height / 2;
        const double shift = centres.front() < low   ? low - centres.front()
                             : centres.back() > high ? high - centres.back()
                                                     : 0.0;
        for (double &c : centres)
            c += shift;
        return centres;
    }

    double textWidth(const std::string &text) const { return labelWidth(text, m_measure.size); }

    // The baseline's start of a label whose box has its top left at `corner`.
    Point2 baseline(Point2 corner) const { return {corner.x, corner.y + ascent * m_measure.size}; }

    ConstructionSheet &m_sheet;
    const LabelMeasures m_measure;
    std::vector<Point2> m_marks;
    std::vector<LineStretch> m_lines;
    std::vector<SheetLabel> m_numbers; // the labels with the planes' numbers placed
    std::vector<Box> m_placed;         // the labels' boxes, in the order placed
    std::vector<Polyline> m_leaders;   // their leaders, empty where none
    std::vector<std::size_t> m_slots;  // where each label's box and leader are
    SheetGrid m_markGrid, m_lineGrid, m_labelGrid, m_leaderGrid;
};

} // namespace

Box labelBox(const std::string &text, Point2 at, double size) {
    Box box;
    box.add(Point2{at.x, at.y - ascent * size});
    box.add(Point2{at.x + labelWidth(text, size), at.y + descent * size});
    return box;
}

void placeLabels(ConstructionSheet &sheet) {
    LabelPlacer(sheet).place();
}
