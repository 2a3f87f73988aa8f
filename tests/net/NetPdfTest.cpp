// The PDF of the net: A4 sheets, turned and counted as planned.
#include "model/NetOrdinates.h"
#include "model/NetPages.h"
#include "model/NumberText.h"
#include "net/NetFiles.h"
#include "tests/net/PdfPages.h"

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
    ASSERT_EQ(saveNetPdf(pdf, net, PageFit::TrueScale, untranslated()), 0);
    const std::string text = pdfText(pdf.toStdString());
    // The Kangxi radicals (U+2F00 to U+2FDF, UTF-8 E2 BC 80 to E2 BF 9F) stand
    // for kanji where the PDF's font maps its glyphs to them.
    for (const char *radical : {"\xE2\xBC", "\xE2\xBD", "\xE2\xBE", "\xE2\xBF"})
        if (text.find(radical) != std::string::npos)
            GTEST_SKIP() << "the PDF font's Unicode map gives Kangxi radicals for kanji";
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
