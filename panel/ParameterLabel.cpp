/*
 * Makes a value label work as a slider for keyboard and screen reader without letting it change
 * its parameter itself. Keys, double clicks and screen-reader requests leave as signals, and the
 * resulting value comes back through setParameter(). That call stores value and range, which
 * AccessibleParameter reads from the label, and announces a changed value. The visible text is set
 * separately with setText() and painted here by hand.
 */
#include "panel/ParameterLabel.h"

#include "ui/Layout.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QFocusFrame>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <optional>

namespace {

std::optional<ParameterKey> parameterKey(const QKeyEvent *event) {
    // The keypad flag is masked out, so arrows on the numeric keypad count too; with Shift, Ctrl
    // or Alt held the key is not the parameter's and goes on to the base class.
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

// What a screen reader sees of a value label: a slider named after its
// parameter, whose value reads as the label shows it.
class AccessibleParameter : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleParameter(ParameterLabel *label)
        : QAccessibleWidget(label, QAccessible::Slider) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return label()->text();
        return QAccessibleWidget::text(t);
    }
    // QAccessibleWidget does not know of the second base class, so the value interface has to be
    // handed out here for a screen reader to reach the value and range.
    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return label()->value(); }
    void setCurrentValue(const QVariant &value) override {
        // Only asks: the label keeps its old value until the receiver of the signal calls
        // setParameter().
        emit label()->valueRequested(value.toDouble());
    }
    QVariant maximumValue() const override { return label()->range().max; }
    QVariant minimumValue() const override { return label()->range().min; }
    QVariant minimumStepSize() const override { return 1.0; }

private:
    ParameterLabel *label() const { return static_cast<ParameterLabel *>(widget()); }
};

// Qt offers every class name to the factory; a null result leaves the other classes to their own
// interfaces.
QAccessibleInterface *accessibleParameter(const QString &className, QObject *object) {
    if (className == QStringLiteral("ParameterLabel"))
        return new AccessibleParameter(static_cast<ParameterLabel *>(object));
    return nullptr;
}

} // namespace

ParameterLabel::ParameterLabel(const QString &caption, QWidget *parent)
    : ClickLabel(caption, parent) {
    // The static's initialiser runs once, so the factory is installed with the first label and not
    // again for each further one.
    static const bool accessible = (QAccessible::installFactory(accessibleParameter), true);
    Q_UNUSED(accessible);
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TranslucentBackground);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextColour(this, layoutBlue);
    setSingleBorder(this);
    setFocusPolicy(Qt::StrongFocus);
}

void ParameterLabel::setParameter(double value, const Range &range) {
    // Compared before m_value is overwritten, and announced after both fields are stored, so a
    // reader that asks back gets the new state. A change of the range alone is not announced.
    const bool changed = value != m_value;
    m_value = value;
    m_range = range;
    if (changed) {
        QAccessibleValueChangeEvent event(this, value);
        QAccessible::updateAccessibility(&event);
    }
}

void ParameterLabel::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_F2 && event->modifiers() == Qt::NoModifier) {
        event->accept();
        emit editRequested(false);
        return;
    }
    // Other keys, Enter among them, go on to the window.
    if (const std::optional<ParameterKey> key = parameterKey(event)) {
        event->accept();
        emit keyed(*key);
        return;
    }
    ClickLabel::keyPressEvent(event);
}

void ParameterLabel::mouseDoubleClickEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton) {
        event->accept();
        emit editRequested(true);
        return;
    }
    ClickLabel::mouseDoubleClickEvent(event);
}

void ParameterLabel::focusInEvent(QFocusEvent *event) {
    // Created at the first focus rather than in the constructor, because the object name it
    // borrows is set after construction.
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
    // Shortening a centred rectangle by n pixels raises its text by n / 2, hence the factor 2.
    // With an inner height of 11, capitals of 7, a line height of 17 and an ascent of 14, the
    // baseline would fall at 11 but belongs at 9, so the lift is 4.
    const int lift = std::max(0, qRound(2 * (centredBaseline - wantedBaseline)));
    QPainter p(this);
    p.setPen(palette().color(foregroundRole()));
    p.drawText(inner.adjusted(0, 0, -2, -lift), Qt::AlignRight | Qt::AlignVCenter, text());
}
