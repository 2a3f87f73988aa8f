// The worksheet's PDFs as the paper shows them: their drawing read back from
// the content streams, their text through pdftotext.
#include "lesson/WorksheetPdf.h"
#include "lesson/SheetTranslator.h"
#include "model/lesson/Worksheet.h"
#include "model/net/Net.h"
#include "tests/support/PdfDrawing.h"
#include "tests/support/PdfText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

using pdf_drawing::colourIs;
using pdf_drawing::Page;
using pdf_drawing::Path;

namespace {

std::vector<std::string> pagesOf(const QString &text) {
    std::vector<std::string> pages;
    for (const QString &page : text.split(QLatin1Char('\f')))
        pages.push_back(page.toStdString());
    return pages;
}

// The scales a page states: "縮尺 1:4", "Scale 1:4".
std::vector<double> statedScales(const std::string &page) {
    static const std::regex scale(R"((?:縮尺|Scale) 1:([0-9]+(?:\.[0-9]+)?))");
    std::vector<double> out;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), scale);
         it != std::sregex_iterator(); ++it)
        out.push_back(std::stod((*it)[1]));
    return out;
}

// The bases of the cone's outlines, the triangles of the front and side
// views, mm on the page.
std::vector<double> coneBases(const Page &page) {
    std::vector<double> bases;
    for (const Path &p : page.paths) {
        if (!p.stroked || !colourIs(p.stroke, 0, 0, 128) || p.subpaths.size() != 1)
            continue;
        // Three corners and back to the first, the base first.
        const auto &s = p.subpaths.front();
        const auto same = [](pdf_drawing::Point a, pdf_drawing::Point b) {
            return std::hypot(a.x - b.x, a.y - b.y) < 1e-6;
        };
        if ((s.size() == 4 || (s.size() == 5 && same(s[3], s[4]))) && same(s[0], s[3]) &&
            std::fabs(s[0].y - s[1].y) < 1e-6 && s[2].y < s[0].y)
            bases.push_back(std::fabs(s[1].x - s[0].x));
    }
    return bases;
}

// The heights of the planes' traces on the page, mm, from the top down.
std::vector<double> traceLevels(const Page &page) {
    std::vector<double> levels;
    for (const Path &p : page.paths)
        for (const auto &s : p.subpaths)
            if (p.stroked && colourIs(p.stroke, 0, 128, 0) && s.size() == 2 &&
                std::fabs(s[0].y - s[1].y) < 1e-9)
                levels.push_back(s[0].y);
    std::sort(levels.begin(), levels.end());
    levels.erase(
        std::unique(levels.begin(), levels.end(), [](double a, double b) { return b - a < 1e-6; }),
        levels.end());
    return levels;
}

// The box round every path drawn below `top` mm.
struct Extent {
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
};
Extent drawnBelow(const Page &page, double top) {
    Extent e;
    for (const Path &p : page.paths) {
        bool below = true;
        for (const auto &s : p.subpaths)
            for (const auto &q : s)
                below = below && q.y > top;
        if (!below)
            continue;
        for (const auto &s : p.subpaths)
            for (const auto &q : s) {
                e.left = std::min(e.left, q.x);
                e.right = std::max(e.right, q.x);
                e.top = std::min(e.top, q.y);
                e.bottom = std::max(e.bottom, q.y);
            }
    }
    return e;
}

// The box round the net's outlines, net mm.
Extent netExtent(const Net &net) {
    Extent e;
    for (const NetOutline &o : net.outlines)
        for (const Polyline &line : o.paths)
            for (const Point2 &q : line) {
                e.left = std::min(e.left, q.x);
                e.right = std::max(e.right, q.x);
                e.top = std::min(e.top, q.y);
                e.bottom = std::max(e.bottom, q.y);
            }
    return e;
}

struct Sheets {
    std::vector<Variant> variants;
    std::vector<Page> studentPages, keyPages;
    std::vector<std::string> studentTexts, keyTexts;
};

Sheets sheetsOf(const char *seed, int count, const SheetContents &contents,
                const QString &language) {
    const SheetTranslator tr(language);
    Sheets s;
    s.variants = worksheetVariants(*seedOfCode(seed), count, tr);
    const QByteArray students = studentsPdf(s.variants, contents, tr);
    const QByteArray key = answersPdf(s.variants, contents, tr);
    s.studentPages = pdf_drawing::pdfDrawing(students.toStdString());
    s.keyPages = pdf_drawing::pdfDrawing(key.toStdString());
    s.studentTexts = pagesOf(pdfText(students));
    s.keyTexts = pagesOf(pdfText(key));
    return s;
}

// Every scale a construction's or a net's page states is the scale the page
// draws at, measured on the cone's outline or over the whole net to 0.05 %;
// the planes' traces lie at least 4 mm apart.
TEST(WorksheetPdf, EveryStatedScaleIsTheDrawingsOwnAndThePlanesLieApart) {
    const struct {
        const char *seed;
        int variants;
        PaperSize paper;
        const char *language;
    } cases[] = {{"K7Q2", 10, PaperSize::A4, "ja"},
                 {"P3X9", 10, PaperSize::A4, "en"},
                 {"K7Q2", 4, PaperSize::A3, "ja"}};
    constexpr double tolerance = 0.0005;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.seed) + " " + c.language);
        const SheetContents contents{false, false, true, true, c.paper};
        const Sheets s = sheetsOf(c.seed, c.variants, contents, QString::fromLatin1(c.language));
        // A variant's pages: its construction, its net; in the key its
        // answers, its construction.
        ASSERT_EQ(s.studentPages.size(), 2 * s.variants.size());
        ASSERT_EQ(s.keyPages.size(), 2 * s.variants.size());
        ASSERT_GE(s.studentTexts.size(), s.studentPages.size());
        ASSERT_GE(s.keyTexts.size(), s.keyPages.size());
        for (std::size_t i = 0; i < s.variants.size(); ++i) {
            const Variant &v = s.variants[i];
            SCOPED_TRACE(v.code);
            for (const auto &[page, text] :
                 {std::pair{&s.studentPages[2 * i], &s.studentTexts[2 * i]},
                  std::pair{&s.keyPages[2 * i + 1], &s.keyTexts[2 * i + 1]}}) {
                const std::vector<double> scales = statedScales(*text);
                ASSERT_EQ(scales.size(), 1u) << *text;
                const std::vector<double> bases = coneBases(*page);
                ASSERT_EQ(bases.size(), 2u);
                for (const double base : bases)
                    EXPECT_NEAR(base * scales[0] / (2 * v.params.coneRadius), 1, tolerance);
            }
            const std::vector<double> levels = traceLevels(s.studentPages[2 * i]);
            ASSERT_GE(levels.size(), 2u);
            for (std::size_t k = 1; k < levels.size(); ++k)
                EXPECT_GE(levels[k] - levels[k - 1], leastPlaneGap - 1e-6) << k;

            // The net's page states its scale once on each part.
            const std::vector<double> scales = statedScales(s.studentTexts[2 * i + 1]);
            ASSERT_FALSE(scales.empty());
            const Extent drawn = drawnBelow(s.studentPages[2 * i + 1], 33);
            const Extent net = netExtent(buildNet(v.params));
            for (const double n : scales) {
                EXPECT_NEAR((drawn.right - drawn.left) * n / (net.right - net.left), 1, tolerance);
                EXPECT_NEAR((drawn.bottom - drawn.top) * n / (net.bottom - net.top), 1, tolerance);
            }
        }
    }
}

// What the paper says stands on paper: nothing points at the program's
// windows, their colours or their markers, in either language.
TEST(WorksheetPdf, NoWordOfTheScreenOnThePaper) {
    const struct {
        const char *language;
        std::vector<std::string> words;
    } cases[] = {
        {"ja",
         {"小赤", "赤○", "淡紫", "塗りつぶ", "現在", "表示され", "画面", "クリック", "ウィンドウ"}},
        {"en",
         {"red circle", "violet", "highlighted", "shown", "screen", "click", "window", "pale"}},
    };
    const SheetContents contents{true, true, true, true};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        const Sheets s = sheetsOf("K7Q2", 3, contents, QString::fromLatin1(c.language));
        std::string all;
        for (const std::string &page : s.studentTexts)
            all += page;
        for (const std::string &page : s.keyTexts)
            all += page;
        for (const std::string &word : c.words)
            EXPECT_EQ(all.find(word), std::string::npos) << word;
        // The questions' givens as the paper words them.
        for (const Variant &v : s.variants)
            for (const SheetQuestion &q : v.questions) {
                if (!q.paper.condition.empty()) {
                    EXPECT_NE(all.find(q.paper.condition), std::string::npos) << q.paper.condition;
                }
            }
    }
}

} // namespace
