/*
 * Paints a net once into a white image, scaled evenly and centred, and answers paint events from
 * that image. Both setNet and resizeEvent end in redraw, which renews the image and the scale
 * together.
 */
#include "net/NetView.h"

#include "net/NetPainter.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace {
constexpr int border = 8; // pixels of white round the net
}

NetView::NetView(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void NetView::setNet(const Net &net) {
    m_net = net;
    redraw();
}

void NetView::redraw() {
    const qreal ratio = devicePixelRatioF();
    m_image = QImage(size() * ratio, QImage::Format_RGB32);
    m_image.setDevicePixelRatio(ratio);
    m_image.fill(Qt::white);
    m_pixelsPerMm = 0;
    if (m_net.width > 0 && m_net.height > 0 && width() > 2 * border && height() > 2 * border) {
        // The tighter side sets the scale: a net of 400 x 200 mm in a widget of 816 x 616 gives
        // min(2, 3) = 2, and (8, 108) as the offset that centres it.
        m_pixelsPerMm =
            std::min((width() - 2 * border) / m_net.width, (height() - 2 * border) / m_net.height);
        QPainter painter(&m_image);
        painter.translate((width() - m_net.width * m_pixelsPerMm) / 2,
                          (height() - m_net.height * m_pixelsPerMm) / 2);
        painter.scale(m_pixelsPerMm, m_pixelsPerMm);
        paintNet(painter, m_net);
    }
    update();
}

void NetView::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    // The target is in widget units, the source in the image's own pixels, hence the ratio.
    painter.drawImage(event->rect(), m_image,
                      QRectF(event->rect().topLeft() * m_image.devicePixelRatio(),
                             event->rect().size() * m_image.devicePixelRatio()));
}

void NetView::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    redraw();
}
