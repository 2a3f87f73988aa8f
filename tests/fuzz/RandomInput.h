#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <random>
#include <vector>

class Program;
class QAction;
class QWidget;
class QWindow;
struct TestPlatform;

// How long random input goes on: a time, a number of steps, or both (0: no
// limit), over all the program's starts.
struct InputBudget {
    double seconds = 30;
    long steps = 0;
    QElapsedTimer clock;
    long stepsTaken = 0;

    bool spent() const {
        return (steps > 0 && stepsTaken >= steps) ||
               (seconds > 0 && clock.elapsed() >= seconds * 1000);
    }
};

// Random input to a started program, one step at each turn of whatever event
// loop runs, the program's own ones (menus, dialogs, drags) among them: mouse
// clicks, double clicks and drags on any control, keys, typing and the wheel,
// the menus' entries and the windows' buttons, windows closed by the window
// manager, moved, resized, minimised and shown full screen, the layout, the
// scale and the language switched, the run's and the knobs' timers ticked,
// the dialogs' answers chosen anew, files dropped on the windows; now and
// then a whole run and the windows its end offers. Input goes where a user's
// could: to an open popup, to a modal dialog while it blocks the other
// windows. The program's quit ends the event loop; so does the budget, spent.
class RandomInput : public QObject {
public:
    RandomInput(Program &program, TestPlatform &test, std::mt19937_64 &random,
                const QString &folder, InputBudget &budget, bool trace);

    // The first step, at the next turn of the event loop.
    void start();

private:
    void step();
    void trace(const char *what, const QWidget *on = nullptr, QPoint at = {}) const;

    void click();
    void drag();
    void key();
    void type();
    void wheel();
    void triggerAction();
    void clickButton();
    void openWindow();
    void closeWindow();
    void placeWindow();
    void tick();
    void chooseView();
    void chooseAnswers();
    // A run from "draw" to its end, or one of the windows a run's end offers.
    void runToAnalysis();
    // A parameter file, a file of another kind, a missing one or a folder
    // dropped on a window.
    void dropFile();

    // The shown windows a user's input reaches: an open popup, else a modal
    // dialog, else every shown window.
    std::vector<QWidget *> reachableWindows() const;
    bool reachable(const QWidget *widget) const;
    QWidget *anyWindow();
    // A point of `window` (its own coordinates), on one of its shown controls
    // mostly.
    QPoint pointIn(QWidget *window);
    // Whether input at `at` of `window` would quit the program: let through
    // seldom, so that most starts live long.
    bool quits(QWidget *window, QPoint at) const;
    bool quitAllowed();
    void press(const QPointer<QWindow> &window, int button, int modifiers, QPoint at);
    void release(const QPointer<QWindow> &window, int button, int modifiers, QPoint at);

    bool chance(double p);
    int below(int n);
    template <class T> T pick(const std::vector<T> &items) {
        return items[below(int(items.size()))];
    }

    Program &m_program;
    TestPlatform &m_test;
    std::mt19937_64 &m_random;
    QString m_folder;
    InputBudget &m_budget;
    bool m_trace;
};
