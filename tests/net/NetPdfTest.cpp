// The PDF of the net: A4 sheets, turned and counted as planned; its text as
// drawn.
#include "model/NetPages.h"
#include "net/NetFiles.h"
#include "tests/net/PdfPages.h"
#include "tests/support/PdfText.h"
#include "ui/Language.h"
#include "ui/QtTranslator.h"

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

// The PDF's text reads back as the net's captions were drawn, in both
// languages: digits, Latin letters, kana and kanji, no radical in place of
// the kanji it looks like.
TEST(NetPdf, TextReadsBackAsDrawn) {
    struct Case {
        const char *language;
        std::vector<const char *> texts;
    };
    const Case cases[] = {
        {"ja",
         {"円錐の側面 1/5枚目（1段目・1列目） 縮尺 1:1 ＋印を重ねて貼り合わせる", "R=130 mm",
          "H=260 mm", "h=115 mm", "r=55 mm", "母線の長さ 290.7 mm", "中心角 161.0°",
          "実線で切り、破線で折る", "円柱"}},
        {"en",
         {"Side of the cone", "R=130 mm", "r=55 mm", "Slant height 290.7 mm", "Sector angle 161.0°",
          "Cut along the solid lines, fold along the dashed lines", "Cylinder"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        ASSERT_TRUE(setProgramLanguage(QString::fromLatin1(c.language)));
        const QByteArray pdf = netPdf(buildNet({130, 260, 115, 55}, programTranslator()),
                                      PageFit::TrueScale, programTranslator());
        const QString text = pdfText(pdf).simplified();
        ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) read nothing";
        for (const char *drawn : c.texts)
            EXPECT_TRUE(text.contains(QString::fromUtf8(drawn))) << drawn;
        EXPECT_EQ(radicalIn(text), 0u);
    }
    setProgramLanguage(QStringLiteral("ja"));
}
