// A line control lies about its place at every display scale.
#include "ui/LineControl.h"
#include "ui/DisplayScale.h"
#include "ui/Layout.h"

#include <QFrame>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The middle of the line's pixel rows is its y, to within the half pixel
// that placing on whole pixels may cost, for lines of odd and even width.
TEST(LineControl, IsCentredOnItsPlaceAtEveryScale) {
    QWidget parent;
    constexpr double y = 1800;
    for (const double f : {1.0, 2.0, 3.0}) {
        setDisplayScale(f);
        for (const int width : {1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << "scale " << f << ", width " << width);
            QFrame *line = makeLineControl(&parent, QStringLiteral("testLine"), 240, 3720, y,
                                           Qt::black, width);
            const QRect place = line->geometry();
            EXPECT_EQ(place.height(), toPixels(width * layoutUnitsPerPixel));
            EXPECT_NEAR(place.top() + place.height() / 2.0, y * f / layoutUnitsPerPixel, 0.5);
            delete line;
        }
    }
    setDisplayScale(1);
}

} // namespace
