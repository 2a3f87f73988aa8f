#pragma once

#include <QColor>
#include <QWidget>

// A frame: an etched rectangle whose top edge runs through the middle of its
// caption. Controls inside it are placed relative to its top left corner.
class CaptionFrame : public QWidget {
    Q_OBJECT
public:
    // Caption in `colour`; place and size in layout units of the parent.
    CaptionFrame(QWidget *parent, const QString &caption, const QColor &colour, double left,
                 double top, double width, double height);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    QColor captionColour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
    QColor m_colour;
};
