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
    c.adjust(m);
    frmQuestion *w = openQuestion(c.index, c.draws);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(tp.random.draws, c.drawsTaken);
    EXPECT_EQ(w->optionLimit(), c.limits);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w->optSolution[i]->text(), QString::fromUtf8(c.captions[i])) << i;
    EXPECT_EQ(w->lblQuestion->isVisibleTo(w), c.condition != nullptr);
    if (c.condition) {
        EXPECT_EQ(w->lblQuestion->text(), QString::fromUtf8(c.condition));
    }

    EXPECT_FALSE(w->txtSolution->isVisibleTo(w));
    for (int option = 0; option < 4; ++option) {
        w->optSolution[option]->click();
        w->cmdAnswer->click();
        const QStringList lines = w->txtSolution->toPlainText().split('\n');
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
    EXPECT_TRUE(w->txtSolution->isVisibleTo(w));
    EXPECT_EQ(tp.beeper.beeps, 4);
    EXPECT_TRUE(tp.boxes.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Questions, OptionsTest, ::testing::ValuesIn(optionCases()),
                         [](const auto &p) { return std::string(p.param.name); });

TEST_F(QuizTest, QuestionTextLineByLine) {
    frmQuestion *w = openQuestion(4, {0.5f});
    EXPECT_EQ(questionText(w->setup()), " 円柱先端面の全領域が円錐に接触したときの\r\n"
                                        " 円柱接点座標x-y角(θ)の角度は?");
    EXPECT_EQ(w->txtQuestion->toPlainText(),
              QStringLiteral(" 円柱先端面の全領域が円錐に接触したときの\n"
                             " 円柱接点座標x-y角(θ)の角度は?"));
    EXPECT_FALSE(w->chkV->isVisibleTo(w));
}

// Every question reads in its box: each line on one line, none cut off at
// the bottom.
TEST_F(QuizTest, QuestionTextFitsItsBox) {
    for (int index = 0; index < questionCount; ++index) {
        frmQuestion *w = openQuestion(index, {0.5f, 0.5f});
        ASSERT_NE(w, nullptr);
        const QTextDocument *text = w->txtQuestion->document();
        EXPECT_LE(text->size().height(), w->txtQuestion->viewport()->height()) << "Q" << index + 1;
        for (QTextBlock line = text->begin(); line.isValid(); line = line.next())
            EXPECT_EQ(line.layout()->lineCount(), 1)
                << "Q" << index + 1 << ": " << line.text().toStdString();
        w->cmdClose->click();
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
                m = modelAfterRun();
                c.adjust(m);
                frmQuestion *w = openQuestion(c.index, c.draws);
                ASSERT_NE(w, nullptr);
                for (QRadioButton *option : w->optSolution)
                    EXPECT_LE(option->sizeHint().width(), option->width())
                        << option->text().toStdString();
                w->optSolution[c.rightOption]->click();
                w->cmdAnswer->click();
                const QTextDocument *solution = w->txtSolution->document();
                EXPECT_LE(solution->size().height(), w->txtSolution->viewport()->height());
                for (QTextBlock line = solution->begin(); line.isValid(); line = line.next())
                    EXPECT_EQ(line.layout()->lineCount(), 1) << line.text().toStdString();
                quiz.closeAll();
                flushDeletes();
            }
        }
    }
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
    bool chkVEnabled;
};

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
    m = modelAfterRun(c.parameters, c.q6Fraction);
    quiz.openMenu();
    frmQuestions *menu = quiz.menu();
    ASSERT_NE(menu, nullptr);
    for (int i = 0; i < 6; ++i) {
        const bool expected = i == 3 ? c.q4Enabled : i >= 4 ? c.q5q6Enabled : true;
        EXPECT_EQ(menu->cmdQ[i]->isEnabled(), expected) << "Q" << i + 1;
    }
    if (!c.q5q6Enabled)
        return;
    menu->cmdQ[5]->click();
    frmQuestion *w = quiz.question();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->chkV->isVisibleTo(w));
    EXPECT_EQ(w->chkV->isEnabled(), c.chkVEnabled);
}

INSTANTIATE_TEST_SUITE_P(Questions, EnablingTest, ::testing::ValuesIn(enablingCases),
                         [](const auto &p) { return std::string(p.param.name); });
