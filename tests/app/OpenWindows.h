#pragma once

#include "tests/app/StartedProgram.h"

#include "export/frmFile.h"
#include "graph/frmGraph.h"
#include "net/frmNet.h"
#include "quiz/frmQuestion.h"
#include "quiz/frmQuestions.h"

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
        program.config.cmdDraw->click();
        p.runToEnd();
        program.draw.cmdGraph->click();
        program.config.cmdSave->click();
        program.draw.cmdQuestion->click();
        program.config.mnuNet->trigger();
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return program.solid.lblNoOpenGL || program.solid.picSolid; }));
    }
    // The question window of question `index` in place of the menu.
    frmQuestion *openQuestion(int index) {
        p.program.quiz.menu()->cmdQ[index]->click();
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
