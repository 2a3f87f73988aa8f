#include "graph/GraphWindow.h"

#include "ui/Button.h"
#include "ui/DrawingSurface.h"
#include "ui/Label.h"
#include "ui/Layout.h"
#include "ui/LineControl.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The axis labels, 255 x 135 layout units; their tops (x axis) and lefts
// (y axis) as laid out.
constexpr double axisLabelWidth = 255;
constexpr double axisLabelHeight = 135;
constexpr double xLabelTop = 3000;
constexpr double yLabelLeft = 60;

constexpr auto paletteBlack = PaletteColour::Black;
constexpr auto paletteLightBlue = PaletteColour::LightBlue;
constexpr auto paletteLightGreen = PaletteColour::LightGreen;
constexpr auto paletteLightRed = PaletteColour::LightRed;

// A transparent label lower than its face's line grows to the line's height
// about the same centre, so that its glyphs are not cut off at top and bottom.
void keepGlyphsWhole(QLabel *label) {
    const QRect place = label->geometry();
    const int line = label->fontMetrics().height();
    if (line <= place.height())
        return;
    const int top = place.top() - (line - place.height()) / 2;
    label->setGeometry(place.left(), top, place.width(), line);
}

} // namespace

GraphWindow::GraphWindow(const ModelState &model, QWidget *parent)
    : GraphWindow(model, nullptr, parent) {}

GraphWindow::GraphWindow(const ModelState &model, Canvas *tap, QWidget *parent) : Form(parent) {
    buildLayout();
    graphDrawing->setTap(tap);
    drawGraph(model);
}

void GraphWindow::buildLayout() {
    setObjectName(QStringLiteral("GraphWindow"));
    setLayoutGeometry(1350, 720, 5535, 4155);
    const QColor windowText = palette().color(QPalette::WindowText);

    graphDrawing = new DrawingSurface(this, 5295, 3255);
    graphDrawing->setObjectName(QStringLiteral("graphDrawing"));
    placeControl(graphDrawing, 120, 120, 5295, 3255);

    xCursor = graphDrawing->addLine(windowText, 1, false);
    xCursor->setPoints(toDrawingPixels(360), toDrawingPixels(2940), toDrawingPixels(4860),
                       toDrawingPixels(2940));
    yCursor = graphDrawing->addLine(windowText, 1, false);
    yCursor->setPoints(toDrawingPixels(360), toDrawingPixels(240), toDrawingPixels(360),
                       toDrawingPixels(2940));

    const QFont axisFont = proportionalFont(6.75, false);
    const char *const xCaptions[7] = {"0", "30", "60", "90", "120", "150", "180"};
    const char *const yCaptions[7] = {"0", "50", "100", "150", "200", "250", "300"};
    for (int i = 0; i < 7; ++i) {
        xScaleLabels[i] = makeLabel(graphDrawing, QString::fromLatin1(xCaptions[i]), 0, 0,
                                    axisLabelWidth, axisLabelHeight, axisFont, windowText);
        xScaleLabels[i]->setObjectName(QStringLiteral("xScaleLabels%1").arg(i));
        xScaleLabels[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        yScaleLabels[i] = makeLabel(graphDrawing, QString::fromLatin1(yCaptions[i]), 0, 0,
                                    axisLabelWidth, axisLabelHeight, axisFont, windowText);
        yScaleLabels[i]->setObjectName(QStringLiteral("yScaleLabels%1").arg(i));
        yScaleLabels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    // Inside the axes' corner ends, clear of the numbers.
    xAxisTitle =
        makeLabel(graphDrawing, QString(), 2460, 2790, 2400, axisLabelHeight, axisFont, windowText);
    xAxisTitle->setObjectName(QStringLiteral("xAxisTitle"));
    xAxisTitle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    yAxisTitle =
        makeLabel(graphDrawing, QString(), 420, 60, 2400, axisLabelHeight, axisFont, windowText);
    yAxisTitle->setObjectName(QStringLiteral("yAxisTitle"));
    yAxisTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    const QColor sampleColours[3] = {layoutGreen, layoutBlue, layoutRed};
    const QFont sampleFont = proportionalFont(8.25, false);
    for (int i = 0; i < 3; ++i) {
        legendLines[i] = makeLineControl(this, QStringLiteral("legendLines%1").arg(i), 240, 720,
                                         3540 + 180 * i, sampleColours[i], 2);
        legendLabels[i] =
            makeLabel(this, QString(), 840, 3480 + 180 * i, 2175, 135, sampleFont, windowText);
        legendLabels[i]->setObjectName(QStringLiteral("legendLabels%1").arg(i));
        legendLabels[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        keepGlyphsWhole(legendLabels[i]);
    }

    closeButton = makeButton(this, QStringLiteral("closeButton"), QString(), 4080, 3540, 1095, 435);
    setDefaultButton(closeButton);
    setEscapeButton(closeButton);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    retranslate();
}

void GraphWindow::displayScaleChanged() {
    for (QLabel *label : legendLabels)
        keepGlyphsWhole(label);
}

void GraphWindow::retranslate() {
    setAccessibleName(tr("解析グラフ"));
    graphDrawing->setToolTip(tr("縦軸：項目値、横軸：θ(度)"));
    graphDrawing->setAccessibleName(tr("解析グラフ"));
    graphDrawing->setAccessibleDescription(
        tr("円柱先端面の角度θに対する、円柱と円錐の間隔（緑）、円柱の挿入長（青）、"
           "円柱先端面の最上端接触点（赤）のグラフと、特徴的な角度の縦線、先端面の直径の横線。") +
        graphDrawing->toolTip());
    xAxisTitle->setText(tr("先端面の角度 θ (度)"));
    yAxisTitle->setText(tr("長さ (mm)"));
    legendLabels[0]->setText(tr("円柱と円錐の間隔"));
    legendLabels[1]->setText(tr("円柱の挿入長"));
    legendLabels[2]->setText(tr("円柱先端面の最上端接触点"));
    for (int i = 0; i < 3; ++i)
        legendLines[i]->setAccessibleName(tr("凡例の線：%1").arg(legendLabels[i]->text()));
    closeButton->setText(tr("close"));
}

void GraphWindow::drawGraph(const ModelState &model) {
    // The axes as laid out, read back in the drawing scale.
    const double X1 = xCursor->x1(), X2 = xCursor->x2(), Y = xCursor->y1();
    const double LX = yCursor->x1(), T = yCursor->y1(), B = yCursor->y2();
    const double W = X2 - X1;
    const double V = B - T;
    // The axis maxima are what the last labels say.
    const double xMax = xScaleLabels[6]->text().toDouble();
    const double yMax = yScaleLabels[6]->text().toDouble();
    const double cx = W / xMax;
    const double cy = V / yMax;

    const long xTicks = std::lround(xMax / 10);
    for (long i = 0; i <= xTicks; ++i)
        graphDrawing->line(X1 + 10 * i * cx, Y - 2, X1 + 10 * i * cx, Y + 2, paletteBlack);
    const long yTicks = std::lround(yMax / 10);
    for (long i = 0; i <= yTicks; ++i)
        graphDrawing->line(LX - 2, B - 10 * i * cy, LX + 2, B - 10 * i * cy, paletteBlack);

    const double labelWidth = toDrawingPixels(axisLabelWidth),
                 labelHeight = toDrawingPixels(axisLabelHeight);
    for (int i = 0; i < 7; ++i) {
        graphDrawing->placeChild(xScaleLabels[i], X1 + W / 6 * i, toDrawingPixels(xLabelTop),
                                 labelWidth, labelHeight);
        graphDrawing->placeChild(yScaleLabels[i], toDrawingPixels(yLabelLeft),
                                 B - V / 6 * i - labelHeight / 2, labelWidth, labelHeight);
    }

    const auto X = [&](double degrees) { return X1 + degrees * cx; };
    const auto Yv = [&](double value) { return B - value * cy; };
    const std::vector<AnalysisRow> &rows = model.results.analysis;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const AnalysisRow &from = rows[i - 1], &to = rows[i];
        graphDrawing->line(X(from.angle), Yv(from.insertedLength), X(to.angle),
                           Yv(to.insertedLength), paletteLightBlue);
        graphDrawing->line(X(from.angle), Yv(from.headPoint), X(to.angle), Yv(to.headPoint),
                           paletteLightRed);
        // The gap at angle a belongs to the face point a quarter turn further
        // on, so it is drawn shifted by 90 degrees over the right half.
        if (to.angle <= 90)
            graphDrawing->line(X(from.angle + 90), Yv(from.gap), X(to.angle + 90), Yv(to.gap),
                               paletteLightGreen);
    }

    const auto degrees = [&](double radians) { return radians / std::numbers::pi * 180; };
    const double gapMarker = X(degrees(model.results.halfApexAngle) + 90);
    graphDrawing->line(gapMarker, T, gapMarker, B, paletteLightGreen);
    const double fullMarker = X(degrees(model.results.fullContactAngle));
    graphDrawing->line(fullMarker, T, fullMarker, B, paletteLightBlue);
    const double topMarker = X(degrees(model.results.topContactAngle));
    graphDrawing->line(topMarker, T, topMarker, B, paletteLightRed);
    const double diameter = Yv(2 * model.parameters.cylRadius);
    graphDrawing->line(X1, diameter, X2, diameter, paletteLightRed);
}
