/*
 * Feeds random input to a running program, one act per turn of the event loop. Each step queues
 * the next before it acts, then picks an act by weight; the acts send events to windows, trigger
 * actions, press buttons, advance the manual timers or set the answers of the scripted dialogs.
 * The draws come from the generator handed in, so an added, removed or reordered draw changes what
 * a seed gives. A popup or a modal dialog narrows what can be reached, as it does for a user. An
 * event may destroy its window, so handles used over several events are held in QPointers.
 */
#include "tests/fuzz/RandomInput.h"

#include "app/Program.h"
#include "tests/support/TestPlatform.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSpontaneKeyEvent>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <cstdio>

// One event each, as the window system delivers it (QtTest's entry points).
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow *window, const QPointF &local, const QPointF &global,
                                      Qt::MouseButtons state, Qt::MouseButton button,
                                      QEvent::Type type, Qt::KeyboardModifiers mods, int timestamp);
// Declared by hand, as QtGui exports these two without a public header. The types must match the
// library's exactly: C++ puts them into the symbol name, so a difference shows only when linking.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow *w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString &text, bool autorep, ushort count);

namespace {

// The keys a user of this program presses: the arrows and their kin that step
// and change values, Tab, Enter, Escape, the Menu key, F11, the solid view's
// C and K, digits and letters for typed values and mnemonics.
const Qt::Key keys[] = {
    Qt::Key_Left,     Qt::Key_Right, Qt::Key_Up,     Qt::Key_Down,      Qt::Key_PageUp,
    Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End,    Qt::Key_Tab,       Qt::Key_Backtab,
    Qt::Key_Return,   Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space,     Qt::Key_Menu,
    Qt::Key_F11,      Qt::Key_F1,    Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_C,
    Qt::Key_K,        Qt::Key_0,     Qt::Key_1,      Qt::Key_5,         Qt::Key_9,
    Qt::Key_Period,   Qt::Key_Minus, Qt::Key_A,      Qt::Key_F,         Qt::Key_V,
    Qt::Key_H,        Qt::Key_O,     Qt::Key_S,      Qt::Key_P,         Qt::Key_W,
    Qt::Key_Q,        Qt::Key_N,     Qt::Key_L,      Qt::Key_X,         Qt::Key_Z,
};

// What typing puts into a text field: numbers, signs, letters and the
// program's own Japanese; never a character that leads a path out of the
// fuzzing folder.
const QString typedCharacters = QStringLiteral("0123456789.,-+e abcxyzRHhr_円錐柱");

// Callers pass 0 to 3 and so get one of the four combinations; any other number means no modifier.
Qt::KeyboardModifiers modifiers(int n) {
    switch (n) {
    case 0:
        return Qt::ControlModifier;
    case 1:
        return Qt::ShiftModifier;
    case 2:
        return Qt::AltModifier;
    case 3:
        return Qt::ControlModifier | Qt::ShiftModifier;
    default:
        return Qt::NoModifier;
    }
}

// Gives a widget's class, its object name if it has one, and for a child the class of its window,
// such as "QPushButton okButton in ExportWindow"; a null widget gives "-".
QString describe(const QWidget *widget) {
    if (!widget)
        return QStringLiteral("-");
    QString name = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        name += QLatin1Char(' ') + widget->objectName();
    if (!widget->isWindow())
        name += QStringLiteral(" in ") +
                QString::fromLatin1(widget->window()->metaObject()->className());
    return name;
}

// Tool tips count as top-level widgets in Qt, so the lists of windows have to leave them out.
bool isToolTip(const QWidget *w) {
    return w->windowType() == Qt::ToolTip;
}

} // namespace

// Sends nothing yet; the first step is queued by start().
RandomInput::RandomInput(Program &program, TestPlatform &test, std::mt19937_64 &random,
                         const QString &folder, InputBudget &budget, bool trace)
    : m_program(program), m_test(test), m_random(random), m_folder(folder), m_budget(budget),
      m_trace(trace) {}

// The step runs once the event loop does, so this may be called before exec(). With this object as
// the timer's context, a step still waiting when the object goes is dropped.
void RandomInput::start() {
    QTimer::singleShot(0, this, [this] { step(); });
}

// May run inside itself: an act that opens a modal loop returns only when that loop ends, and the
// steps queued meanwhile run within it. Nothing here may count on the state from before the act.
void RandomInput::step() {
    if (m_budget.spent()) {
        // Out of every event loop, the program's own ones too.
        QCoreApplication::exit(0);
        // Returning without queuing another step is what ends the chain.
        return;
    }
    // The next step first: it comes inside whatever event loop this one opens.
    QTimer::singleShot(0, this, [this] { step(); });
    // Counted before the act, so a step that finds nothing to do still uses up budget, and a trace
    // line carries the number of its own step.
    ++m_budget.stepsTaken;
    // A new value for each step, drawn whether or not the program asks for one. The upper bound
    // below 1 keeps a rounded float from reaching 1.
    m_test.random.fallback = std::uniform_real_distribution<float>(0, 0.999f)(m_random);
    struct Kind {
        int weight;
        void (RandomInput::*act)();
    };
    // The weights add up to 114, so a click comes in about 30 of 114 steps. A new act needs only
    // its line here, but it changes what each seed gives.
    static const Kind kinds[] = {
        {30, &RandomInput::click},        {8, &RandomInput::drag},
        {18, &RandomInput::key},          {4, &RandomInput::type},
        {5, &RandomInput::wheel},         {8, &RandomInput::triggerAction},
        {10, &RandomInput::clickButton},  {4, &RandomInput::openWindow},
        {4, &RandomInput::closeWindow},   {3, &RandomInput::placeWindow},
        {10, &RandomInput::tick},         {2, &RandomInput::chooseView},
        {4, &RandomInput::chooseAnswers}, {3, &RandomInput::runToAnalysis},
        {1, &RandomInput::dropFile},
    };
    int total = 0;
    for (const Kind &k : kinds)
        total += k.weight;
    // Walks the table, taking off the weights it passes. With n = 40: 40 - 30 leaves 10, 10 - 8
    // leaves 2, and 2 is below 18, so the act is a key.
    int n = below(total);
    for (const Kind &k : kinds) {
        if (n < k.weight) {
            (this->*k.act)();
            return;
        }
        n -= k.weight;
    }
}

// Called before the act is carried out, so the last line names the input that led to a crash.
void RandomInput::trace(const char *what, const QWidget *on, QPoint at) const {
    if (!m_trace)
        return;
    std::fprintf(stderr, "%ld %s %s (%d, %d)\n", m_budget.stepsTaken, what,
                 describe(on).toUtf8().constData(), at.x(), at.y());
    // Written out at once, as a crash would lose whatever was still buffered.
    std::fflush(stderr);
}

// Draws one number on each call, whatever p is.
bool RandomInput::chance(double p) {
    return std::uniform_real_distribution<double>(0, 1)(m_random) < p;
}

// A number from 0 to n - 1. For n of 1 or less it gives 0 and draws nothing, so a caller that uses
// it as an index must first see that there is something to index.
int RandomInput::below(int n) {
    return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(m_random);
}

// A popup takes all input before a modal dialog does, and a modal dialog before the other windows,
// so either one is returned alone. Otherwise it is the visible top-level widgets that have a
// native window to send events to; the result can be empty.
std::vector<QWidget *> RandomInput::reachableWindows() const {
    if (QWidget *popup = QApplication::activePopupWidget())
        return {popup};
    if (QWidget *modal = QApplication::activeModalWidget())
        return {modal};
    std::vector<QWidget *> shown;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && !isToolTip(w) && w->windowHandle())
            shown.push_back(w);
    return shown;
}

// Visible is not enough: the widget's window must also be one that input gets to now, so a button
// behind a modal dialog does not count. A null widget gives false.
bool RandomInput::reachable(const QWidget *widget) const {
    const std::vector<QWidget *> windows = reachableWindows();
    return widget && widget->isVisible() &&
           std::find(windows.begin(), windows.end(), widget->window()) != windows.end();
}

// Null when no window can be reached; the callers then let the step pass.
QWidget *RandomInput::anyWindow() {
    const std::vector<QWidget *> windows = reachableWindows();
    return windows.empty() ? nullptr : pick(windows);
}

// Aims at a visible control four times out of five, since a point drawn over the whole window
// would seldom hit a small one. The result is in the window's coordinates: (10, 5) inside a
// control placed at (100, 50) becomes (110, 55).
QPoint RandomInput::pointIn(QWidget *window) {
    std::vector<QWidget *> controls;
    // The search goes through all levels. Child dialogs are found too but are windows of their
    // own, so a point in them would not belong to this one.
    for (QWidget *w : window->findChildren<QWidget *>())
        if (w->isVisible() && !w->isWindow() && w->width() > 0 && w->height() > 0)
            controls.push_back(w);
    QWidget *on = controls.empty() || chance(0.2) ? window : pick(controls);
    const QPoint inside(below(std::max(1, on->width())), below(std::max(1, on->height())));
    return on == window ? inside : on->mapTo(window, inside);
}

// Lets through one in a hundred of the inputs that would quit. Without the limit most of the
// budget would go into starting the program again.
bool RandomInput::quitAllowed() {
    return chance(0.01);
}

// Tells whether a click at this point would quit, by the quit button or the quit entry of a menu.
bool RandomInput::quits(QWidget *window, QPoint at) const {
    QWidget *on = window->childAt(at);
    // Climbs through the parents, so a point on something inside the quit button counts as the
    // button.
    for (QWidget *w = on; w; w = w->parentWidget())
        if (w == m_program.config.quitButton)
            return true;
    if (auto *menu = qobject_cast<QMenu *>(window))
        return menu->actionAt(at) == m_program.menus.quitAction;
    return false;
}

// The point is in the window's coordinates. Does nothing once the window is gone, so a caller need
// not check between a press and what follows.
void RandomInput::press(const QPointer<QWindow> &window, int button, int modifiers, QPoint at) {
    if (!window)
        return;
    // Kept between calls and raised by 10 each time. Presses come at 10, 20, 30 and releases at
    // 11, 21, 31, so the two presses of a double click lie close enough together to be taken as
    // one.
    static int timestamp = 0;
    const auto b = static_cast<Qt::MouseButton>(button);
    qt_handleMouseEvent(window, at, window->mapToGlobal(at), b, b, QEvent::MouseButtonPress,
                        Qt::KeyboardModifiers(modifiers), timestamp += 10);
}

// The counterpart of press(). The button is named as the cause, but the state has none held any
// more.
void RandomInput::release(const QPointer<QWindow> &window, int button, int modifiers, QPoint at) {
    if (!window)
        return;
    static int timestamp = 1;
    qt_handleMouseEvent(window, at, window->mapToGlobal(at), Qt::NoButton,
                        static_cast<Qt::MouseButton>(button), QEvent::MouseButtonRelease,
                        Qt::KeyboardModifiers(modifiers), timestamp += 10);
}

void RandomInput::click() {
    QWidget *window = anyWindow();
    if (!window)
        return;
    const QPoint at = pointIn(window);
    // Asked before the press, as nothing can hold the program back once the event is delivered.
    if (quits(window, at) && !quitAllowed())
        return;
    // Of ten clicks about six are left, three right and one middle; the right ones open the
    // context menus.
    const int n = below(10);
    const Qt::MouseButton button = n < 6   ? Qt::LeftButton
                                   : n < 9 ? Qt::RightButton
                                           : Qt::MiddleButton;
    const int mods = chance(0.9) ? 0 : int(modifiers(below(4)));
    const bool twice = chance(0.1);
    trace(twice                       ? "double click"
          : button == Qt::RightButton ? "right click"
                                      : "click",
          window->childAt(at) ? window->childAt(at) : window, at);
    // Taken before the first event. If the first click closes the window, the handle becomes null
    // and the remaining events do nothing.
    const QPointer<QWindow> handle = window->windowHandle();
    for (int i = 0; i < (twice ? 2 : 1); ++i) {
        press(handle, button, mods, at);
        release(handle, button, mods, at);
    }
}

void RandomInput::drag() {
    QWidget *window = anyWindow();
    if (!window)
        return;
    const QPoint from = pointIn(window);
    // Half of the drags end at another spot in the window, the others up to 200 pixels away in
    // each direction, which may lie outside the window.
    const QPoint to =
        chance(0.5) ? pointIn(window) : from + QPoint(below(401) - 200, below(401) - 200);
    trace("drag", window->childAt(from) ? window->childAt(from) : window, from);
    const QPointer<QWindow> handle = window->windowHandle();
    press(handle, Qt::LeftButton, 0, from);
    static int timestamp = 5;
    const int moves = 1 + below(6);
    // Splits the way into equal parts, the last ending exactly on the target: from (0, 0) to (90,
    // 30) in three moves gives (30, 10), (60, 20) and (90, 30). Stops early if a move destroys the
    // window.
    for (int i = 1; i <= moves && handle; ++i) {
        const QPoint at = from + (to - from) * i / moves;
        qt_handleMouseEvent(handle, at, handle->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            QEvent::MouseMove, Qt::NoModifier, timestamp += 10);
    }
    if (!quits(window, to) || quitAllowed())
        release(handle, Qt::LeftButton, 0, to);
    else
        release(handle, Qt::LeftButton, 0, from);
}

void RandomInput::key() {
    QWindow *focus = QGuiApplication::focusWindow();
    QWidget *window = anyWindow();
    if (!window)
        return;
    // The focus window unless a popup or a modal dialog takes the keys.
    const QPointer<QWindow> handle =
        focus && (focus == window->windowHandle() || reachableWindows().size() > 1)
            ? focus
            : window->windowHandle();
    const Qt::Key k = keys[below(int(std::size(keys)))];
    const Qt::KeyboardModifiers mods = chance(0.75) ? Qt::NoModifier : modifiers(below(4));
    // Ctrl+Q is held to the same limit as the quit button and the quit entry.
    if (k == Qt::Key_Q && mods == Qt::ControlModifier && !quitAllowed())
        return;
    // Qt's key codes up to ydiaeresis are the Latin-1 characters themselves, so Key_C gives "c"
    // and Key_5 gives "5". Keys above that, such as the arrows and Return, and keys with Ctrl or
    // Alt carry no text.
    const QString text = mods & (Qt::ControlModifier | Qt::AltModifier) || k > Qt::Key_ydiaeresis
                             ? QString()
                             : QString(QChar(k)).toLower();
    if (m_trace)
        std::fprintf(stderr, "%ld key %s %x to %s\n", m_budget.stepsTaken,
                     QKeySequence(int(mods) | k).toString().toUtf8().constData(), k,
                     handle ? handle->objectName().toUtf8().constData() : "-");
    qt_handleKeyEvent(handle, QEvent::KeyPress, k, mods, text, false, 1);
    // The press may have closed the window, and then there is nothing to release the key in.
    if (handle)
        qt_handleKeyEvent(handle, QEvent::KeyRelease, k, mods, text, false, 1);
}

// Sends one to six characters to whichever window has the focus, and does nothing when none has
// it.
void RandomInput::type() {
    QPointer<QWindow> handle = QGuiApplication::focusWindow();
    if (!handle)
        return;
    trace("type", QApplication::focusWidget());
    const int n = 1 + below(6);
    for (int i = 0; i < n && handle; ++i) {
        const QString text(typedCharacters[below(int(typedCharacters.size()))]);
        // Digits get their own key, so that 7 arrives as Key_7; the other characters have no key
        // here and are carried by the text alone.
        const int k = text[0].isDigit() ? Qt::Key_0 + text[0].digitValue() : Qt::Key_unknown;
        qt_handleKeyEvent(handle, QEvent::KeyPress, k, Qt::NoModifier, text, false, 1);
        if (handle)
            qt_handleKeyEvent(handle, QEvent::KeyRelease, k, Qt::NoModifier, text, false, 1);
    }
}

void RandomInput::wheel() {
    QWidget *window = anyWindow();
    if (!window)
        return;
    const QPoint at = pointIn(window);
    QWidget *on = window->childAt(at) ? window->childAt(at) : window;
    const QPoint local = on->mapFrom(window, at);
    // From three notches one way to three the other, with zero among them. Qt counts a notch as
    // 120, in eighths of a degree.
    const int notches = below(7) - 3;
    trace("wheel", on, at);
    QWheelEvent event(local, on->mapToGlobal(local), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, chance(0.8) ? Qt::NoModifier : Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QCoreApplication::sendEvent(on, &event);
}

void RandomInput::triggerAction() {
    // Only with no popup or dialog open: a menu entry is chosen from its
    // menu, which such a window would have closed or blocked.
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget())
        return;
    std::vector<QAction *> actions;
    // The menu bar's entries are collected even when their menus are closed, and then those of the
    // windows that can be reached.
    for (QAction *a : m_program.menus.bar->findChildren<QAction *>())
        actions.push_back(a);
    for (QWidget *window : reachableWindows())
        for (QAction *a : window->findChildren<QAction *>())
            actions.push_back(a);
    // A separator and an entry that only opens a submenu do nothing of their own, and a disabled
    // one ignores trigger(); choosing them would waste the step.
    std::vector<QAction *> enabled;
    for (QAction *a : actions)
        if (a->isEnabled() && !a->isSeparator() && !a->menu())
            enabled.push_back(a);
    if (enabled.empty())
        return;
    QAction *chosen = pick(enabled);
    if (chosen == m_program.menus.quitAction && !quitAllowed())
        return;
    if (m_trace)
        std::fprintf(stderr, "%ld action %s\n", m_budget.stepsTaken,
                     chosen->text().toUtf8().constData());
    // Runs the action's slots before it returns; when they open a dialog, the next steps run
    // inside this call.
    chosen->trigger();
}

// Calls click() on the button instead of sending mouse events, so it also gets at buttons that are
// scrolled out of sight or covered by another window.
void RandomInput::clickButton() {
    std::vector<QAbstractButton *> buttons;
    for (QWidget *window : reachableWindows())
        for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
            if (b->isVisible() && b->isEnabled())
                buttons.push_back(b);
    if (buttons.empty())
        return;
    QAbstractButton *button = pick(buttons);
    if (button == m_program.config.quitButton && !quitAllowed())
        return;
    trace("button", button);
    button->click();
}

// Opens windows far more often than pointer input would come upon their entries.
void RandomInput::openWindow() {
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget())
        return;
    Program &p = m_program;
    QAction *const entries[] = {
        p.menus.netAction,       p.menus.constructionAction, p.menus.helpAction,
        p.menus.worksheetAction, p.menus.pictureAction,      p.menus.solidAction,
        p.menus.openAction,      p.menus.saveAsAction,       p.menus.versionAction,
        p.menus.defaultsAction,  p.menus.variantCodeAction};
    QPushButton *const buttons[] = {p.draw.graphButton(), p.draw.questionButton(),
                                    p.draw.saveButton(),  p.config.saveButton,
                                    p.config.drawButton,  p.config.helpButton};
    // One number covers both tables. There are 11 entries and 6 buttons, so 13 means buttons[2],
    // the drawing window's save button.
    const int n = below(int(std::size(entries) + std::size(buttons)));
    if (n < int(std::size(entries))) {
        if (m_trace)
            std::fprintf(stderr, "%ld open %s\n", m_budget.stepsTaken,
                         entries[n]->text().toUtf8().constData());
        entries[n]->trigger();
        return;
    }
    QPushButton *button = buttons[n - std::size(entries)];
    // The buttons exist even while their windows are closed or hidden; a press then would be one
    // no user could make.
    if (!reachable(button) || !button->isEnabled())
        return;
    trace("open", button);
    button->click();
}

void RandomInput::closeWindow() {
    // The window manager's close reaches no window a modal dialog blocks;
    // a popup closes when the pointer goes elsewhere.
    std::vector<QWidget *> windows;
    // Looks at all the top-level windows, not just the reachable ones, so a window that a dialog
    // blocks can be chosen; the step then ends without a close.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && !isToolTip(w) && w->windowHandle() && w->windowType() != Qt::Popup)
            windows.push_back(w);
    if (windows.empty())
        return;
    QWidget *window = pick(windows);
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && window != modal)
        return;
    // The panel and the one window quit the program as they close.
    if ((window == &m_program.config || window == &m_program.lesson) && !quitAllowed())
        return;
    trace("close", window);
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    // Sent to the native window, where a window manager's close arrives, so the program's own
    // close handling decides what happens.
    QCoreApplication::sendEvent(window->windowHandle(), &close);
}

void RandomInput::placeWindow() {
    QWidget *window = anyWindow();
    if (!window || window->windowType() == Qt::Popup)
        return;
    // Empty when the window has no screen; the lower bounds below still leave a range to draw
    // from.
    const QRect screen = window->screen() ? window->screen()->availableGeometry() : QRect();
    const int n = below(10);
    trace(n < 5 ? "resize" : n < 8 ? "move" : "window state", window);
    if (n < 5) {
        // From 50 pixels up to well beyond the screen: for a width of 1920 the request lies
        // between 50 and 2369. The window's own minimum and maximum sizes still apply.
        window->resize(50 + below(std::max(100, screen.width() + 400)),
                       50 + below(std::max(100, screen.height() + 400)));
    } else if (n < 8) {
        // May start up to 100 pixels left of or above the screen, or near its far edges, so that
        // the window lies partly outside.
        window->move(screen.left() + below(std::max(1, screen.width())) - 100,
                     screen.top() + below(std::max(1, screen.height())) - 100);
    } else {
        const Qt::WindowState states[] = {Qt::WindowNoState, Qt::WindowMinimized,
                                          Qt::WindowMaximized, Qt::WindowFullScreen};
        // The number must stay equal to the count of states above.
        window->setWindowState(states[below(4)]);
    }
}

// The program's timers do not run by themselves here, so a run gets ahead only through ticks given
// by these acts.
void RandomInput::tick() {
    const std::vector<ManualTimer *> &timers = m_test.timers.created;
    if (timers.empty())
        return;
    // The run's timer mostly, the knobs' colours now and then.
    ManualTimer *timer = chance(0.8) ? timers.front() : pick(timers);
    // Now and then a whole run, its boxes and its end.
    const int n = chance(0.15) ? 800 : 1 + below(30);
    if (m_trace)
        std::fprintf(stderr, "%ld tick %d\n", m_budget.stepsTaken, n);
    // The condition does the work. The loop ends early when a tick returns false, so asking for
    // 800 ticks of a stopped timer costs little.
    for (int i = 0; i < n && timer->tick(); ++i) {
    }
}

// Brings the program to where an analysis can be made. When the chosen analysis button is enabled
// it is pressed; when it is not, a whole run is made, and a later step can then find it enabled.
void RandomInput::runToAnalysis() {
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget())
        return;
    Program &p = m_program;
    QPushButton *const analyses[] = {p.draw.graphButton(), p.draw.questionButton(),
                                     p.draw.saveButton(), p.config.saveButton};
    QPushButton *analysis = analyses[below(int(std::size(analyses)))];
    if (analysis->isEnabled()) {
        trace("analysis", analysis);
        analysis->click();
        return;
    }
    if (!p.config.drawButton->isEnabled())
        return;
    trace("whole run", p.config.drawButton);
    p.config.drawButton->click();
    ManualTimer *timer = m_test.timers.created.front();
    // The limit keeps a step from going on for ever if the timer does not stop of its own accord.
    for (int i = 0; i < 1000 && timer->tick(); ++i) {
    }
}

void RandomInput::dropFile() {
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget())
        return;
    QWidget *window = anyWindow();
    if (!window)
        return;
    // Two of these names are also among the answers to the save dialogs, so a drop may bring back
    // a file saved earlier in the session. One is never saved under, and "." is the folder itself.
    const char *const names[] = {"set.tobrane", "picture.png", "missing.tobrane", "."};
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(m_folder + QLatin1Char('/') +
                                      QString::fromLatin1(names[below(int(std::size(names)))]))});
    const QPoint at = pointIn(window);
    trace("drop", window, at);
    // The drag entering is handled by the program and may already destroy the window, so the
    // pointer is checked again before the drop.
    QPointer<QWidget> target = window;
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    if (!target)
        return;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
}

void RandomInput::chooseView() {
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget())
        return;
    const ProgramMenus &menus = m_program.menus;
    // The layout group stands twice, so it gets two choices in five and the other groups one each.
    QActionGroup *const groups[] = {menus.layoutChoices, menus.layoutChoices, menus.scaleChoices,
                                    menus.languageChoices, menus.speedChoices};
    const QList<QAction *> choices = groups[below(int(std::size(groups)))]->actions();
    if (choices.isEmpty())
        return;
    QAction *choice = choices[below(int(choices.size()))];
    if (m_trace)
        std::fprintf(stderr, "%ld choose %s\n", m_budget.stepsTaken,
                     choice->data().toString().toUtf8().constData());
    choice->trigger();
}

// Sends no input; it sets what the next dialogs and boxes will answer. The answers stay in force
// until this act comes again.
void RandomInput::chooseAnswers() {
    ScriptedOutputDialogs &dialogs = m_test.dialogs;
    const char *const saved[] = {
        "",          "picture.png", "picture.svg", "net.pdf",
        "net.svg",   "net.dxf",     "set.tobrane", "solid.stl",
        "solid.3mf", "data.csv",    "noextension", "missing/folder/file.pdf"};
    // A few save dialogs answered, then cancelled: a dialog that asks again
    // for as long as its answer will not do is left at last, as a user would.
    dialogs.savePaths.clear();
    for (int answers = 1 + below(3); answers > 0; --answers) {
        // An empty name becomes a null path and stands for a cancelled dialog; the other names are
        // put under the fuzzing folder. Among them are a name without a suffix and one in folders
        // that nothing here creates.
        const QString name = QString::fromLatin1(saved[below(int(std::size(saved)))]);
        dialogs.savePaths.push_back(name.isEmpty() ? QString()
                                                   : m_folder + QLatin1Char('/') + name);
    }
    dialogs.savePath = QString();
    const char *const opened[] = {"", "set.tobrane", "picture.png", "missing.tobrane"};
    const QString open = QString::fromLatin1(opened[below(int(std::size(opened)))]);
    dialogs.openPath = open.isEmpty() ? QString() : m_folder + QLatin1Char('/') + open;
    // Half the time a null path, half the time a file in the folder.
    dialogs.printTo = chance(0.5) ? QString() : m_folder + QStringLiteral("/print.pdf");
    // From -2 to 2, so numbers below zero, which no entry of a list can have, come up as well.
    dialogs.chosen = below(5) - 2;
    m_test.boxes.unscriptedAnswer = chance(0.5);
    // What was recorded is of no further use.
    m_test.boxes.shown.clear();
    // These lists grow with each box and dialog, and nothing reads them during the fuzzing, so
    // they are emptied to keep a long session from piling them up.
    m_test.boxes.asked.clear();
    dialogs.saves.clear();
    dialogs.opensAsked.clear();
    dialogs.choicesOffered.clear();
    trace("answers");
}
