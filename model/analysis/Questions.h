#pragma once

#include "model/analysis/WholeVolume.h"
#include "model/geometry/Characteristics.h"
#include "model/text/Text.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

// The six questions of the quiz: their texts, the answer computed from the
// model, the four option limits around it and the judging of a choice. Texts
// are UTF-8; lines of a text box are joined by CR LF.

constexpr int questionCount = 6;

// What the quiz asks its questions from after a run: the characteristic
// quantities of the parameters in force and Q6's boundary drawn at the run's
// start.
struct QuizBasis {
    Characteristics characteristics;
    Q6Boundary q6;
};

// The basis of a run of `c` whose start drew `q6Fraction`.
QuizBasis quizBasis(const Characteristics &c, double q6Fraction);

// Everything the question window shows and keeps for one question.
struct QuestionSetup {
    int index = 0;                  // 0 is Q1, 5 is Q6
    std::vector<std::string> lines; // of the question text
    bool conditionShown = false;
    std::string condition; // the red condition line
    // The right answer: model length (Q1 to Q3), degrees (Q4, Q5) or the
    // ratio to the face area (Q6).
    double answerValue = 0;
    // Upper bounds of options 0 to 2; option 3 is "above the third".
    std::array<double, 4> optionLimit{};
    // Q1 only: the contact point's x, its distance below the cylinder axis
    // and its depth z, in model units.
    double q1PointX = 0;
    double q1PointBelow = 0;
    double q1PointZ = 0;
};

// The uniform draws in [0, 1) a question is set up with: where Q1's point
// lies on the face (Q1 only) and which option holds the answer (Q1 to Q5).
struct QuestionDraw {
    float point = 0;
    float options = 0;
};

// The draw of question `index` (0 is Q1, 5 is Q6) taken from `next`, one
// uniform draw at a time: Q1's point, then its options; the options of Q2 to
// Q5; nothing for Q6.
QuestionDraw drawQuestion(int index, const std::function<float()> &next);

// The quiz's whole draw made in advance, as a worksheet's variant makes it:
// Q6's boundary, a fraction of the cylinder's radius, for the run's start,
// and the draw of every question.
struct QuizDraws {
    double q6Fraction = 0;
    std::array<QuestionDraw, questionCount> questions{};
};

// Set up question `index` (0 is Q1, 5 is Q6) from `basis` with its draw
// `draw`; its texts in `tr`'s language.
QuestionSetup setupQuestion(const QuizBasis &basis, int index, const QuestionDraw &draw,
                            const Translator &tr = untranslated());

// The question's text and condition line again, in `tr`'s language, for the
// same question and numbers.
void translateQuestion(QuestionSetup &setup, const QuizBasis &basis, const Translator &tr);

// The lines of the question text joined by CR LF.
std::string questionText(const QuestionSetup &setup);

// Captions of the four options: "<=" and the first limit; the two limits of
// each middle option, "97～100" (in English "97–100") for 97 < v <= 100;
// "> " and the last limit.
std::array<std::string, 4> optionCaptions(const std::array<double, 4> &limits,
                                          const Translator &tr = untranslated());

// Whether option `option` (0..3) holds the answer v.
bool isRightOption(int option, double v, const std::array<double, 4> &limits);

// `value`, the text of v, in the interval of the option that holds v:
// "97 < 99.455 ≤ 100", "96.200 ≤ 97" or "104.100 > 103".
std::string intervalText(const std::string &value, double v, const std::array<double, 4> &limits);

// The verdict with the answer v in the interval of the option that holds it
// and, after CR LF, the solution line of question `index`, in `tr`'s
// language.
std::string solutionText(const QuizBasis &basis, int index, double v,
                         const std::array<double, 4> &limits, bool right,
                         const Translator &tr = untranslated());

// Whether the whole inserted volume of Q6 can be asked for: the contact point
// reaches the top of the face no earlier than the Q6 boundary.
bool wholeVolumeAvailable(const QuizBasis &basis);
