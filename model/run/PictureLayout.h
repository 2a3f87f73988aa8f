#pragma once

#include <vector>

// Where the parts of a picture of the views go, in the views' logical pixels,
// x to the right and y downward from the picture's top left.

struct PictureSize {
    double width = 0;
    double height = 0;
    bool operator==(const PictureSize &) const = default;
};

struct PictureRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool operator==(const PictureRect &) const = default;
};

// The white space round a picture of several parts and between its views.
constexpr double sheetMargin = 12;
// Between a view and its name below it.
constexpr double nameGap = 4;

struct SheetPlan {
    PictureSize size;               // whole pixels
    std::vector<PictureRect> views; // in the order given, side by side
    std::vector<PictureRect> names; // each view's name, centred under it
    std::vector<PictureRect> lines; // the caption's lines, under everything
};

// The views side by side in the order given, their tops aligned, with
// sheetMargin round the whole and between them; `names` (none, or one for each
// view) centred under their views; the caption `lines` below the lowest view
// or name, one under the other from the left margin. The sheet is
// as wide as the row of views or the widest line, rounded up to whole pixels.
SheetPlan planSheet(const std::vector<PictureSize> &views, const std::vector<PictureSize> &names,
                    const std::vector<PictureSize> &lines);

// `picture` made as large as fits into `page` without changing its shape,
// centred across the page and at its top.
PictureRect fitPicture(const PictureSize &picture, const PictureRect &page);
