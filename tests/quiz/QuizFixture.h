#pragma once

#include "model/ModelState.h"
#include "model/analysis/Questions.h"
#include "model/geometry/Characteristics.h"
#include "model/parameters/Startup.h"
#include "quiz/QuestionMenu.h"
#include "quiz/QuestionWindow.h"
#include "quiz/Quiz.h"
#include "tests/support/TestPlatform.h"

#include <QCoreApplication>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>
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
    QuizTest() { model.quiz.q6Fraction = 0.5; }

    // The run the quiz asks about: of `d`, with the Q6 draw `q6Fraction`.
    void useRun(const Dimensions &d, double q6Fraction) {
        characteristics = computeCharacteristics(d);
        model.quiz.q6Fraction = q6Fraction;
    }

    // Open the menu and choose question `index` with these random draws.
    QuestionWindow *openQuestion(int index, std::vector<float> draws = {}) {
        useDraws(draws);
        quiz.openMenu();
        quiz.menu()->questionButtons[index]->click();
        return quiz.question();
    }

    // Question `index` asked from `basis` in a window of its own, with these
    // random draws.
    std::unique_ptr<QuestionWindow> questionFrom(const QuizBasis &basis, int index,
                                                 std::vector<float> draws = {}) {
        useDraws(draws);
        return std::make_unique<QuestionWindow>(
            basis, index, drawQuestion(index, [this] { return tp.random.next(); }), tp.platform);
    }

    void TearDown() override {
        quiz.closeAll();
        flushDeletes();
    }

    ModelState model;
    Characteristics characteristics = computeCharacteristics(startupDimensions());
    TestPlatform tp;
    std::vector<bool> buttonEnabled; // every call, in order
    Quiz quiz{model, characteristics, tp.platform,
              [this](bool enabled) { buttonEnabled.push_back(enabled); }};

private:
    void useDraws(const std::vector<float> &draws) {
        tp.random.queue.assign(draws.begin(), draws.end());
        tp.random.draws = 0;
    }
};
