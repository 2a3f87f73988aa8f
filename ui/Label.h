#pragma once

#include "ui/LaidOutGeometry.h"

#include <QLabel>
#include <QString>
#include <string>

// A text of the core (UTF-8) as the windows show it.
inline QString qtText(const std::string &text) {
    return QString::fromStdString(text);
}

// A label that reports clicks; each click of a double click counts as one.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

// A label as the layouts have them: caption, place in layout units, font and
// text colour; transparent background, plain text.
ClickLabel *makeLabel(QWidget *parent, const QString &caption, double left, double top,
                      double width, double height, const QFont &font, const QColor &colour);

// The same for a layout to place: a fixed size in layout units.
ClickLabel *makeLabel(QWidget *parent, const QString &caption, LaidOutSize size, const QFont &font,
                      const QColor &colour);

// Give a label a single-line border.
void setSingleBorder(QLabel *label);
