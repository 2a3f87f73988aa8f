#pragma once

#include <QColor>
#include <QFrame>
#include <QString>

class QPainter;
#include <QStringList>

// The private drag type of the panel's knobs; its payload is the knob's Tag.
inline const QString knobMimeType = QStringLiteral("application/x-tobrane-knob");

// A picture on white inside a single-line border.
class FramedPicture : public QFrame {
    Q_OBJECT
public:
    explicit FramedPicture(QWidget *parent);

protected:
    // Antialiased, clipped to the frame's inside, in the picture's pixels as
    // laid out (scaled with the display).
    void beginPicture(QPainter &p) const;
};

// The parameter diagram: the scene seen from the side, a yellow cone crossed
// by the cylinder's band, with arrows naming the four parameters.
class ExplanationPicture : public FramedPicture {
    Q_OBJECT
public:
    using FramedPicture::FramedPicture;

    // The arrows' captions in the interface's language: the cone's height,
    // the cylinder's axis height, its radius and the cone's base radius.
    QStringList captions() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The picture shown during a run: a pink cone pierced sideways by a green
// cylinder.
class PiercedConePicture : public FramedPicture {
    Q_OBJECT
public:
    using FramedPicture::FramedPicture;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A slider's knob: a small square picture in a background colour that a
// press drags away (a drag of the private knob type carrying the Tag). The
// colour shows whether the knob is enabled or not.
class KnobPicture : public QWidget {
    Q_OBJECT
public:
    KnobPicture(QWidget *parent, const QString &tag);

    // The knob's Tag, "size0".."size3".
    const QString &tag() const { return m_tag; }
    QColor colour() const { return m_colour; }
    void setColour(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QString m_tag;
    QColor m_colour = Qt::white;
};
