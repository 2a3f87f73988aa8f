/*
 * Builds the analysis graph window at fixed layout positions and paints its curves once, during
 * construction. buildLayout makes the drawing surface, the axis lines, the captions and the
 * legend. drawGraph then takes its scale back from those axis lines and from the last caption of
 * each axis, so it needs a finished layout. Consecutive table rows become line segments on
 * picGraph, in drawing pixels. The form keeps no reference to the model, so a later change in the
 * results does not reach an open window.
 */
#include "graph/frmGraph.h"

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
// 60 units below the x axis, which buildLayout lays at 2940.
constexpr double xLabelTop = 3000;
// With the label's width of 255 the right-aligned numbers end at 315, 45 units short of the y axis
// at 360.
constexpr double yLabelLeft = 60;

constexpr auto paletteBlack = PaletteColour::Black;
constexpr auto paletteLightBlue = PaletteColour::LightBlue;
constexpr auto paletteLightGreen = PaletteColour::LightGreen;
constexpr auto paletteLightRed = PaletteColour::LightRed;

// A transparent label lower than its face's line grows to the line's height
// about the same centre, so that its glyphs are not cut off at top and bottom.
void keepGlyphsWhole(QLabel *label) {
    // Works in the window's pixels: a label 9 high with a line of 13 moves up by (13 - 9) / 2 = 2
    // and becomes 13 high. An odd difference leaves the spare pixel at the bottom. A label already
    // high enough is left alone, so repeated calls do no harm.
    const QRect place = label->geometry();
    const int line = label->fontMetrics().height();
    if (line <= place.height())
        return;
    const int top = place.top() - (line - place.height()) / 2;
    label->setGeometry(place.left(), top, place.width(), line);
}

} // namespace

frmGraph::frmGraph(const ModelState &model, QWidget *parent) : frmGraph(model, nullptr, parent) {}

frmGraph::frmGraph(const ModelState &model, Canvas *tap, QWidget *parent) : Form(parent) {
    buildLayout();
    // Attached between the two steps: picGraph exists only after buildLayout, and a tap set after
    // drawGraph would miss the primitives painted there. The shorter constructor passes null here.
    picGraph->setTap(tap);
    drawGraph(model);
}

void frmGraph::buildLayout() {
    setObjectName(QStringLiteral("frmGraph"));
    setLayoutGeometry(1350, 720, 5535, 4155);
    const QColor windowText = palette().color(QPalette::WindowText);

    picGraph = new DrawingSurface(this, 5295, 3255);
    picGraph->setObjectName(QStringLiteral("picGraph"));
    placeControl(picGraph, 120, 120, 5295, 3255);

    linX = picGraph->addLine(windowText, 1, false);
    linX->setPoints(toDrawingPixels(360), toDrawingPixels(2940), toDrawingPixels(4860),
                    toDrawingPixels(2940));
    linY = picGraph->addLine(windowText, 1, false);
    linY->setPoints(toDrawingPixels(360), toDrawingPixels(240), toDrawingPixels(360),
                    toDrawingPixels(2940));

    const QFont axisFont = proportionalFont(6.75, false);
    // These captions also set the scale: drawGraph parses the last one of each axis as its maximum
    // and spaces all seven evenly. They must therefore stay plain numbers in equal steps from 0,
    // and a changed maximum needs the captions between changed with it.
    const char *const xCaptions[7] = {"0", "30", "60", "90", "120", "150", "180"};
    const char *const yCaptions[7] = {"0", "50", "100", "150", "200", "250", "300"};
    for (int i = 0; i < 7; ++i) {
        // Position 0, 0 is provisional; drawGraph moves each label to its place once it has the
        // axes' ends.
        lblX[i] = makeLabel(picGraph, QString::fromLatin1(xCaptions[i]), 0, 0, axisLabelWidth,
                            axisLabelHeight, axisFont, windowText);
        lblX[i]->setObjectName(QStringLiteral("lblX%1").arg(i));
        lblX[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        lblY[i] = makeLabel(picGraph, QString::fromLatin1(yCaptions[i]), 0, 0, axisLabelWidth,
                            axisLabelHeight, axisFont, windowText);
        lblY[i]->setObjectName(QStringLiteral("lblY%1").arg(i));
        lblY[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    // Inside the axes' corner ends, clear of the numbers.
    lblAxisX =
        makeLabel(picGraph, QString(), 2460, 2790, 2400, axisLabelHeight, axisFont, windowText);
    lblAxisX->setObjectName(QStringLiteral("lblAxisX"));
    lblAxisX->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblAxisY = makeLabel(picGraph, QString(), 420, 60, 2400, axisLabelHeight, axisFont, windowText);
    lblAxisY->setObjectName(QStringLiteral("lblAxisY"));
    lblAxisY->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // The order gap, insertion length, head point ties three places together: these colours, the
    // captions in retranslate and the palette colours of the curves in drawGraph. Change one and
    // the legend names the wrong curve.
    const QColor sampleColours[3] = {layoutGreen, layoutBlue, layoutRed};
    const QFont sampleFont = proportionalFont(8.25, false);
    for (int i = 0; i < 3; ++i) {
        // Rows lie 180 units apart, lines at 3540, 3720 and 3900. Each caption starts 60 units
        // higher and is 135 high, so its line meets it near mid-height.
        linSample[i] = makeLineControl(this, QStringLiteral("linSample%1").arg(i), 240, 720,
                                       3540 + 180 * i, sampleColours[i], 2);
        lblSample[i] =
            makeLabel(this, QString(), 840, 3480 + 180 * i, 2175, 135, sampleFont, windowText);
        lblSample[i]->setObjectName(QStringLiteral("lblSample%1").arg(i));
        lblSample[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Measures the font and not the text, so it works although the caption is still empty
        // here.
        keepGlyphsWhole(lblSample[i]);
    }

    cmdClose = makeButton(this, QStringLiteral("cmdClose"), QString(), 4080, 3540, 1095, 435);
    setDefaultButton(cmdClose);
    setEscapeButton(cmdClose);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    retranslate();
}

// The line height is measured in pixels and depends on the scale, so the legend captions are
// checked again after a change.
void frmGraph::displayScaleChanged() {
    for (QLabel *label : lblSample)
        keepGlyphsWhole(label);
}

// Needs every control to exist, which is why buildLayout calls it last. The numeric captions are
// left out: they read the same in each language, and drawGraph depends on them.
void frmGraph::retranslate() {
    setAccessibleName(tr("解析グラフ"));
    picGraph->setToolTip(tr("縦軸：項目値、横軸：θ(度)"));
    picGraph->setAccessibleName(tr("解析グラフ"));
    // Appends the tooltip, so the tooltip has to be set first or the description would carry the
    // former language's text.
    picGraph->setAccessibleDescription(
        tr("円柱先端面の角度θに対する、円柱と円錐の間隔（緑）、円柱の挿入長（青）、"
           "円柱先端面の最上端接触点（赤）のグラフと、特徴的な角度の縦線、先端面の直径の横線。") +
        picGraph->toolTip());
    lblAxisX->setText(tr("先端面の角度 θ (度)"));
    lblAxisY->setText(tr("長さ (mm)"));
    lblSample[0]->setText(tr("円柱と円錐の間隔"));
    lblSample[1]->setText(tr("円柱の挿入長"));
    lblSample[2]->setText(tr("円柱先端面の最上端接触点"));
    // Runs after the captions are set, because each line's accessible name quotes the caption
    // beside it.
    for (int i = 0; i < 3; ++i)
        linSample[i]->setAccessibleName(tr("凡例の線：%1").arg(lblSample[i]->text()));
    cmdClose->setText(tr("close"));
}

void frmGraph::drawGraph(const ModelState &model) {
    // The axes as laid out, read back in the drawing scale.
    const double X1 = linX->x1(), X2 = linX->x2(), Y = linX->y1();
    // Relies on linY being laid from top to bottom: y1 is the upper end and y2 the lower. Swapped
    // ends would make V negative and turn the graph upside down.
    const double LX = linY->x1(), T = linY->y1(), B = linY->y2();
    const double W = X2 - X1;
    const double V = B - T;
    // The axis maxima are what the last labels say.
    const double xMax = lblX[6]->text().toDouble();
    const double yMax = lblY[6]->text().toDouble();
    // Drawing pixels per degree, and below per mm. In layout units the plot is 4500 wide and 2700
    // high, so a degree takes 4500 / 180 = 25 units and a mm 2700 / 300 = 9.
    const double cx = W / xMax;
    const double cy = V / yMax;

    // A tick every 10 degrees with both ends included: 180 / 10 = 18 gives 19 ticks. The y axis
    // gets 31 in the same way. Rounding keeps a quotient just under a whole number from losing the
    // last tick.
    const long xTicks = std::lround(xMax / 10);
    for (long i = 0; i <= xTicks; ++i)
        picGraph->line(X1 + 10 * i * cx, Y - 2, X1 + 10 * i * cx, Y + 2, paletteBlack);
    const long yTicks = std::lround(yMax / 10);
    for (long i = 0; i <= yTicks; ++i)
        picGraph->line(LX - 2, B - 10 * i * cy, LX + 2, B - 10 * i * cy, paletteBlack);

    const double labelWidth = toDrawingPixels(axisLabelWidth),
                 labelHeight = toDrawingPixels(axisLabelHeight);
    for (int i = 0; i < 7; ++i) {
        // Caption i starts at its tick: i = 3, "90", stands halfway along the axis. The y captions
        // are instead centred on their heights, hence the half label height taken off.
        picGraph->placeChild(lblX[i], X1 + W / 6 * i, toDrawingPixels(xLabelTop), labelWidth,
                             labelHeight);
        picGraph->placeChild(lblY[i], toDrawingPixels(yLabelLeft), B - V / 6 * i - labelHeight / 2,
                             labelWidth, labelHeight);
    }

    const auto X = [&](double degrees) { return X1 + degrees * cx; };
    // Drawing pixels grow downwards, so values are subtracted from the bottom: 0 falls on B and
    // 300 on T. Larger values are not clamped and land above T.
    const auto Yv = [&](double value) { return B - value * cy; };
    const std::vector<AnalysisRow> &rows = model.results.analysis;
    // Starts at 1 because each segment joins a row to the one before it. With no rows or a single
    // one no curve appears, but the markers below are still drawn. Rows are joined in table order,
    // without sorting.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const AnalysisRow &from = rows[i - 1], &to = rows[i];
        picGraph->line(X(from.angle), Yv(from.insertedLength), X(to.angle), Yv(to.insertedLength),
                       paletteLightBlue);
        picGraph->line(X(from.angle), Yv(from.headPoint), X(to.angle), Yv(to.headPoint),
                       paletteLightRed);
        // The gap at angle a belongs to the face point a quarter turn further
        // on, so it is drawn shifted by 90 degrees over the right half.
        if (to.angle <= 90)
            picGraph->line(X(from.angle + 90), Yv(from.gap), X(to.angle + 90), Yv(to.gap),
                           paletteLightGreen);
    }

    const auto degrees = [&](double radians) { return radians / std::numbers::pi * 180; };
    // Shifted by 90 degrees like the gap curve it belongs to: a half apex angle of pi / 6 is 30
    // degrees and is marked at 120. The other two markers follow unshifted curves and take their
    // angles as they are.
    const double gapMarker = X(degrees(model.results.halfApexAngle) + 90);
    picGraph->line(gapMarker, T, gapMarker, B, paletteLightGreen);
    const double fullMarker = X(degrees(model.results.fullContactAngle));
    picGraph->line(fullMarker, T, fullMarker, B, paletteLightBlue);
    const double topMarker = X(degrees(model.results.topContactAngle));
    picGraph->line(topMarker, T, topMarker, B, paletteLightRed);
    // The face diameter on the mm scale: a radius of 50 gives a level line at 100, to compare with
    // the head point curve of the same colour.
    const double diameter = Yv(2 * model.parameters.cylRadius);
    picGraph->line(X1, diameter, X2, diameter, paletteLightRed);
}
