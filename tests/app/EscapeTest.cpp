// Escape closes the windows opened after a run as their close or cancel
// buttons do, wherever the focus is in them.
#include "tests/app/StartedProgram.h"

#include "construction/ConstructionWindow.h"
#include "export/ExportWindow.h"
#include "graph/GraphWindow.h"
#include "net/NetWindow.h"
#include "quiz/QuestionMenu.h"
#include "quiz/QuestionWindow.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// One window to test: how to open it, and how to tell afterwards that it went the right way. Both
// functions get the program anew, so a case holds no state between turns.
struct EscapeCase {
    const char *name;
    // Opens the window on the program after a run and returns it.
    std::function<Form *(StartedProgram &)> open;
    // Whether the window's own handler ran, not only a close.
    std::function<bool(StartedProgram &)> closedByItsHandler;
};

const EscapeCase escapeCases[] = {
    {"graph",
     [](StartedProgram &p) -> Form * {
         p.program.draw.graphButton()->click();
         return p.program.graph.window();
     },
     [](StartedProgram &p) { return p.program.graph.window() == nullptr; }},
    {"question menu",
     [](StartedProgram &p) -> Form * {
         p.program.draw.questionButton()->click();
         return p.program.quiz.menu();
     },
     [](StartedProgram &p) {
         // The button is disabled while the menu is open, so finding it enabled shows that the
         // closing was handled and not just the window removed.
         return p.program.quiz.menu() == nullptr && p.program.draw.questionButton()->isEnabled();
     }},
    {"question window",
     [](StartedProgram &p) -> Form * {
         p.program.draw.questionButton()->click();
         p.program.quiz.menu()->questionButtons[5]->click();
         return p.program.quiz.question();
     },
     [](StartedProgram &p) {
         return p.program.quiz.question() == nullptr &&
                p.program.draw.questionButton()->isEnabled();
     }},
    {"file window",
     [](StartedProgram &p) -> Form * {
         p.program.config.saveButton->click();
         return p.program.fileExport.window();
     },
     [](StartedProgram &p) {
         // The window may still wait for its deferred deletion, which needs an event loop, so it
         // is carried out before window() is asked. The two boxes are those of the run's end; a
         // third would mean that Escape had brought up a message.
         QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
         return p.program.fileExport.window() == nullptr && p.test.boxes.shown.size() == 2;
     }},
    {"net window",
     [](StartedProgram &p) -> Form * {
         p.program.menus.netAction->trigger();
         return p.program.net.window();
     },
     [](StartedProgram &p) { return p.program.net.window() == nullptr; }},
    {"construction window",
     [](StartedProgram &p) -> Form * {
         p.program.menus.constructionAction->trigger();
         return p.program.construction.window();
     },
     [](StartedProgram &p) { return p.program.construction.window() == nullptr; }},
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the case.
void PrintTo(const EscapeCase &c, std::ostream *out) {
    *out << c.name;
}

// The controls of `window` that Tab can reach, in their order.
std::vector<QWidget *> tabStops(Form *window) {
    std::vector<QWidget *> stops;
    // A control with a focus proxy hands its focus on to another, so it is no stop of its own.
    // Visibility counts too, so the window must already be shown.
    for (QWidget *w : window->findChildren<QWidget *>())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisible() &&
            !w->focusProxy())
            stops.push_back(w);
    return stops;
}

class EscapeTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeTest, EscapeRunsTheCloseButtonsHandlerFromEveryControl) {
    const EscapeCase &c = GetParam();
    // The real number is known only once the window is open, so 1 lets the loop begin and the
    // first turn sets it. With three controls the turns are i = 0, 1 and 2.
    std::size_t stops = 1;
    for (std::size_t i = 0; i < stops; ++i) {
        // Escape closes the window, so each control needs a new program and run.
        StartedProgram p;
        p.program.config.drawButton->click();
        p.runToEnd();
        Form *window = c.open(p);
        ASSERT_NE(window, nullptr);
        const std::vector<QWidget *> controls = tabStops(window);
        // Guards controls[0] in the first turn; an empty list would also end the loop with nothing
        // tested.
        ASSERT_FALSE(controls.empty());
        stops = controls.size();
        QWidget *focused = controls[i];
        focused->setFocus(Qt::TabFocusReason);
        // The name is read before the key is sent, as the control may go with its window.
        SCOPED_TRACE(focused->objectName().toStdString());

        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // QApplication passes a key press the control does not accept on to its parents, up to the
        // window. This is how Escape reaches the window from any control.
        QApplication::sendEvent(focused, &escape);
        EXPECT_TRUE(escape.isAccepted());
        EXPECT_TRUE(c.closedByItsHandler(p));
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, EscapeTest, ::testing::ValuesIn(escapeCases), [](const auto &p) {
    // GoogleTest allows only letters, digits and underscores in these names, so "question menu"
    // becomes "question_menu".
    std::string name = p.param.name;
    for (char &ch : name)
        if (ch == ' ')
            ch = '_';
    return name;
});

// Escape on a window without an escape button, and with a modifier, closes nothing.
TEST(Escape, OnlyTheEscapeButtonsWindowAndOnlyPlainEscape) {
    StartedProgram p;
    p.program.config.drawButton->click();
    p.runToEnd();
    p.program.draw.graphButton()->click();
    GraphWindow *graph = p.program.graph.window();
    ASSERT_NE(graph, nullptr);
    // Sent to the graph window, which plain Escape does close, so that only the modifier can make
    // the difference.
    QKeyEvent shifted(QEvent::KeyPress, Qt::Key_Escape, Qt::ShiftModifier);
    QApplication::sendEvent(graph, &shifted);
    EXPECT_EQ(p.program.graph.window(), graph);
    for (QWidget *w :
         std::initializer_list<QWidget *>{&p.program.config, &p.program.draw, &p.program.draw2}) {
        // A new event for each window, since an event keeps its accepted state after it is sent.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(w, &escape);
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    }
    // Escape in the main windows must not close the graph standing open beside them either.
    EXPECT_EQ(p.program.graph.window(), graph);
}

} // namespace
