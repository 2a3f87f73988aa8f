// The context menus of the windows the program destroys when they close: a
// window closed by the window manager while one of its context menus shows
// goes, and the menu with it, and the program goes on.
#include "tests/app/OpenWindows.h"

#include "construction/ConstructionWindow.h"
#include "help/HelpWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QPointer>
#include <QSpontaneKeyEvent>
#include <QTimer>
#include <QWindow>
#include <functional>

namespace {

// The close of the window manager's title bar or taskbar (WM_DELETE_WINDOW):
// a spontaneous close event to the window's native window.
void closeAsWindowManager(QWidget *window) {
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    QCoreApplication::sendEvent(window->windowHandle(), &close);
}

// A right click on `widget`, or the Menu key while it has the focus, as the
// window delivers it: to the widget, and on to its parents while it is not
// taken. The window is closed by the window manager as soon as a context
// menu shows, which may be inside the menu's own event loop; whether one
// showed.
bool closeWhileContextMenuShows(QWidget *widget, QContextMenuEvent::Reason reason) {
    QPointer<QWidget> window = widget->window();
    bool shown = false;
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (!QApplication::activePopupWidget() || !window)
            return;
        closer.stop();
        shown = true;
        closeAsWindowManager(window);
    });
    closer.start();
    const QPoint at = widget->rect().center();
    QContextMenuEvent request(reason, at, widget->mapToGlobal(at));
    QCoreApplication::sendEvent(widget, &request);
    // A menu shown without an event loop of its own: the window closes now.
    QCoreApplication::processEvents();
    closer.stop();
    if (shown) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }));
    }
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    return shown;
}

struct Case {
    const char *name;
    // Opens the window on the program after a run; the open window.
    std::function<QWidget *(OpenWindows &)> open;
};

} // namespace

TEST(ContextMenus, AWindowClosedWhileItsMenuShowsGoesWithIt) {
    const Case cases[] = {
        {"construction",
         [](OpenWindows &w) -> QWidget * {
             w.p.program.menus.constructionAction->trigger();
             return w.p.program.construction.window();
         }},
        {"graph",
         [](OpenWindows &w) -> QWidget * {
             w.p.program.draw.graphButton()->click();
             return w.p.program.graph.window();
         }},
        {"net",
         [](OpenWindows &w) -> QWidget * {
             w.p.program.menus.netAction->trigger();
             return w.p.program.net.window();
         }},
        {"help",
         [](OpenWindows &w) -> QWidget * {
             w.p.program.menus.helpAction->trigger();
             return w.p.program.help.window();
         }},
        {"file window",
         [](OpenWindows &w) -> QWidget * {
             w.p.program.config.saveButton->click();
             return w.p.program.fileExport.window();
         }},
        {"question",
         [](OpenWindows &w) -> QWidget * {
             // The title bar's close leaves "question" disabled: the menu
             // opened as the button opens it.
             if (QuestionWindow *open = w.p.program.quiz.question())
                 return open;
             w.p.program.quiz.openMenu();
             return w.openQuestion(0);
         }},
    };
    OpenWindows windows;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget *window = c.open(windows);
        ASSERT_NE(window, nullptr);
        // The window and every control in it, each in a fresh window, since
        // the last one went with its menu; the controls are found again by
        // their place among the window's children.
        const int controls = static_cast<int>(window->findChildren<QWidget *>().size());
        int menus = 0;
        for (int i = -1; i < controls; ++i) {
            window = c.open(windows);
            ASSERT_NE(window, nullptr);
            QWidget *widget = i < 0 ? window : window->findChildren<QWidget *>().value(i);
            if (!widget || !widget->isVisible())
                continue;
            SCOPED_TRACE(widget->metaObject()->className());
            menus += closeWhileContextMenuShows(widget, QContextMenuEvent::Mouse);
        }
        window = c.open(windows);
        ASSERT_NE(window, nullptr);
        QWidget *focus = window->focusWidget() ? window->focusWidget() : window;
        menus += closeWhileContextMenuShows(focus, QContextMenuEvent::Keyboard);
        EXPECT_GT(menus, 0) << "no context menu found to close";
    }
}
