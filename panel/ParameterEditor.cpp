/*
 * Turns Return, Enter, Escape and the loss of focus into a single closing signal; both handlers
 * share m_ended, so the first ending wins.
 */
#include "panel/ParameterEditor.h"

#include <QKeyEvent>

ParameterEditor::ParameterEditor(QWidget *parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void ParameterEditor::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        if (!m_ended) {
            m_ended = true;
            emit entered(text());
        }
        return;
    case Qt::Key_Escape:
        event->accept();
        if (!m_ended) {
            m_ended = true;
            emit escaped();
        }
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

void ParameterEditor::focusOutEvent(QFocusEvent *event) {
    QLineEdit::focusOutEvent(event);
    // After Enter or Escape, hiding the editor can take its focus away; the flag keeps left() from
    // following.
    if (!m_ended) {
        m_ended = true;
        emit left();
    }
}
