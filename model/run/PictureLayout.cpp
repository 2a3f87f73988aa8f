/*
 * Computes positions and sizes only and draws nothing. planSheet sets out a row of views, then
 * their names, then the caption, tracking the furthest right and bottom edges to size the sheet;
 * fitPicture scales a finished picture onto a page.
 */
#include "model/run/PictureLayout.h"

#include <algorithm>
#include <cmath>

SheetPlan planSheet(const std::vector<PictureSize> &views, const std::vector<PictureSize> &names,
                    const std::vector<PictureSize> &lines) {
    SheetPlan plan;
    double x = sheetMargin;
    double right = 0;
    double bottom = sheetMargin;
    for (std::size_t i = 0; i < views.size(); ++i) {
        const PictureSize &v = views[i];
        plan.views.push_back({x, sheetMargin, v.width, v.height});
        bottom = std::max(bottom, sheetMargin + v.height);
        if (i < names.size()) {
            const PictureSize &n = names[i];
            const double top = sheetMargin + v.height + nameGap;
            plan.names.push_back({x + (v.width - n.width) / 2, top, n.width, n.height});
            bottom = std::max(bottom, top + n.height);
        }
        right = x + v.width;
        x = right + sheetMargin;
    }
    // Views of 100 × 50 and 80 × 60 without names or lines start at x 12 and 124 and give a sheet
    // of 216 × 84.
    double y = bottom + (lines.empty() ? 0 : sheetMargin);
    for (const PictureSize &line : lines) {
        plan.lines.push_back({sheetMargin, y, line.width, line.height});
        right = std::max(right, sheetMargin + line.width);
        y += line.height;
    }
    plan.size = {std::ceil(right + sheetMargin), std::ceil(y + sheetMargin)};
    return plan;
}

PictureRect fitPicture(const PictureSize &picture, const PictureRect &page) {
    // An empty picture would divide by zero below.
    if (picture.width <= 0 || picture.height <= 0)
        return {page.left, page.top, 0, 0};
    // The smaller ratio keeps both sides within the page: 200 × 100 on 100 × 100 becomes 100 × 50.
    const double scale = std::min(page.width / picture.width, page.height / picture.height);
    const double width = picture.width * scale;
    return {page.left + (page.width - width) / 2, page.top, width, picture.height * scale};
}
