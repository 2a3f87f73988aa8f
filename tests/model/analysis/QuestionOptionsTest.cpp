// The quiz's question set-up: option limits, captions, condition, the right
// option and the solution line with the interval that holds the answer.
#include "model/analysis/Questions.h"
#include "tests/support/QuestionCases.h"

#include <deque>
#include <gtest/gtest.h>

namespace {

// Takes each table case through the quiz's question set-up and checks what comes out. The case
// first adjusts the quiz state and scripts the random draws. The limits and answer value that
// setupQuestion returns then feed the captions, the right option and the solution text, so a wrong
// limit shows up in several checks.
class QuestionOptions : public ::testing::TestWithParam<OptionCase> {};

TEST_P(QuestionOptions, LimitsCaptionsRightOptionAndSolution) {
    const OptionCase &c = GetParam();
    QuizBasis m = quizAfterRun();
    c.adjust(m);
    std::deque<float> draws(c.draws.begin(), c.draws.end());
    int taken = 0;
    const QuestionSetup q = setupQuestion(m, c.index, drawQuestion(c.index, [&] {
                                              ++taken;
                                              // When the script runs out, 0.5 is handed out and
                                              // `taken` still counts. A question that draws too
                                              // often then fails on the count, not by reading an
                                              // empty deque.
                                              const float u = draws.empty() ? 0.5f : draws.front();
                                              if (!draws.empty())
                                                  draws.pop_front();
                                              return u;
                                          }));
    EXPECT_EQ(taken, c.drawsTaken);
    EXPECT_EQ(q.optionLimit, c.limits);
    const auto captions = optionCaptions(q.optionLimit);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(captions[i], c.captions[i]) << i;
    EXPECT_EQ(q.conditionShown, c.condition != nullptr);
    if (c.condition) {
        EXPECT_EQ(q.condition, c.condition);
    }
    for (int option = 0; option < 4; ++option) {
        SCOPED_TRACE(option);
        const bool right = isRightOption(option, q.answerValue, q.optionLimit);
        // All four options are asked, so an answer lying on a limit and claimed by two neighbours
        // fails here.
        EXPECT_EQ(right, option == c.rightOption);
        const std::string solution = solutionText(m, c.index, q.answerValue, q.optionLimit, right);
        // The verdict is the text before the first CRLF; its first space parts the judgement from
        // the interval.
        const std::string verdict = solution.substr(0, solution.find("\r\n"));
        EXPECT_EQ(verdict.rfind(right ? "正解です！ " : "不正解です！ ", 0), 0u) << verdict;
        if (c.interval) {
            EXPECT_EQ(verdict.substr(verdict.find(' ') + 1), c.interval);
        }
        if (c.solutionLine) {
            EXPECT_EQ(solution.substr(solution.find("\r\n") + 2), c.solutionLine);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(QuestionOptions, QuestionOptions, ::testing::ValuesIn(optionCases()),
                         [](const auto &p) { return std::string(p.param.name); });

} // namespace
