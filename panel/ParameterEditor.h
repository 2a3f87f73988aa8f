#pragma once

#include <QLineEdit>

// The small editor that opens in place of a value label for typing an exact
// value. Enter hands the text on (and goes no further: the window's default
// button stays for Enter outside the editor); Escape, or the focus leaving
// it, gives up. Each ends the editor once.
class ParameterEditor : public QLineEdit {
    Q_OBJECT
public:
    explicit ParameterEditor(QWidget *parent);

signals:
    void entered(const QString &text);
    void escaped();
    // The focus went elsewhere, where it stays.
    void left();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool m_ended = false;
};
