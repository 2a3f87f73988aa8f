#include "construction/ConstructionView.h"

#include "construction/ConstructionPainter.h"
#include "ui/DisplayScale.h"

#include <QPainter>
#include <algorithm>

namespace {

// The program's views draw half a pixel to the model unit.
constexpr double viewScale = 0.5;

} // namespace

ConstructionView::ConstructionView(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

double ConstructionView::pixelsPerUnit() const {
    return viewScale * displayScale();
}

QSize ConstructionView::sizeHint() const {
    return {static_cast<int>(m_sheet.width * pixelsPerUnit()) + 1,
            static_cast<int>(m_sheet.height * pixelsPerUnit()) + 1};
}

void ConstructionView::show(const ConstructionSheet &sheet, std::size_t step) {
    const bool resized = sheet.width != m_sheet.width || sheet.height != m_sheet.height;
    m_sheet = sheet;
    m_step = step;
    if (resized) {
        // Smaller only where the screen has no room for the views' scale.
        setMinimumSize(sizeHint() / 2);
        updateGeometry();
    }
    redraw();
}

void ConstructionView::redraw() {
    const qreal ratio = devicePixelRatioF();
    m_image = QImage(size() * ratio, QImage::Format_RGB32);
    m_image.setDevicePixelRatio(ratio);
    m_image.fill(Qt::white);
    QPainter painter(&m_image);
    // Centred in the widget at the views' scale, or smaller to fit.
    const double s =
        std::min({pixelsPerUnit(), width() / m_sheet.width, height() / m_sheet.height});
    painter.translate((width() - m_sheet.width * s) / 2, (height() - m_sheet.height * s) / 2);
    painter.scale(s, s);
    // An outline one pixel wide at the display scale, as the views draw it.
    paintConstruction(painter, m_sheet, m_step, displayScale() / s);
    painter.end();
    update();
}

void ConstructionView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), m_image);
}

void ConstructionView::resizeEvent(QResizeEvent *) {
    redraw();
}
