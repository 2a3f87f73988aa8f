#pragma once

#include "model/construction/ConstructionSheet.h"

#include <QImage>
#include <QWidget>
#include <cstddef>

// The construction's three views as the program's view windows draw them:
// half a pixel to the model unit, times the display scale (smaller only when
// the window is made smaller than that), on white. The
// picture is painted into an image when the sheet, the step or the size
// changes; painting the widget only copies it.
class ConstructionView : public QWidget {
    Q_OBJECT
public:
    explicit ConstructionView(QWidget *parent = nullptr);

    void show(const ConstructionSheet &sheet, std::size_t step);
    const QImage &image() const { return m_image; }
    // Logical pixels per model unit.
    double pixelsPerUnit() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void redraw();

    ConstructionSheet m_sheet;
    std::size_t m_step = 0;
    QImage m_image;
};
