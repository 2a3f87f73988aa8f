// The construction laid out on one sheet.
#include "model/construction/ConstructionSheet.h"

#include "model/construction/ConstructionLabels.h"
#include "model/text/NumberText.h"

#include <algorithm>
#include <cmath>

namespace {

// The views' places, from the program's view surfaces (349 by 421 pixels at
// half a pixel per model unit, the cone's axis at pixel 174, the plan view's
// centre 125 pixels from the top, the base line 50 pixels above the bottom):
// the front view's surface left of the plan and side views' one.
constexpr double columnWidth = 698;
constexpr double frontAxisX = 348;
constexpr double planSideAxisX = columnWidth + frontAxisX;
constexpr double planCentreY = 250;
constexpr double baseY = 742;
constexpr double sheetWidth = 2 * columnWidth;
constexpr double sheetHeight = 842;
// The cylinder's ends lie this far from the cone's axis in the plan and side
// views, as the program draws it passing right through the cone.
constexpr double cylinderEnd = 250;
// How far centre lines and traces reach beyond what they cross.
constexpr double overhang = 15;

class SheetBuilder {
public:
    SheetBuilder(const Construction &c) : m_c(c), m_d(c.dimensions) {
        m_sheet.width = sheetWidth;
        m_sheet.height = sheetHeight;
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
    static Point2 front(double x, double y) { return {frontAxisX + x, baseY - y}; }
    static Point2 side(double z, double y) { return {planSideAxisX + z, baseY - y}; }
    static Point2 plan(double z, double x) { return {planSideAxisX + z, planCentreY - x}; }
    // The 45-degree line that carries x from the front view to the plan view.
    static Point2 mitre(double x) { return {frontAxisX + x, planCentreY - x}; }

    void scene() {
        const double R = m_d.coneRadius, H = m_d.coneHeight, h = m_d.cylHeight, r = m_d.cylRadius;
        using enum DrawingView;
        using enum SheetStroke;
        m_step = 0;
        line(Front, Outline, {front(-R, 0), front(R, 0), front(0, H), front(-R, 0)});
        circle(Front, Outline, front(0, h), r);
        line(Front, CentreLine, {front(0, -overhang), front(0, H + overhang)});
        line(Front, CentreLine, {front(-r - overhang, h), front(r + overhang, h)});

        line(Side, Outline, {side(-R, 0), side(R, 0), side(0, H), side(-R, 0)});
        for (double sign : {-1.0, 1.0}) {
            const double top = coneRadiusAt(m_d, h + r), bottom = coneRadiusAt(m_d, h - r);
            line(Side, Outline,
                 {side(sign * top, h + r), side(sign * cylinderEnd, h + r),
                  side(sign * cylinderEnd, h - r), side(sign * bottom, h - r)});
        }
        line(Side, CentreLine, {side(0, -overhang), side(0, H + overhang)});
        line(Side, CentreLine, {side(-cylinderEnd - overhang, h), side(cylinderEnd + overhang, h)});

        circle(Plan, Outline, plan(0, 0), R);
        const double rho = coneRadiusAt(m_d, h);
        const double enter = std::sqrt(std::max(0.0, rho * rho - r * r));
        for (double sign : {-1.0, 1.0})
            line(Plan, Outline,
                 {plan(sign * enter, r), plan(sign * cylinderEnd, r), plan(sign * cylinderEnd, -r),
                  plan(sign * enter, -r)});
        line(Plan, CentreLine, {plan(-cylinderEnd - overhang, 0), plan(cylinderEnd + overhang, 0)});
        line(Plan, CentreLine, {plan(0, -R - overhang), plan(0, R + overhang)});
        line(Front, Projection, {mitre(-R - overhang), mitre(R + overhang)});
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
                    points.push_back(sheetPosition(piece.view, p));
                line(piece.view, piece.visible ? CurveVisible : CurveHidden, std::move(points));
            }
            return;
        }
        const CuttingPlane &p = m_c.planes[st.plane];
        const double c = p.level, a = p.halfWidth, rho = p.coneRadius;
        const double R = m_d.coneRadius;
        switch (st.kind) {
        case StepKind::Trace:
            trace(Side, side(-cylinderEnd - overhang, c), side(cylinderEnd + overhang, c),
                  p.number);
            trace(Front, front(-R - overhang, c), front(R + overhang, c), p.number);
            break;
        case StepKind::Cut:
            // The circle's radius from where the trace meets the cone's
            // outline in the side view, the generators from where it meets
            // the cylinder's circle in the front view.
            line(Side, Projection, {side(rho, c), plan(rho, 0)});
            circle(Plan, Cut, plan(0, 0), rho);
            for (double x : a == 0 ? std::vector<double>{0.0} : std::vector<double>{-a, a}) {
                line(Front, Projection, {front(x, c), mitre(x), plan(-cylinderEnd, x)});
                line(Plan, Generator, {plan(-cylinderEnd, x), plan(cylinderEnd, x)});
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
            const Point2 at = sheetPosition(view, {q.x, q.y, q.z});
            const bool visible = q.visible(view);
            // A hidden point under a visible one goes unnamed.
            bool named = true;
            if (!visible) {
                for (std::size_t j : indices) {
                    const ConstructedPoint &o = m_c.points[j];
                    const Point2 there = sheetPosition(view, {o.x, o.y, o.z});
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

Point2 sheetPosition(DrawingView view, const Point3 &p) {
    switch (view) {
    case DrawingView::Plan:
        return {planSideAxisX + p.z, planCentreY - p.x};
    case DrawingView::Side:
        return {planSideAxisX + p.z, baseY - p.y};
    case DrawingView::Front:
        return {frontAxisX + p.x, baseY - p.y};
    }
    return {};
}

ConstructionSheet constructionSheet(const Construction &c) {
    return SheetBuilder(c).build();
}

std::size_t shownStep(const Construction &c, int requested) {
    const std::size_t last = c.steps.empty() ? 0 : c.steps.size() - 1;
    if (requested <= 0 || static_cast<std::size_t>(requested) >= last)
        return last;
    return static_cast<std::size_t>(requested);
}
