// The construction laid out on one sheet.
#include "model/construction/ConstructionSheet.h"

#include "model/construction/ConstructionLabels.h"
#include "model/text/NumberText.h"

#include <algorithm>
#include <cmath>

namespace {

// The views' places in the window, from the program's view surfaces (349 by
// 421 pixels at half a pixel per model unit, the cone's axis at pixel 174,
// the plan view's centre 125 pixels from the top, the base line 50 pixels
// above the bottom): the front view's surface left of the plan and side
// views' one.
constexpr double columnWidth = 698;
constexpr double windowFrontAxisX = 348;
// The cylinder's ends lie this far from the cone's axis in the plan and side
// views of the window, as the program draws it passing right through the cone.
constexpr double windowCylinderEnd = 250;
// How far centre lines and traces reach beyond what they cross in the window.
constexpr double windowOverhang = 15;

class SheetBuilder {
public:
    SheetBuilder(const Construction &c, const SheetLayout &layout)
        : m_c(c), m_d(c.dimensions), m_layout(layout), m_cylinderEnd(layout.cylinderEnd),
          m_overhang(layout.overhang) {
        m_sheet.layout = layout;
        m_sheet.width = layout.width;
        m_sheet.height = layout.height;
        m_sheet.labelSize = layout.labelSize;
        m_sheet.pointRadius = layout.pointRadius;
    }

    ConstructionSheet build() {
        scene();
        for (std::size_t s = 0; s < m_c.steps.size(); ++s)
            step(s);
        placeLabels(m_sheet);
        return m_sheet;
    }

private:
    void line(DrawingView v, SheetStroke k, Polyline points) {
        m_sheet.lines.push_back({v, k, m_step, std::move(points)});
    }
    void circle(DrawingView v, SheetStroke k, Point2 centre, double radius) {
        m_sheet.circles.push_back({v, k, m_step, centre, radius});
    }
    Point2 front(double x, double y) const { return {m_layout.frontAxisX + x, m_layout.baseY - y}; }
    Point2 side(double z, double y) const {
        return {m_layout.planSideAxisX + z, m_layout.baseY - y};
    }
    Point2 plan(double z, double x) const {
        return {m_layout.planSideAxisX + z, m_layout.planCentreY - x};
    }
    // The 45-degree line that carries x from the front view to the plan view.
    Point2 mitre(double x) const { return {m_layout.frontAxisX + x, m_layout.planCentreY - x}; }

    void scene() {
        const double R = m_d.coneRadius, H = m_d.coneHeight, h = m_d.cylHeight, r = m_d.cylRadius;
        using enum DrawingView;
        using enum SheetStroke;
        m_step = 0;
        line(Front, Outline, {front(-R, 0), front(R, 0), front(0, H), front(-R, 0)});
        circle(Front, Outline, front(0, h), r);
        line(Front, CentreLine, {front(0, -m_overhang), front(0, H + m_overhang)});
        line(Front, CentreLine, {front(-r - m_overhang, h), front(r + m_overhang, h)});

        line(Side, Outline, {side(-R, 0), side(R, 0), side(0, H), side(-R, 0)});
        for (double sign : {-1.0, 1.0}) {
            const double top = coneRadiusAt(m_d, h + r), bottom = coneRadiusAt(m_d, h - r);
            line(Side, Outline,
                 {side(sign * top, h + r), side(sign * m_cylinderEnd, h + r),
                  side(sign * m_cylinderEnd, h - r), side(sign * bottom, h - r)});
        }
        line(Side, CentreLine, {side(0, -m_overhang), side(0, H + m_overhang)});
        line(Side, CentreLine,
             {side(-m_cylinderEnd - m_overhang, h), side(m_cylinderEnd + m_overhang, h)});

        circle(Plan, Outline, plan(0, 0), R);
        const double rho = coneRadiusAt(m_d, h);
        const double enter = std::sqrt(std::max(0.0, rho * rho - r * r));
        for (double sign : {-1.0, 1.0})
            line(Plan, Outline,
                 {plan(sign * enter, r), plan(sign * m_cylinderEnd, r),
                  plan(sign * m_cylinderEnd, -r), plan(sign * enter, -r)});
        line(Plan, CentreLine,
             {plan(-m_cylinderEnd - m_overhang, 0), plan(m_cylinderEnd + m_overhang, 0)});
        line(Plan, CentreLine, {plan(0, -R - m_overhang), plan(0, R + m_overhang)});
        line(Front, Projection, {mitre(-R - m_overhang), mitre(R + m_overhang)});
    }

    void step(std::size_t s) {
        using enum DrawingView;
        using enum SheetStroke;
        m_step = s;
        const ConstructionStep &st = m_c.steps[s];
        if (st.kind == StepKind::Scene)
            return;
        if (st.kind == StepKind::Curve) {
            for (const CurvePiece &piece : m_c.curve) {
                Polyline points;
                for (const Point3 &p : piece.points)
                    points.push_back(sheetPosition(piece.view, p, m_layout));
                line(piece.view, piece.visible ? CurveVisible : CurveHidden, std::move(points));
            }
            return;
        }
        const CuttingPlane &p = m_c.planes[st.plane];
        const double c = p.level, a = p.halfWidth, rho = p.coneRadius;
        const double R = m_d.coneRadius;
        switch (st.kind) {
        case StepKind::Trace:
            trace(Side, side(-m_cylinderEnd - m_overhang, c), side(m_cylinderEnd + m_overhang, c),
                  p.number);
            trace(Front, front(-R - m_overhang, c), front(R + m_overhang, c), p.number);
            break;
        case StepKind::Cut:
            // The circle's radius from where the trace meets the cone's
            // outline in the side view, the generators from where it meets
            // the cylinder's circle in the front view.
            line(Side, Projection, {side(rho, c), plan(rho, 0)});
            circle(Plan, Cut, plan(0, 0), rho);
            for (double x : a == 0 ? std::vector<double>{0.0} : std::vector<double>{-a, a}) {
                line(Front, Projection, {front(x, c), mitre(x), plan(-m_cylinderEnd, x)});
                line(Plan, Generator, {plan(-m_cylinderEnd, x), plan(m_cylinderEnd, x)});
            }
            break;
        case StepKind::Points:
            addPoints(st.plane, Plan);
            break;
        case StepKind::Projections:
            for (std::size_t i : pointsOfPlane(m_c, st.plane)) {
                const ConstructedPoint &q = m_c.points[i];
                if (q.x <= 0)
                    line(Side, Projection, {plan(q.z, q.x), side(q.z, q.y)});
            }
            addPoints(st.plane, Side);
            addPoints(st.plane, Front);
            break;
        default:
            break;
        }
    }

    // A plane's trace from `start` to `end`, numbered at both ends.
    void trace(DrawingView view, Point2 start, Point2 end, int number) {
        line(view, SheetStroke::Trace, {start, end});
        for (auto [kind, at] :
             {std::pair{LabelKind::TraceStart, start}, {LabelKind::TraceEnd, end}}) {
            SheetLabel label;
            label.view = view;
            label.step = m_step;
            label.kind = kind;
            label.text = plainText(number);
            label.anchor = at;
            m_sheet.labels.push_back(label);
        }
    }

    void addPoints(std::size_t plane, DrawingView view) {
        std::vector<std::size_t> indices = pointsOfPlane(m_c, plane);
        // The hidden points first, so that a visible one is drawn over the
        // hidden one it hides.
        std::stable_partition(indices.begin(), indices.end(),
                              [&](std::size_t i) { return !m_c.points[i].visible(view); });
        for (std::size_t i : indices) {
            const ConstructedPoint &q = m_c.points[i];
            const Point2 at = sheetPosition(view, {q.x, q.y, q.z}, m_layout);
            const bool visible = q.visible(view);
            // A hidden point under a visible one goes unnamed.
            bool named = true;
            if (!visible) {
                for (std::size_t j : indices) {
                    const ConstructedPoint &o = m_c.points[j];
                    const Point2 there = sheetPosition(view, {o.x, o.y, o.z}, m_layout);
                    if (o.visible(view) && std::hypot(there.x - at.x, there.y - at.y) < 1e-6)
                        named = false;
                }
            }
            m_sheet.points.push_back({view, m_step, i, at, visible});
            if (named) {
                SheetLabel label;
                label.view = view;
                label.step = m_step;
                label.text = visible ? q.name : "(" + q.name + ")";
                label.hidden = !visible;
                label.anchor = at;
                m_sheet.labels.push_back(label);
            }
        }
    }

    const Construction &m_c;
    const Dimensions &m_d;
    const SheetLayout m_layout;
    const double m_cylinderEnd;
    const double m_overhang;
    ConstructionSheet m_sheet;
    std::size_t m_step = 0;
};

} // namespace

int strokeLayer(SheetStroke stroke) {
    switch (stroke) {
    case SheetStroke::Outline:
        return 1;
    case SheetStroke::CurveVisible:
    case SheetStroke::CurveHidden:
        return 2;
    default:
        return 0;
    }
}

SheetLayout windowLayout() {
    SheetLayout l;
    l.width = 2 * columnWidth;
    l.height = 842;
    l.frontAxisX = windowFrontAxisX;
    l.planSideAxisX = columnWidth + windowFrontAxisX;
    l.planCentreY = 250;
    l.baseY = 742;
    l.cylinderEnd = windowCylinderEnd;
    l.overhang = windowOverhang;
    return l;
}

SheetLayout paperLayout(const Dimensions &d, double labelSize) {
    const double unit = labelSize / sheetLabelSize;
    const double R = d.coneRadius;
    SheetLayout l;
    l.labelSize = labelSize;
    l.pointRadius = sheetPointRadius * unit;
    l.overhang = windowOverhang * unit;
    // Room beside each view for the planes' numbers and the names set apart.
    const double room = 3 * labelSize;
    const double reach = R + l.overhang;
    l.cylinderEnd = R + 2 * labelSize;
    l.frontAxisX = room + reach;
    l.planSideAxisX = l.frontAxisX + reach + 2 * room + l.cylinderEnd + l.overhang;
    l.width = l.planSideAxisX + l.cylinderEnd + l.overhang + room;
    l.planCentreY = room + reach;
    l.baseY = l.planCentreY + reach + room + d.coneHeight + l.overhang;
    l.height = l.baseY + l.overhang + room;
    return l;
}

Point2 sheetPosition(DrawingView view, const Point3 &p, const SheetLayout &layout) {
    switch (view) {
    case DrawingView::Plan:
        return {layout.planSideAxisX + p.z, layout.planCentreY - p.x};
    case DrawingView::Side:
        return {layout.planSideAxisX + p.z, layout.baseY - p.y};
    case DrawingView::Front:
        return {layout.frontAxisX + p.x, layout.baseY - p.y};
    }
    return {};
}

ConstructionSheet constructionSheet(const Construction &c, const SheetLayout &layout) {
    return SheetBuilder(c, layout).build();
}

std::size_t shownStep(const Construction &c, int requested) {
    const std::size_t last = c.steps.empty() ? 0 : c.steps.size() - 1;
    if (requested <= 0 || static_cast<std::size_t>(requested) >= last)
        return last;
    return static_cast<std::size_t>(requested);
}
