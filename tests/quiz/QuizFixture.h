#pragma once

#include "model/Contact.h"
#include "model/Judge.h"
#include "model/Kernels.h"
#include "model/Reset.h"
#include "model/Startup.h"
#include "quiz/Quiz.h"
#include "quiz/frmQuestion.h"
#include "quiz/frmQuestions.h"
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

struct Parameters {
    double R = 130, H = 260, h = 115, r = 55;
};

// The model as a finished run leaves it: reset, characteristic quantities,
// contact table and the Q6 boundary at `q6Fraction`.
inline ModelState finishedRun(Parameters p = {}, double q6Fraction = 0.5) {
    ModelState m;
    setStartupValues(m);
    m.coneRadius = p.R;
    m.coneHeight = p.H;
    m.cylHeight = p.h;
    m.cylRadius = p.r;
    NoResetEffects noEffects;
    initialset(m, noEffects);
    judgeset(m);
    contactset(m);
    m.q6Fraction = q6Fraction;
    m.q6AngleFrom = 0;
    m.q6AngleTo = Acos(1 - q6Fraction);
    m.q6Volume = integral_simpson(m, 0, m.q6AngleTo, simpsonIntervals, 1);
    m.q6Ratio = m.q6Volume / (m.pi * m.cylRadius * m.cylRadius);
    m.blackVolume = 0;
    return m;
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
    frmQuestion *openQuestion(int index, std::vector<float> draws = {}) {
        tp.random.queue.assign(draws.begin(), draws.end());
        tp.random.draws = 0;
        quiz.openMenu();
        quiz.menu()->cmdQ[index]->click();
        return quiz.question();
    }

    void TearDown() override {
        quiz.closeAll();
        flushDeletes();
    }

    ModelState m = finishedRun();
    TestPlatform tp;
    std::vector<bool> buttonEnabled; // every call, in order
    Quiz quiz{m, tp.platform, [this](bool enabled) { buttonEnabled.push_back(enabled); }};
};
