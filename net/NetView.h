#pragma once

#include "model/net/Net.h"

#include <QImage>
#include <QWidget>

// The net scaled to fit the widget, on white. The picture is painted into an
// image when the net or the size changes; painting the widget only copies it.
class NetView : public QWidget {
    Q_OBJECT
public:
    explicit NetView(QWidget *parent = nullptr);

    void setNet(const Net &net);
    // The picture as last painted, in device pixels.
    const QImage &image() const { return m_image; }
    // Screen pixels per millimetre of the net as drawn.
    double pixelsPerMm() const { return m_pixelsPerMm; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void redraw();

    Net m_net;
    QImage m_image;
    double m_pixelsPerMm = 0;
};
