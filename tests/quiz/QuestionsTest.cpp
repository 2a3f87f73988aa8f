/*
 * Checks the quiz's question windows from the first caption to the verdict, and which questions a
 * run makes available. One set of tests builds a window straight from an adjusted basis and queued
 * random draws, then presses each answer in turn. The text tests go through the menu as a user
 * would, and the layout tests measure whether captions and texts fit their boxes. The last set
 * feeds dimensions and a Q6 fraction to the run, then reads the enabled state of the menu buttons
 * and the whole volume box.
 */
#include "tests/quiz/QuizFixture.h"
#include "tests/support/QuestionCases.h"
#include "ui/DisplayScale.h"
#include "ui/Language.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <array>
#include <functional>
#include <string>

namespace {

class OptionsTest : public QuizTest, public ::testing::WithParamInterface<OptionCase> {};

} // namespace

// The limits around the answer, the captions and condition line, the draws
// taken, and the judging of every option in turn in the same window: exactly
// one is right, and each evaluation replaces the solution text.
TEST_P(OptionsTest, LimitsCaptionsAndJudging) {
    const OptionCase &c = GetParam();
    QuizBasis basis = quizAfterRun();
    c.adjust(basis);
    const std::unique_ptr<QuestionWindow> w = questionFrom(basis, c.index, c.draws);
    // The fixture sets the count to zero before building the window, so this number covers the
    // question's own draws alone.
    EXPECT_EQ(tp.random.draws, c.drawsTaken);
    EXPECT_EQ(w->optionLimit(), c.limits);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w->answerOptions[i]->text(), QString::fromUtf8(c.captions[i])) << i;
    // The window is never shown in this test, so isVisible() would be false throughout;
    // isVisibleTo() tells whether the title would appear along with its window.
    EXPECT_EQ(w->questionTitle->isVisibleTo(w.get()), c.condition != nullptr);
    if (c.condition) {
        EXPECT_EQ(w->questionTitle->text(), QString::fromUtf8(c.condition));
    }

    EXPECT_FALSE(w->solutionBox->isVisibleTo(w.get()));
    for (int option = 0; option < 4; ++option) {
        w->answerOptions[option]->click();
        w->answerButton->click();
        const QStringList lines = w->solutionBox->toPlainText().split('\n');
        // Two lines after every pass show that the text was replaced, since appending would give
        // four on the second. The assertion also guards the indexing of lines[1] below.
        ASSERT_EQ(lines.size(), 2) << "option " << option;
        EXPECT_TRUE(lines[0].startsWith(option == c.rightOption ? QStringLiteral("正解です！ ")
                                                                : QStringLiteral("不正解です！ ")))
            << "option " << option << ": " << lines[0].toStdString();
        if (c.interval) {
            EXPECT_TRUE(lines[0].endsWith(QString::fromUtf8(c.interval)));
        }
        if (c.solutionLine) {
            EXPECT_EQ(lines[1], QString::fromUtf8(c.solutionLine));
        }
    }
    EXPECT_TRUE(w->solutionBox->isVisibleTo(w.get()));
    // One beep for each of the four evaluations, right or wrong. No message box comes up because
    // an option is chosen before every press.
    EXPECT_EQ(tp.beeper.beeps, 4);
    EXPECT_TRUE(tp.boxes.shown.empty());
}

// The case name becomes part of the test's name, so GoogleTest needs it unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Questions, OptionsTest, ::testing::ValuesIn(optionCases()),
                         [](const auto &p) { return std::string(p.param.name); });

TEST_F(QuizTest, QuestionTextLineByLine) {
    QuestionWindow *w = openQuestion(4, {0.5f});
    // The question's own text separates lines with \r\n, while the text box gives them back with a
    // plain \n.
    EXPECT_EQ(questionText(w->setup()), " 円柱先端面の全領域が円錐に接触したときの\r\n"
                                        " 円柱接点座標x-y角(θ)の角度は?");
    EXPECT_EQ(w->questionBox->toPlainText(),
              QStringLiteral(" 円柱先端面の全領域が円錐に接触したときの\n"
                             " 円柱接点座標x-y角(θ)の角度は?"));
    EXPECT_FALSE(w->wholeVolumeCheck->isVisibleTo(w));
}

// Every question reads in its box: each line on one line, none cut off at
// the bottom.
TEST_F(QuizTest, QuestionTextFitsItsBox) {
    for (int index = 0; index < questionCount; ++index) {
        // Two draws are queued for every question; any left over are dropped when the next call
        // assigns the queue anew.
        QuestionWindow *w = openQuestion(index, {0.5f, 0.5f});
        ASSERT_NE(w, nullptr);
        const QTextDocument *text = w->questionBox->document();
        EXPECT_LE(text->size().height(), w->questionBox->viewport()->height()) << "Q" << index + 1;
        // A text block is one line of the question, so a line count above 1 means that it was
        // wrapped.
        for (QTextBlock line = text->begin(); line.isValid(); line = line.next())
            EXPECT_EQ(line.layout()->lineCount(), 1)
                << "Q" << index + 1 << ": " << line.text().toStdString();
        w->closeButton->click();
    }
}

// Each option's caption and each line of the solution fit their boxes at
// every display scale and in both languages, for every question: the
// captions name both limits of the middle options, the solution the interval
// that holds the answer.
TEST_F(QuizTest, OptionsAndSolutionFitTheirBoxesAtEveryScaleAndLanguage) {
    for (const char *language : {"ja", "en"}) {
        ASSERT_TRUE(setProgramLanguage(QString::fromLatin1(language)));
        for (const double f : {1.0, 2.0, 3.0}) {
            setDisplayScale(f);
            for (const OptionCase &c : optionCases()) {
                SCOPED_TRACE(testing::Message() << language << ", scale " << f << ", " << c.name);
                // adjust() changes the basis in place, so each combination starts from a fresh
                // one.
                QuizBasis basis = quizAfterRun();
                c.adjust(basis);
                const std::unique_ptr<QuestionWindow> w = questionFrom(basis, c.index, c.draws);
                // Qt delivers pending polish and resize events when a widget is first shown, so
                // sizes are measured only after this.
                w->show();
                for (QRadioButton *option : w->answerOptions)
                    EXPECT_LE(option->sizeHint().width(), option->width())
                        << option->text().toStdString();
                w->answerOptions[c.rightOption]->click();
                w->answerButton->click();
                const QTextDocument *solution = w->solutionBox->document();
                EXPECT_LE(solution->size().height(), w->solutionBox->viewport()->height());
                for (QTextBlock line = solution->begin(); line.isValid(); line = line.next())
                    EXPECT_EQ(line.layout()->lineCount(), 1) << line.text().toStdString();
            }
        }
    }
    // Scale and language outlive the windows, and other tests compare Japanese texts.
    setDisplayScale(1);
    setProgramLanguage(QStringLiteral("ja"));
}

namespace {

struct EnablingCase {
    const char *name;
    Dimensions parameters;
    double q6Fraction;
    bool q4Enabled;
    bool q5q6Enabled;
    // Compared only when q5q6Enabled is true, as the test returns before opening Q6 otherwise.
    bool wholeVolumeCheckEnabled;
};

// The two top_contact rows share their dimensions and differ only in the fraction: 1.0 disables
// the box, 0.5 enables it.
const EnablingCase enablingCases[] = {
    {"defaults", {130, 260, 115, 55}, 0.5, true, true, true},
    {"no_top_contact_angle", {130, 260, 110, 60}, 0.5, false, true, false},
    {"top_contact_before_the_boundary", {130, 260, 120, 60}, 1.0, true, true, false},
    {"top_contact_after_the_boundary", {130, 260, 120, 60}, 0.5, true, true, true},
    {"sticks_out", {130, 260, 115, 70}, 0.5, true, false, false},
};

void PrintTo(const EnablingCase &c, std::ostream *out) {
    *out << c.name;
}

class EnablingTest : public QuizTest, public ::testing::WithParamInterface<EnablingCase> {};

} // namespace

TEST_P(EnablingTest, MenuButtonsAndWholeVolumeBox) {
    const EnablingCase &c = GetParam();
    useRun(c.parameters, c.q6Fraction);
    quiz.openMenu();
    QuestionMenu *menu = quiz.menu();
    ASSERT_NE(menu, nullptr);
    for (int i = 0; i < 6; ++i) {
        // Index 3 is Q4, indexes 4 and 5 are Q5 and Q6, and Q1 to Q3 are enabled in every case.
        // For "sticks_out" this expects Q1 to Q4 enabled and the last two disabled.
        const bool expected = i == 3 ? c.q4Enabled : i >= 4 ? c.q5q6Enabled : true;
        EXPECT_EQ(menu->questionButtons[i]->isEnabled(), expected) << "Q" << i + 1;
    }
    // click() does nothing on a disabled button, so there would be no question window to look at.
    if (!c.q5q6Enabled)
        return;
    menu->questionButtons[5]->click();
    QuestionWindow *w = quiz.question();
    ASSERT_NE(w, nullptr);
    // The box stays visible for Q6 even when it is disabled.
    EXPECT_TRUE(w->wholeVolumeCheck->isVisibleTo(w));
    EXPECT_EQ(w->wholeVolumeCheck->isEnabled(), c.wholeVolumeCheckEnabled);
}

INSTANTIATE_TEST_SUITE_P(Questions, EnablingTest, ::testing::ValuesIn(enablingCases),
                         [](const auto &p) { return std::string(p.param.name); });
