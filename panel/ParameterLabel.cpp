#include "panel/ParameterLabel.h"

#include "ui/Layout.h"

#include <QFocusFrame>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <optional>

namespace {

std::optional<ParameterKey> parameterKey(const QKeyEvent *event) {
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return std::nullopt;
    switch (event->key()) {
    case Qt::Key_Up:
        return ParameterKey::Up;
    case Qt::Key_Right:
        return ParameterKey::Right;
    case Qt::Key_Down:
        return ParameterKey::Down;
    case Qt::Key_Left:
        return ParameterKey::Left;
    case Qt::Key_PageUp:
        return ParameterKey::PageUp;
    case Qt::Key_PageDown:
        return ParameterKey::PageDown;
    case Qt::Key_Home:
        return ParameterKey::Home;
    case Qt::Key_End:
        return ParameterKey::End;
    default:
        return std::nullopt;
    }
}

} // namespace

ParameterLabel::ParameterLabel(const QString &caption, QWidget *parent)
    : ClickLabel(caption, parent) {
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TranslucentBackground);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextColour(this, layoutBlue);
    setSingleBorder(this);
    setFocusPolicy(Qt::StrongFocus);
}

void ParameterLabel::setParameter(double value, const Range &range) {
    m_value = value;
    m_range = range;
}

void ParameterLabel::keyPressEvent(QKeyEvent *event) {
    // Other keys, Enter among them, go on to the window.
    if (const std::optional<ParameterKey> key = parameterKey(event)) {
        event->accept();
        emit keyed(*key);
        return;
    }
    ClickLabel::keyPressEvent(event);
}

void ParameterLabel::focusInEvent(QFocusEvent *event) {
    if (!m_focusFrame) {
        m_focusFrame = new QFocusFrame(parentWidget());
        m_focusFrame->setObjectName(objectName() + QStringLiteral("Focus"));
    }
    m_focusFrame->setWidget(this);
    ClickLabel::focusInEvent(event);
}

void ParameterLabel::focusOutEvent(QFocusEvent *event) {
    if (m_focusFrame)
        m_focusFrame->setWidget(nullptr);
    ClickLabel::focusOutEvent(event);
}

void ParameterLabel::paintEvent(QPaintEvent *event) {
    // The Japanese face's line is taller than the 13-pixel label, so the text
    // is lifted until the figures sit centred inside the border.
    QFrame::paintEvent(event);
    const QFontMetricsF metrics(font());
    const QRect inner = contentsRect();
    const double wantedBaseline = (inner.height() + metrics.capHeight()) / 2;
    const double centredBaseline = (inner.height() - metrics.height()) / 2 + metrics.ascent();
    const int lift = std::max(0, qRound(2 * (centredBaseline - wantedBaseline)));
    QPainter p(this);
    p.setPen(palette().color(foregroundRole()));
    p.drawText(inner.adjusted(0, 0, -2, -lift), Qt::AlignRight | Qt::AlignVCenter, text());
}
