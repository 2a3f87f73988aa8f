#pragma once

#include "tests/app/StartedProgram.h"

#include "export/ExportWindow.h"
#include "graph/GraphWindow.h"
#include "net/NetWindow.h"
#include "quiz/QuestionMenu.h"
#include "quiz/QuestionWindow.h"

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

// The program after a run with every window open: the graph, the file window,
// the question menu and the net, the solid view with what it shows (its
// notice on a platform without OpenGL).
struct OpenWindows {
    StartedProgram p;

    OpenWindows() {
        Program &program = p.program;
        program.config.drawButton->click();
        p.runToEnd();
        program.draw.graphButton()->click();
        program.config.saveButton->click();
        program.draw.questionButton()->click();
        program.menus.netAction->trigger();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return program.solid.noOpenGLNotice || program.solid.solidDrawing; }));
    }
    // The question window of question `index` in place of the menu.
    QuestionWindow *openQuestion(int index) {
        p.program.quiz.menu()->questionButtons[index]->click();
        return p.program.quiz.question();
    }
    // The windows in a fixed order: panel, views, solid view, graph, file
    // window, question menu or window, net.
    std::vector<QWidget *> windows() {
        Program &program = p.program;
        QWidget *quiz = program.quiz.menu() ? static_cast<QWidget *>(program.quiz.menu())
                                            : program.quiz.question();
        return {&program.config,
                &program.draw,
                &program.draw2,
                &program.solid,
                program.graph.window(),
                program.fileExport.window(),
                quiz,
                program.net.window()};
    }
};
