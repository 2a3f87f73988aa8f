#include "tests/quiz/QuizFixture.h"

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

struct OptionCase {
    const char *name;
    int index;
    std::function<void(ModelState &)> adjust;
    std::vector<float> draws;
    int drawsTaken;
    std::array<double, 4> limits;
    std::array<const char *, 4> captions;
    const char *condition; // null: hidden
    int rightOption;
    const char *solutionLine;
};

void defaults(ModelState &) {}

const OptionCase optionCases[] = {
    {"Q1_at_46_degrees",
     0,
     defaults,
     {0.5f, 0.25f},
     2,
     {80, 83, 86, 86},
     {"<=80", "<=83", "<=86", "> 86"},
     "座標x=39, 座標y=-38",
     1,
     "座標z：82.772"},
    {"Q1_at_90_degrees_reads_y_0",
     0,
     defaults,
     {0.995f, 0.9f},
     2,
     {39, 42, 45, 45},
     {"<=39", "<=42", "<=45", "> 45"},
     "座標x=55, 座標y=0",
     3,
     "座標z：47.236"},
    {"Q2_defaults",
     1,
     defaults,
     {0.0f},
     1,
     {10, 11, 12, 12},
     {"<=10", "<=11", "<=12", "> 12"},
     nullptr,
     0,
     "最小間隔：9.846"},
    {"Q2_negative_limits",
     1,
     [](ModelState &m) { m.minGap = 0.4; },
     {0.5f},
     1,
     {-1, 0, 1, 1},
     {"<=-1", "<=0", "<=1", "> 1"},
     nullptr,
     2,
     "最小間隔：0.400"},
    {"Q2_whole_answer_k0",
     1,
     [](ModelState &m) { m.minGap = 3; },
     {0.0f},
     1,
     {4, 5, 6, 6},
     {"<=4", "<=5", "<=6", "> 6"},
     nullptr,
     0,
     "最小間隔：3.000"},
    {"Q2_whole_answer_on_L0",
     1,
     [](ModelState &m) { m.minGap = 3; },
     {0.25f},
     1,
     {3, 4, 5, 5},
     {"<=3", "<=4", "<=5", "> 5"},
     nullptr,
     0,
     "最小間隔：3.000"},
    {"Q2_whole_answer_on_L3",
     1,
     [](ModelState &m) { m.minGap = 3; },
     {0.75f},
     1,
     {1, 2, 3, 3},
     {"<=1", "<=2", "<=3", "> 3"},
     nullptr,
     2,
     "最小間隔：3.000"},
    {"Q3_defaults",
     2,
     defaults,
     {0.75f},
     1,
     {59, 61, 63, 63},
     {"<=59", "<=61", "<=63", "> 63"},
     nullptr,
     3,
     "最大半径：64.846"},
    {"Q4_defaults",
     3,
     defaults,
     {0.25f},
     1,
     {91, 94, 97, 97},
     {"<=91", "<=94", "<=97", "> 97"},
     nullptr,
     1,
     "x-y角(θ)：93.127"},
    {"Q5_defaults",
     4,
     defaults,
     {0.5f},
     1,
     {116, 119, 122, 122},
     {"<=116", "<=119", "<=122", "> 122"},
     nullptr,
     2,
     "x-y角(θ)：121.821"},
    {"Q6_half_the_radius",
     5,
     defaults,
     {},
     0,
     {5, 10, 15, 15},
     {"<=5", "<=10", "<=15", "> 15"},
     "上端が円柱半径の50%に達したとき",
     0,
     "(体積=21105.866 / 面積比=2.221)"},
    {"Q6_fraction_057",
     5,
     [](ModelState &m) { m = finishedRun({}, 0.57); },
     {},
     0,
     {5, 10, 15, 15},
     {"<=5", "<=10", "<=15", "> 15"},
     "上端が円柱半径の57%に達したとき",
     0,
     nullptr},
};

void PrintTo(const OptionCase &c, std::ostream *out) {
    *out << c.name;
}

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
        EXPECT_EQ(lines[0], option == c.rightOption ? QStringLiteral("正解です！")
                                                    : QStringLiteral("不正解です！"))
            << "option " << option;
        if (c.solutionLine) {
            EXPECT_EQ(lines[1], QString::fromUtf8(c.solutionLine));
        }
    }
    EXPECT_TRUE(w->txtSolution->isVisibleTo(w));
    EXPECT_EQ(tp.beeper.beeps, 4);
    EXPECT_TRUE(tp.boxes.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Questions, OptionsTest, ::testing::ValuesIn(optionCases),
                         [](const auto &info) { return std::string(info.param.name); });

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

namespace {

struct EnablingCase {
    const char *name;
    Parameters parameters;
    double q6Fraction;
    bool q4Enabled;
    bool q5q6Enabled;
    bool chkVEnabled;
};

const EnablingCase enablingCases[] = {
    {"defaults", {}, 0.5, true, true, true},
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
    m = finishedRun(c.parameters, c.q6Fraction);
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
                         [](const auto &info) { return std::string(info.param.name); });
