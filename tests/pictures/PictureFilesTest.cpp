// Pictures of the views as files and on paper: painted again from the
// primitives the views drew, at twice the screen's pixel ratio as PNG, as
// vector lines and text as SVG, on a page of a PDF printer.
#include "pictures/PictureFiles.h"
#include "pictures/PictureSheet.h"
#include "pictures/Pictures.h"
#include "pictures/RenderedPicture.h"
#include "tests/net/PdfPages.h"
#include "tests/pictures/PictureRig.h"
#include "tests/support/FileBytes.h"
#include "tests/support/PdfText.h"

#include <QFile>
#include <QRegularExpression>
#include <QWidget>
#include <cmath>

namespace {

int occurrences(const std::string &text, const std::string &what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// The end points of every <polyline> of an SVG.
std::vector<std::array<double, 4>> polylines(const std::string &svg) {
    static const QRegularExpression pattern(
        QStringLiteral(R"(<polyline[^>]*points="([-\d.]+),([-\d.]+) ([-\d.]+),([-\d.]+) ")"));
    std::vector<std::array<double, 4>> lines;
    auto it = pattern.globalMatch(QString::fromStdString(svg));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        lines.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return lines;
}

int lineCount(const std::vector<Primitive> &drawing) {
    return static_cast<int>(std::count_if(drawing.begin(), drawing.end(), [](const Primitive &p) {
        return p.kind == Primitive::Line;
    }));
}

} // namespace

TEST(PictureFiles, EachViewAsPngAtTwiceTheScreenRatioPaintedFromItsPrimitives) {
    PictureRig rig;
    GraphWindow &graph = rig.openGraph();
    struct Case {
        const char *name;
        DrawingSurface *surface;
        RecordingCanvas *drawing;
        std::vector<QLineF> controls;
    };
    const Case cases[] = {
        {"plan and side view after a run", rig.program.draw.planSideDrawing(), &rig.plan,
         planSideControls(rig.program.draw)},
        {"front view after a run", rig.program.draw2.frontDrawing(), &rig.front,
         segments({}, {rig.program.draw2.headMarker()})},
        {"graph with its legend", graph.graphDrawing, &rig.graph,
         segments({graph.xCursor, graph.yCursor})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        rig.test.dialogs.savePath = rig.file("view.png");
        menuOf(c.surface)->saveImageAction->trigger();
        const QImage image(rig.test.dialogs.savePath);
        ASSERT_FALSE(image.isNull());
        const qreal ratio = 2 * c.surface->devicePixelRatioF();
        EXPECT_EQ(image.width(), qRound(c.surface->innerWidth() * ratio));
        EXPECT_GE(image.height(), qRound(c.surface->innerHeight() * ratio));
        QImage logical = image;
        logical.setDevicePixelRatio(ratio);
        expectDrawnIn(logical, lastDrawing(*c.drawing), c.controls);
    }
    // The legend lies below the graph's drawing: the picture grew to take it.
    const QImage graphImage(rig.test.dialogs.savePath);
    EXPECT_GT(graphImage.height(), qRound(graph.graphDrawing->innerHeight() * 2.0) + 40);
}

TEST(PictureFiles, AllViewsAsSvgKeepTheirLinesAsVectorElements) {
    PictureRig rig;
    rig.test.dialogs.savePath = rig.file("views.svg");
    rig.program.menus.pictureAction->trigger();
    const std::string svg = readBytes(rig.test.dialogs.savePath);
    ASSERT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_EQ(svg.find("<image"), std::string::npos);

    const std::vector<Primitive> plan = lastDrawing(rig.plan);
    const std::vector<Primitive> front = lastDrawing(rig.front);
    // The scene's lines and the six movement lines over the plan and side view.
    const auto lines = polylines(svg);
    EXPECT_EQ(static_cast<int>(lines.size()), lineCount(plan) + lineCount(front) + 6);
    // The cone's base and the cylinder seen end on; the three markers.
    EXPECT_EQ(occurrences(svg, "<circle"), 2 + 3);
    for (const std::vector<Primitive> *drawing : {&plan, &front})
        for (const Primitive &p : *drawing) {
            if (p.kind != Primitive::Line)
                continue;
            const bool found = std::any_of(lines.begin(), lines.end(), [&](const auto &l) {
                return std::abs(l[0] - p.x1) < 1e-3 && std::abs(l[1] - p.y1) < 1e-3 &&
                       std::abs(l[2] - p.x2) < 1e-3 && std::abs(l[3] - p.y2) < 1e-3;
            });
            EXPECT_TRUE(found) << "no polyline for " << p;
        }
    // The names, the title and the parameters as text.
    EXPECT_NE(svg.find(">平面図・側面図</text>"), std::string::npos);
    EXPECT_NE(svg.find("130.0"), std::string::npos);
}

TEST(PictureFiles, PrintWritesOnePageOfVectorsThroughThePdfPrinter) {
    PictureRig rig;
    rig.test.dialogs.printTo = rig.file("front.pdf");
    menuOf(rig.program.draw2.frontDrawing())->printAction->trigger();
    EXPECT_EQ(rig.test.dialogs.printsAsked, 1);
    EXPECT_TRUE(rig.test.boxes.shown.empty());
    const std::string pdf = readBytes(rig.test.dialogs.printTo);
    ASSERT_EQ(pdf.rfind("%PDF-", 0), 0u);
    EXPECT_EQ(net_test::pdfPageCount(pdf), 1);
    EXPECT_EQ(pdf.find("/Subtype /Image"), std::string::npos);
    // Its text reads back as drawn: the name and the parameters.
    const QString text = pdfText(QByteArray::fromStdString(pdf)).simplified();
    ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) read nothing";
    for (const char *drawn : {"正面図", "円錐の底辺(半径) R = 130.0", "円柱の太さ(半径) r = 55.0"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(drawn)))
            << drawn << " in " << text.toStdString();
    EXPECT_EQ(radicalIn(text), 0u);

    // Cancelled: nothing printed, nothing said.
    rig.test.dialogs.printTo.clear();
    menuOf(rig.program.draw.planSideDrawing())->printAction->trigger();
    EXPECT_EQ(rig.test.dialogs.printsAsked, 2);
    EXPECT_TRUE(rig.test.boxes.shown.empty());
}

TEST(PictureFiles, AViewThatRendersAnImageIsAskedForThePixelsThePictureCovers) {
    std::vector<QSize> asked;
    const RenderedPicture solid(
        QStringLiteral("立体図"), [] { return QSizeF(200, 100); },
        [&asked](const QSize &pixels) {
            asked.push_back(pixels);
            QImage image(pixels, QImage::Format_RGB32);
            image.fill(Qt::green);
            return image;
        });
    const QImage png = pictureImage(solid, 2.5);
    EXPECT_EQ(png.size(), QSize(500, 250));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked.back(), QSize(500, 250));
    EXPECT_EQ(png.pixelColor(250, 125), QColor(Qt::green));

    // In a sheet its picture is an image: the SVG embeds it.
    const PictureSheet sheet({&solid}, true, {QStringLiteral("title")});
    EXPECT_FALSE(sheet.paintsVectors());
    const std::string svg = pictureSvg(sheet).toStdString();
    EXPECT_EQ(occurrences(svg, "<image"), 1);
}
