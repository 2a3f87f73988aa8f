#include "graph/GraphWindow.h"

#include "graph/GraphMapping.h"
#include "ui/Button.h"
#include "ui/DisplayScale.h"
#include "ui/DrawingSurface.h"
#include "ui/Label.h"
#include "ui/Layout.h"
#include "ui/LineControl.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cmath>

namespace {

// The window and its drawing as laid out, in layout units.
constexpr double windowWidth = 5535;
constexpr double windowHeight = 4155;
constexpr double drawingLeft = 120;
constexpr double drawingTop = 120;
constexpr double drawingWidth = 5295;
constexpr double drawingHeight = 3255;

// The plot, the rectangle between the axes, lies inside the drawing's area
// with these margins for the scale's captions, whatever the drawing's size.
constexpr double plotLeft = 360;
constexpr double plotTop = 240;
constexpr double plotRightMargin = drawingWidth - 4860;
constexpr double plotBottomMargin = drawingHeight - 2940;

// The scale's captions, 255 x 135 layout units: the tops of the angles'
// below the x axis, the lefts of the lengths' left of the y axis.
constexpr double captionWidth = 255;
constexpr double captionHeight = 135;
constexpr double angleCaptionGap = 60;
constexpr double lengthCaptionLeft = 60;

// The legend and the button below the drawing, as laid out: a row of the
// legend for each curve, its line left of its caption.
constexpr double legendLineLeft = 240;
constexpr double legendLineRight = 720;
constexpr double legendLineY = 3540;
constexpr double legendCaptionLeft = 840;
constexpr double legendCaptionTop = 3480;
constexpr double legendRow = 180;
constexpr double closeLeft = 4080;
constexpr double closeTop = 3540;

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

GraphWindow::GraphWindow(const GraphData &graph, QWidget *parent)
    : GraphWindow(graph, nullptr, parent) {}

GraphWindow::GraphWindow(const GraphData &graph, Canvas *tap, QWidget *parent)
    : Form(parent), m_data(graph), m_scale(graphScale(m_data)), m_tap(tap) {
    buildLayout();
    makeDrawing(QSize(0, 0));
}

GraphWindow::~GraphWindow() = default;

QSize GraphWindow::laidOutSize() const {
    return {toPixels(windowWidth), toPixels(windowHeight)};
}

QSize GraphWindow::growthOf(const QSize &windowSize) const {
    // Whole drawing pixels, so that the drawing's border stays inside the
    // window at every display scale.
    const QSize extra = windowSize - laidOutSize();
    const auto drawingPixels = [](int pixels) {
        return std::max(0, static_cast<int>(std::floor(pixels / displayScale())));
    };
    return {drawingPixels(extra.width()), drawingPixels(extra.height())};
}

void GraphWindow::buildLayout() {
    setObjectName(QStringLiteral("GraphWindow"));
    // Its own size, at least as laid out: the graph is drawn at whatever the
    // window gives it.
    moveTo(1350, 720);
    resize(laidOutSize());
    setMinimumSize(laidOutSize());
    const QColor windowText = palette().color(QPalette::WindowText);

    const QColor sampleColours[3] = {layoutGreen, layoutBlue, layoutRed};
    const QFont sampleFont = proportionalFont(8.25, false);
    for (int i = 0; i < 3; ++i) {
        legendLines[i] =
            makeLineControl(this, QStringLiteral("legendLines%1").arg(i), legendLineLeft,
                            legendLineRight, legendLineY + legendRow * i, sampleColours[i], 2);
        legendLabels[i] =
            makeLabel(this, QString(), legendCaptionLeft, legendCaptionTop + legendRow * i, 2175,
                      135, sampleFont, windowText);
        legendLabels[i]->setObjectName(QStringLiteral("legendLabels%1").arg(i));
        legendLabels[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        keepGlyphsWhole(legendLabels[i]);
    }

    closeButton =
        makeButton(this, QStringLiteral("closeButton"), QString(), closeLeft, closeTop, 1095, 435);
    setDefaultButton(closeButton);
    setEscapeButton(closeButton);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    retranslate();
}

void GraphWindow::makeDrawing(QSize growth) {
    DrawingSurface *const old = graphDrawing;
    m_growth = growth;
    const double grownWidth = layoutUnitsPerPixel * growth.width();
    const double grownHeight = layoutUnitsPerPixel * growth.height();
    const double width = drawingWidth + grownWidth, height = drawingHeight + grownHeight;
    graphDrawing = new DrawingSurface(this, width, height);
    graphDrawing->setObjectName(QStringLiteral("graphDrawing"));
    placeControl(graphDrawing, drawingLeft, drawingTop, width, height);
    graphDrawing->setTap(m_tap);
    m_mapping = std::make_unique<GraphMapping>(
        m_scale, toDrawingPixels(plotLeft), toDrawingPixels(plotTop),
        toDrawingPixels(width - plotRightMargin), toDrawingPixels(height - plotBottomMargin));
    const GraphMapping &map = *m_mapping;

    const QColor windowText = palette().color(QPalette::WindowText);
    xCursor = graphDrawing->addLine(windowText, 1, false);
    xCursor->setPoints(map.left(), map.bottom(), map.right(), map.bottom());
    yCursor = graphDrawing->addLine(windowText, 1, false);
    yCursor->setPoints(map.left(), map.top(), map.left(), map.bottom());

    const QFont axisFont = proportionalFont(6.75, false);
    const double labelWidth = toDrawingPixels(captionWidth),
                 labelHeight = toDrawingPixels(captionHeight);
    for (int i = 0; i <= graphSteps; ++i) {
        xScaleLabels[i] = makeLabel(graphDrawing, qtText(graphCaption(m_scale.angle.value(i))), 0,
                                    0, captionWidth, captionHeight, axisFont, windowText);
        xScaleLabels[i]->setObjectName(QStringLiteral("xScaleLabels%1").arg(i));
        xScaleLabels[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Each angle's caption starts at its tick.
        graphDrawing->placeChild(xScaleLabels[i], map.captionX(i),
                                 map.bottom() + toDrawingPixels(angleCaptionGap), labelWidth,
                                 labelHeight);
        yScaleLabels[i] = makeLabel(graphDrawing, qtText(graphCaption(m_scale.length.value(i))), 0,
                                    0, captionWidth, captionHeight, axisFont, windowText);
        yScaleLabels[i]->setObjectName(QStringLiteral("yScaleLabels%1").arg(i));
        yScaleLabels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Each length's caption is centred on its height.
        graphDrawing->placeChild(yScaleLabels[i], toDrawingPixels(lengthCaptionLeft),
                                 map.captionY(i) - labelHeight / 2, labelWidth, labelHeight);
    }

    // Inside the axes' corner ends, clear of the numbers.
    xAxisTitle = makeLabel(graphDrawing, QString(), 2460 + grownWidth, 2790 + grownHeight, 2400,
                           captionHeight, axisFont, windowText);
    xAxisTitle->setObjectName(QStringLiteral("xAxisTitle"));
    xAxisTitle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    yAxisTitle =
        makeLabel(graphDrawing, QString(), 420, 60, 2400, captionHeight, axisFont, windowText);
    yAxisTitle->setObjectName(QStringLiteral("yAxisTitle"));
    yAxisTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    retranslateDrawing();
    placeBelowDrawing();

    if (old) {
        // The tap sees the new drawing begin.
        graphDrawing->clear();
        graphDrawing->show();
        delete old;
    }
    drawGraph();
    if (old)
        emit drawingRemade();
}

void GraphWindow::placeBelowDrawing() {
    const double down = layoutUnitsPerPixel * m_growth.height();
    const double across = layoutUnitsPerPixel * m_growth.width();
    // The legend lines are two pixels thick about their heights, both ends
    // drawn, as makeLineControl lays them.
    for (int i = 0; i < 3; ++i) {
        placeControl(legendLines[i], legendLineLeft,
                     legendLineY + legendRow * i - layoutUnitsPerPixel + down,
                     legendLineRight - legendLineLeft + layoutUnitsPerPixel,
                     2 * layoutUnitsPerPixel);
        placeControl(legendLabels[i], legendCaptionLeft, legendCaptionTop + legendRow * i + down,
                     2175, 135);
        keepGlyphsWhole(legendLabels[i]);
    }
    placeControl(closeButton, closeLeft + across, closeTop + down, 1095, 435);
}

void GraphWindow::resizeEvent(QResizeEvent *event) {
    Form::resizeEvent(event);
    const QSize growth = growthOf(size());
    if (growth != m_growth)
        makeDrawing(growth);
}

void GraphWindow::displayScaleChanged() {
    // The drawing keeps its size in drawing pixels: the window is made again
    // from its laid-out size at the new scale.
    setMinimumSize(laidOutSize());
    const QSize grown(qRound(m_growth.width() * displayScale()),
                      qRound(m_growth.height() * displayScale()));
    resize(laidOutSize() + grown);
    // Placed again for the size it has now.
    moveTo(layoutLeft(), layoutTop());
    for (QLabel *label : legendLabels)
        keepGlyphsWhole(label);
}

void GraphWindow::retranslate() {
    setAccessibleName(tr("解析グラフ"));
    legendLabels[0]->setText(tr("円柱と円錐の間隔"));
    legendLabels[1]->setText(tr("円柱の挿入長"));
    legendLabels[2]->setText(tr("円柱先端面の最上端接触点"));
    // The upright lines of the same colours mark the characteristic angles.
    const QString markers[3] = {
        tr("縦線：間隔が最小になる角度（90度ずらして）"),
        tr("縦線：先端面の全体が円錐に接する角度"),
        tr("縦線：接触点が先端面の最上端に達する角度。横線：先端面の直径"),
    };
    for (int i = 0; i < 3; ++i) {
        legendLines[i]->setAccessibleName(tr("凡例の線：%1").arg(legendLabels[i]->text()));
        legendLabels[i]->setToolTip(markers[i]);
        legendLines[i]->setAccessibleDescription(markers[i]);
    }
    closeButton->setText(tr("close"));
    if (graphDrawing)
        retranslateDrawing();
}

void GraphWindow::retranslateDrawing() {
    graphDrawing->setToolTip(tr("縦軸：項目値、横軸：θ(度)"));
    graphDrawing->setAccessibleName(tr("解析グラフ"));
    graphDrawing->setAccessibleDescription(
        tr("円柱先端面の角度θに対する、円柱と円錐の間隔（緑）、円柱の挿入長（青）、"
           "円柱先端面の最上端接触点（赤）のグラフと、特徴的な角度の縦線、先端面の直径の横線。") +
        graphDrawing->toolTip());
    xAxisTitle->setText(tr("先端面の角度 θ (度)"));
    yAxisTitle->setText(tr("長さ (mm)"));
}

void GraphWindow::drawGraph() {
    const GraphMapping &map = *m_mapping;
    const GraphAxis &angles = m_scale.angle, &lengths = m_scale.length;
    for (int i = 0; i < angles.tickCount(); ++i) {
        const double x = map.x(angles.lowest + i * angles.tickStep);
        graphDrawing->line(x, map.bottom() - 2, x, map.bottom() + 2, paletteBlack);
    }
    for (int i = 0; i < lengths.tickCount(); ++i) {
        const double y = map.y(lengths.lowest + i * lengths.tickStep);
        graphDrawing->line(map.left() - 2, y, map.left() + 2, y, paletteBlack);
    }

    const auto X = [&](double degrees) { return map.x(degrees); };
    const auto Y = [&](double mm) { return map.y(mm); };
    const std::vector<AnalysisRow> &rows = m_data.rows;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const AnalysisRow &from = rows[i - 1], &to = rows[i];
        graphDrawing->line(X(from.angle), Y(from.insertedLength), X(to.angle), Y(to.insertedLength),
                           paletteLightBlue);
        graphDrawing->line(X(from.angle), Y(from.headPoint), X(to.angle), Y(to.headPoint),
                           paletteLightRed);
        if (to.angle <= graphGapShift)
            graphDrawing->line(X(from.angle + graphGapShift), Y(from.gap),
                               X(to.angle + graphGapShift), Y(to.gap), paletteLightGreen);
    }

    const double top = map.top(), bottom = map.bottom();
    graphDrawing->line(X(m_data.gapMarker), top, X(m_data.gapMarker), bottom, paletteLightGreen);
    graphDrawing->line(X(m_data.fullContactMarker), top, X(m_data.fullContactMarker), bottom,
                       paletteLightBlue);
    graphDrawing->line(X(m_data.topContactMarker), top, X(m_data.topContactMarker), bottom,
                       paletteLightRed);
    graphDrawing->line(map.left(), Y(m_data.diameter), map.right(), Y(m_data.diameter),
                       paletteLightRed);
}
