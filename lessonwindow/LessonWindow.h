#pragma once

#include <QMainWindow>
#include <array>

class Form;
class QLabel;
class QScrollArea;
class QSplitter;

// The program's windows laid into one: the parameter panel on the left, the
// plan/side view, and the front view above the solid view, each part under
// its title and with splitters between them whose arrangement is kept. A
// part larger than its share of the window scrolls; the solid view fills its
// part. F11 toggles full screen.
class LessonWindow : public QMainWindow {
    Q_OBJECT
public:
    LessonWindow(Form &panel, Form &plan, Form &front, Form &solid);
    // The windows laid in are not this window's to delete.
    ~LessonWindow() override;

    // The four windows laid in and this window shown, inside the screen's
    // available area; every other window opens centred over it.
    void takeWindows();
    // The four windows back at their laid-out places, each a window of its
    // own again; this one hidden; the other windows open over the plan and
    // side view.
    void giveWindowsBack();
    bool holdsWindows() const { return m_holding; }

    // The part of the window that shows `form`, title and scroll area.
    QWidget *partOf(const Form &form) const;

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    struct Part {
        Form *form;
        QWidget *frame;
        QLabel *title; // null for the panel
        QScrollArea *scroll;
        QSize windowSize; // the window's size before it was laid in
    };
    Part makePart(Form &form, bool titled, bool fills);
    void retranslate();
    // The size the window would like: every part at its laid-out size.
    QSize wantedSize() const;
    void keepArrangement() const;
    // Resized to `wanted` (without the frame) as far as the screen's
    // available area has room, and centred on it.
    void fitToScreen(const QSize &wanted);

    std::array<Part, 4> m_parts;
    QSplitter *m_columns;
    QSplitter *m_right;
    bool m_holding = false;
};
