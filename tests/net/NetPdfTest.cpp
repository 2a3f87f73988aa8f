// The PDF of the net: A4 sheets, turned and counted as planned.
#include "model/NetPages.h"
#include "net/NetFiles.h"
#include "tests/net/PdfPages.h"

#include <gtest/gtest.h>

using net_test::pdfPageCount;
using net_test::pdfPageSizes;

TEST(NetPdf, SheetsAsPlanned) {
    struct Case {
        Dimensions d;
        PageFit fit;
        int landscape; // the first sheets lie, the others stand upright
        int upright;
    };
    const Case cases[] = {
        {{130, 260, 115, 55}, PageFit::TrueScale, 5, 4},
        {{130, 260, 115, 55}, PageFit::FitToPaper, 2, 0},
        {{130, 260, 115, 70}, PageFit::TrueScale, 5, 6},
    };
    // A4 in points: 210 mm and 297 mm at 72 points to the inch.
    const double narrow = 210 / 25.4 * 72, tall = 297 / 25.4 * 72;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.d.cylRadius << (c.fit == PageFit::FitToPaper));
        const Net net = buildNet(c.d);
        const std::string pdf = netPdf(net, c.fit, untranslated()).toStdString();
        ASSERT_EQ(pdf.rfind("%PDF-", 0), 0u);
        EXPECT_EQ(pdfPageCount(pdf), c.landscape + c.upright);
        const auto sizes = pdfPageSizes(pdf);
        ASSERT_EQ(sizes.size(), static_cast<std::size_t>(c.landscape + c.upright));
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const bool lying = static_cast<int>(i) < c.landscape;
            EXPECT_NEAR(sizes[i].first, lying ? tall : narrow, 1) << i;
            EXPECT_NEAR(sizes[i].second, lying ? narrow : tall, 1) << i;
        }
        EXPECT_EQ(planPages(net, c.fit).size(), sizes.size());
    }
}
