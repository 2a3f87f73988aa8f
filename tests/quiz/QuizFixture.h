#pragma once

#include "model/geometry/Contact.h"
#include "model/geometry/Judge.h"
#include "model/geometry/Kernels.h"
#include "model/parameters/Reset.h"
#include "model/parameters/Startup.h"
#include "quiz/QuestionMenu.h"
#include "quiz/QuestionWindow.h"
#include "quiz/Quiz.h"
#include "tests/support/ModelAfterRun.h"
#include "tests/support/TestPlatform.h"

#include <QCoreApplication>
#include <QPushButton>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

// Readable failures: texts as UTF-8.
inline void PrintTo(const QString &text, std::ostream *out) {
    *out << '"' << text.toStdString() << '"';
}

// Windows closed by close() are deleted at the next turn of the event loop.
inline void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A quiz over a finished run, recording what it does to the question button.
class QuizTest : public ::testing::Test {
protected:
    void useModel(const ModelState &model) { m = model; }

    // Open the menu and choose question `index` with these random draws.
    QuestionWindow *openQuestion(int index, std::vector<float> draws = {}) {
        tp.random.queue.assign(draws.begin(), draws.end());
        tp.random.draws = 0;
        quiz.openMenu();
        quiz.menu()->questionButtons[index]->click();
        return quiz.question();
    }

    void TearDown() override {
        quiz.closeAll();
        flushDeletes();
    }

    ModelState m = modelAfterRun();
    TestPlatform tp;
    std::vector<bool> buttonEnabled; // every call, in order
    Quiz quiz{m, tp.platform, [this](bool enabled) { buttonEnabled.push_back(enabled); }};
};
