#pragma once

#include <QMainWindow>
#include <array>

class Form;
class QLabel;
class QScrollArea;
class QSplitter;

// The program's windows laid into one: the parameter panel on the left, the
// plan/side view, and the front view above the solid view (or, where only
// that keeps the panel whole, the plan/side view above the front view and the
// solid view on the right), each part under
// its title and with splitters between them whose arrangement is kept. The
// window takes the screen's available area; the views' drawings grow with
// their parts, the solid view fills its part, and a part whose least size is
// larger than its share of the window scrolls. F11 toggles full screen.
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

    // The parts sized as kept for the scale and the screen in force, else
    // so that the panel and the drawings each get a useful share
    // (arrangeLesson).
    void arrangeParts();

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
    // The three splitters, each with the name its arrangement is kept under
    // and the screen's side along it.
    struct Splitter {
        QSplitter *splitter;
        const char *name;
        int extent;
    };
    std::array<Splitter, 3> splitters() const;
    // The parts sized as kept for the scale and the screen in force; false,
    // and nothing changed, where nothing is kept or what is kept does not
    // fit the splitters (a damaged arrangement is dropped).
    bool restoreArrangement();
    // The splitters' sizes kept for the scale and the screen in force.
    void keepArrangement() const;
    // The plan/side view in the middle column with the front view under it,
    // or the front view above the solid view in the right-hand column.
    void placeFront(bool underPlan);
    // The name the splitter's arrangement is kept under: one for each
    // display scale and screen size.
    QString arrangementName(const char *splitter) const;
    // The window over the screen's available area.
    void fitToScreen();

    std::array<Part, 4> m_parts;
    QSplitter *m_columns;
    QSplitter *m_middle;
    QSplitter *m_right;
    bool m_holding = false;
};
