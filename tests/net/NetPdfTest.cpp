// The PDF of the net: A4 sheets, turned and counted as planned; its text as
// drawn, and the room its labels are given holding their ink.
#include "model/net/NetLabels.h"
#include "model/net/NetOrdinates.h"
#include "model/net/NetPages.h"
#include "model/text/NumberText.h"
#include "net/NetFiles.h"
#include "tests/net/PdfPages.h"
#include "tests/support/PdfText.h"
#include "ui/Language.h"
#include "ui/QtTranslator.h"

#include <QFont>
#include <QFontInfo>
#include <QPainterPath>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

using net_test::pdfPageCount;
using net_test::pdfPageSizes;

namespace {

// The text pdftotext reads from the PDF at `path`.
std::string pdfText(const std::string &path) {
    std::string text;
    FILE *pipe = popen(("pdftotext -enc UTF-8 '" + path + "' -").c_str(), "r");
    if (!pipe)
        return text;
    std::array<char, 4096> buffer{};
    while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        text.append(buffer.data(), n);
    pclose(pipe);
    return text;
}

} // namespace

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

// The paper model's sheets read back: the instructions, the calibration's
// caption on every sheet, the ordinate table with its numbers.
TEST(NetPdf, PaperModelTextReadsBack) {
    if (std::system("pdftotext -v >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext is not installed";
    NetOptions o = paperModelOptions();
    o.ordinateDivisions = 12;
    const Net net = buildNet({130, 260, 115, 55}, o);
    const QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("net.pdf"));
    ASSERT_EQ(saveNetPdf(pdf, net, PageFit::TrueScale, untranslated()), std::nullopt);
    const std::string text = pdfText(pdf.toStdString());
    // The Kangxi radicals (U+2F00 to U+2FDF, UTF-8 E2 BC 80 to E2 BF 9F) would
    // stand for kanji where the PDF's font mapped its glyphs to them.
    for (const char *radical : {"\xE2\xBC", "\xE2\xBD", "\xE2\xBE", "\xE2\xBF"})
        EXPECT_EQ(text.find(radical), std::string::npos);
    for (const char *line : {"組み立て方", "実線で切る・破線で折る・点線は合わせ線",
                             "この四角が 50 mm になるように印刷する", "前の穴・母線"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    const std::size_t pages = planPages(net, PageFit::TrueScale).size();
    std::size_t captions = 0;
    for (std::size_t at = 0; (at = text.find("この四角が 50 mm", at)) != std::string::npos; ++at)
        ++captions;
    EXPECT_EQ(captions, pages);
    // The table's first tube ordinate, to 0.1 mm.
    const auto rows = ordinateRows(net.dimensions, 12);
    EXPECT_NE(text.find(fixedText(*rows[0].tubeFront, 1)), std::string::npos);
}

// The box the core keeps clear for a label holds what the fonts of the
// window and of the PDF pages ink for it, regular and bold.
TEST(NetLabelInk, TextBoxesHoldTheFontsInk) {
    const char *const texts[] = {"1", "4", "7", "10", "11", "12", "前", "後", "front", "back"};
    for (const char *family : {"Noto Sans CJK JP", "IPAPGothic"}) {
        for (const bool bold : {false, true}) {
            QFont font(QString::fromUtf8(family));
            font.setPixelSize(100);
            font.setBold(bold);
            ASSERT_EQ(QFontInfo(font).family(), QString::fromUtf8(family))
                << "scripts/setup.sh installs the fonts";
            for (const char *text : texts) {
                SCOPED_TRACE(std::string(family) + (bold ? " bold " : " ") + text);
                QPainterPath path;
                path.addText(0, 0, font, QString::fromUtf8(text));
                const QRectF ink = path.boundingRect();
                NetText label;
                label.text = text;
                label.size = 100;
                label.bold = bold;
                const Box box = textBox(label);
                EXPECT_GE(ink.left(), box.left);
                EXPECT_LE(ink.right(), box.right);
                EXPECT_GE(ink.top(), box.top);
                EXPECT_LE(ink.bottom(), box.bottom);
            }
        }
    }
}
