#include "model/placement/LessonArrangement.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

double viewWidth(const GrowingView &view, double zoom) {
    return std::max(view.leastWidth, view.fixedWidth + view.drawingWidth * zoom);
}

double viewHeight(const GrowingView &view, double zoom) {
    return view.fixedHeight + view.drawingHeight * zoom;
}

double fittingZoom(const GrowingView &view, double width, double height) {
    const double byWidth = (width - view.fixedWidth) / view.drawingWidth;
    const double byHeight = (height - view.fixedHeight) / view.drawingHeight;
    return std::max(leastZoom, std::min(byWidth, byHeight));
}

namespace {

constexpr double huge = 1e9;
// A pixel kept for rounding the parts to whole pixels.
constexpr double rounding = 1;

double zoomForLeastSide(const GrowingView &view) {
    return std::max(leastZoom, leastDrawingSide / view.shortSide);
}

// The two drawings' zooms at a step `t` of their growth: from leastZoom
// (t = 0) to their least sides together (t = 1), then beyond alike
// (t = 1 + z: at least zoom z), each as far as its part's height lets it.
struct Zooms {
    double plan;
    double front;
};

struct Growth {
    const GrowingView &plan;
    const GrowingView &front;
    double planMost;
    double frontMost;

    Zooms at(double t) const {
        const auto grown = [t](const GrowingView &view, double most) {
            const double least = std::min(zoomForLeastSide(view), most);
            const double z = t <= 1 ? leastZoom + t * (least - leastZoom) : std::max(least, t - 1);
            return std::min(z, std::max(most, leastZoom));
        };
        return {grown(plan, planMost), grown(front, frontMost)};
    }
    // The largest step for which `fits` holds, between 0 and the step
    // beyond which neither drawing grows.
    template <typename Fits> Zooms largest(Fits fits) const {
        double low = 0, high = 1 + std::max(planMost, frontMost);
        for (int i = 0; i < 60; ++i) {
            const double mid = (low + high) / 2;
            (fits(at(mid)) ? low : high) = mid;
        }
        return at(low);
    }
};

int up(double pixels) {
    return static_cast<int>(std::ceil(pixels - 1e-9));
}

// The plan/side view in the middle, the front view above the solid view.
LessonArrangement besideEachOther(const LessonRoom &room, const GrowingView &plan,
                                  const GrowingView &front) {
    const double columns = room.width - 2.0 * room.handle - 3.0 * room.partWidth;
    const double rightHeights = room.height - room.handle - 2.0 * room.partHeight;
    const Growth growth{plan, front, fittingZoom(plan, huge, room.height - room.partHeight),
                        fittingZoom(front, huge, rightHeights - leastDrawingSide)};
    const auto widths = [&](const Zooms &z) {
        return std::pair{viewWidth(plan, z.plan),
                         std::max(viewWidth(front, z.front), leastDrawingSide)};
    };
    const auto [planLeast, rightLeast] = widths(growth.at(1));
    const double panel = std::min<double>(
        room.panelWidth,
        std::floor(std::max(columns - up(planLeast) - up(rightLeast) - rounding, columns / 6)));
    const double views = columns - panel;
    const Zooms z = growth.largest([&](const Zooms &zooms) {
        const auto [p, r] = widths(zooms);
        return p + r + rounding <= views;
    });
    const auto [planWanted, rightWanted] = widths(z);
    const int available = static_cast<int>(std::floor(views));
    int planWidth = up(planWanted);
    int rightWidth = std::max(up(rightWanted), available - planWidth);
    if (planWidth + rightWidth > available) {
        // Not even the least widths fit: both parts scroll, alike.
        planWidth = static_cast<int>(available * planWanted / (planWanted + rightWanted));
        rightWidth = available - planWidth;
    }
    const double frontZoom = std::min(growth.frontMost, fittingZoom(front, rightWidth, huge));

    LessonArrangement a;
    a.middle = planWidth + room.partWidth;
    a.right = rightWidth + room.partWidth;
    a.panel = room.width - 2 * room.handle - a.middle - a.right;
    a.upper = up(viewHeight(front, frontZoom)) + room.partHeight;
    a.lower = room.height - room.handle - a.upper;
    return a;
}

// The plan/side view above the front view in the middle, the solid view on
// the right; the panel whole. Nothing where that leaves a drawing without its
// least side.
std::optional<LessonArrangement> aboveEachOther(const LessonRoom &room, const GrowingView &plan,
                                                const GrowingView &front) {
    const double columns = room.width - 2.0 * room.handle - 3.0 * room.partWidth;
    const double heights = room.height - room.handle - 2.0 * room.partHeight;
    const double middleMost = columns - room.panelWidth - leastDrawingSide;
    const Growth growth{plan, front, fittingZoom(plan, middleMost, huge),
                        fittingZoom(front, middleMost, huge)};
    const auto fits = [&](const Zooms &z) {
        return viewHeight(plan, z.plan) + viewHeight(front, z.front) + rounding <= heights &&
               std::max(viewWidth(plan, z.plan), viewWidth(front, z.front)) <= middleMost;
    };
    if (!fits(growth.at(1)))
        return std::nullopt;
    const Zooms z = growth.largest(fits);
    LessonArrangement a;
    a.frontUnderPlan = true;
    a.panel = room.panelWidth + room.partWidth;
    a.middle = up(std::max(viewWidth(plan, z.plan), viewWidth(front, z.front))) + room.partWidth;
    a.right = room.width - 2 * room.handle - a.panel - a.middle;
    a.upper = up(viewHeight(plan, z.plan)) + room.partHeight;
    a.lower = room.height - room.handle - a.upper;
    return a;
}

} // namespace

LessonArrangement arrangeLesson(const LessonRoom &room, const GrowingView &plan,
                                const GrowingView &front) {
    const LessonArrangement beside = besideEachOther(room, plan, front);
    if (beside.panel - room.partWidth >= room.panelWidth)
        return beside;
    return aboveEachOther(room, plan, front).value_or(beside);
}

bool arrangementFits(const std::vector<int> &sizes, std::size_t parts, int extent) {
    if (sizes.size() != parts)
        return false;
    long long total = 0;
    for (const int size : sizes) {
        if (size < 1)
            return false;
        total += size;
    }
    return total <= extent;
}
