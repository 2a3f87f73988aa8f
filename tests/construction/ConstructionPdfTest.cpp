// The PDF of the construction: one A4 sheet on its side whose text reads
// back as written.
#include "construction/ConstructionFiles.h"
#include "model/construction/ConstructionSheet.h"
#include "tests/net/PdfPages.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

std::string pdfText(const QByteArray &pdf) {
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("c.pdf")).toStdString();
    std::ofstream(path, std::ios::binary).write(pdf.constData(), pdf.size());
    std::string text;
    if (FILE *p = popen(("pdftotext -enc UTF-8 '" + path + "' -").c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;)
            text.append(buffer, n);
        pclose(p);
    }
    return text;
}

} // namespace

TEST(ConstructionPdf, OneLyingSheetWithTitleParametersAndNames) {
    const Construction c = buildConstruction({130, 260, 115, 55});
    const QByteArray pdf = constructionPdf(c, shownStep(c, 0), untranslated());
    ASSERT_EQ(pdf.left(5), "%PDF-");
    const auto sizes = net_test::pdfPageSizes(pdf.toStdString());
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_NEAR(sizes[0].first, 297 / 25.4 * 72, 1);
    EXPECT_NEAR(sizes[0].second, 210 / 25.4 * 72, 1);

    const std::string text = pdfText(pdf);
    // Kana, kanji, Latin and digits: the title, the parameters and the
    // points' names.
    for (const char *part :
         {"作図：切断平面による交線", "円錐の高さ H = 260.0", "円柱の太さ(半径) r = 55.0", "2′"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    EXPECT_EQ(text.find("\u2faf"), std::string::npos) << "面 read back as the radical ⾯";
}
