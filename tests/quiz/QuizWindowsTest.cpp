#include "model/text/NumberText.h"
#include "tests/quiz/QuizFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <optional>

namespace {

enum class Path {
    MenuButton,
    MenuTitleBar,
    MenuReset,
    QuestionButton,
    QuestionTitleBar,
    QuestionReset
};

struct ClosingCase {
    const char *name;
    Path path;
    std::vector<bool> buttonCalls; // after the opening's false
};

const ClosingCase closingCases[] = {
    {"menu_close_button", Path::MenuButton, {false, true}},
    {"menu_title_bar", Path::MenuTitleBar, {false}},
    {"menu_reset", Path::MenuReset, {false}},
    {"question_close_button", Path::QuestionButton, {false, true}},
    {"question_title_bar", Path::QuestionTitleBar, {false}},
    {"question_reset", Path::QuestionReset, {false}},
};

void PrintTo(const ClosingCase &c, std::ostream *out) {
    *out << c.name;
}

class ClosingTest : public QuizTest, public ::testing::WithParamInterface<ClosingCase> {};

} // namespace

// Only the windows' own "close" buttons give the question button back; every
// way destroys the window.
TEST_P(ClosingTest, QuestionButton) {
    const ClosingCase &c = GetParam();
    QPointer<QWidget> window;
    if (c.path == Path::MenuButton || c.path == Path::MenuTitleBar || c.path == Path::MenuReset) {
        quiz.openMenu();
        window = quiz.menu();
    } else {
        window = openQuestion(5);
        EXPECT_EQ(quiz.menu(), nullptr);
    }
    ASSERT_NE(window, nullptr);
    switch (c.path) {
    case Path::MenuButton:
        quiz.menu()->closeButton->click();
        break;
    case Path::QuestionButton:
        quiz.question()->closeButton->click();
        break;
    case Path::MenuTitleBar:
    case Path::QuestionTitleBar:
        window->close();
        break;
    case Path::MenuReset:
    case Path::QuestionReset:
        quiz.closeAll();
        break;
    }
    EXPECT_EQ(buttonEnabled, c.buttonCalls);
    EXPECT_EQ(quiz.menu(), nullptr);
    EXPECT_EQ(quiz.question(), nullptr);
    flushDeletes();
    EXPECT_TRUE(window.isNull());
}

INSTANTIATE_TEST_SUITE_P(Quiz, ClosingTest, ::testing::ValuesIn(closingCases),
                         [](const auto &p) { return std::string(p.param.name); });

TEST_F(QuizTest, ChoosingSetsTheIndexAndKeepsTheButtonDisabled) {
    QuestionWindow *w = openQuestion(2, {0.5f});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->questionIndex(), 2);
    EXPECT_EQ(w->accessibleName(), QStringLiteral("質問 Q3"));
    EXPECT_EQ(buttonEnabled, std::vector<bool>{false});
    EXPECT_TRUE(w->isVisible());
}

// Nothing chosen: only the box; no solution, no beep, and no whole volume
// even with the box ticked.
TEST_F(QuizTest, AnswerWithoutChoiceOnlyAsks) {
    QuestionWindow *w = openQuestion(5);
    w->wholeVolumeCheck->click();
    ASSERT_TRUE(w->wholeVolumeCheck->isChecked());
    w->answerButton->click();
    ASSERT_EQ(tp.boxes.shown.size(), 1u);
    EXPECT_EQ(tp.boxes.shown[0].title, QStringLiteral("information"));
    EXPECT_EQ(tp.boxes.shown[0].text, QStringLiteral("回答を選択してください。"));
    EXPECT_EQ(tp.boxes.shown[0].icon, MessageIcon::Information);
    EXPECT_FALSE(w->solutionBox->isVisibleTo(w));
    EXPECT_TRUE(w->solutionBox->toPlainText().isEmpty());
    EXPECT_FALSE(w->wholeVolumeValue->isVisibleTo(w));
    EXPECT_EQ(tp.beeper.beeps, 0);
}

// Enter presses "answer" from the question text too, which holds the focus
// when the window opens; the text stays as it was.
TEST_F(QuizTest, EnterInTheQuestionTextPressesAnswer) {
    QuestionWindow *w = openQuestion(1, {0.5f});
    const QString question = w->questionBox->toPlainText();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w->questionBox, &press);
    ASSERT_EQ(tp.boxes.shown.size(), 1u);
    EXPECT_EQ(tp.boxes.shown[0].text, QStringLiteral("回答を選択してください。"));
    EXPECT_EQ(w->questionBox->toPlainText(), question);
}

// The question and the solution are the program's: the student can select
// and copy them but not type over them.
TEST_F(QuizTest, QuestionAndSolutionCannotBeEdited) {
    QuestionWindow *w = openQuestion(1, {0.5f});
    w->answerOptions[0]->click();
    w->answerButton->click();
    for (QTextEdit *box : {w->questionBox, w->solutionBox}) {
        SCOPED_TRACE(box->objectName().toStdString());
        const QString before = box->toPlainText();
        EXPECT_TRUE(box->isReadOnly());
        EXPECT_TRUE(box->textInteractionFlags() & Qt::TextSelectableByMouse);
        box->setFocus();
        QTest::keyClicks(box, "abc");
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_Delete);
        EXPECT_EQ(box->toPlainText(), before);
    }
}

// A click anywhere in an option's laid-out area chooses it, the right end of
// a short caption's area too.
TEST_F(QuizTest, OptionChosenByAClickAnywhereInItsArea) {
    QuestionWindow *w = openQuestion(5);
    for (QRadioButton *option : w->answerOptions) {
        SCOPED_TRACE(option->objectName().toStdString());
        ASSERT_EQ(option->size(), QSize(81, 17));
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(option->width() - 2, 8));
        EXPECT_TRUE(option->isChecked());
    }
}

namespace {

// Tolerance of the figures of a direct integration of the geometry.
constexpr double volumeTolerance = 0.05;

double shownNumber(const QLabel *label) {
    return label->text().toDouble();
}

} // namespace

// The whole inserted volume at the boundary half way up the face: the part
// below the contact curve and the black part above it make the volume of the
// cylinder inside the cone; it is shown while the box is ticked.
TEST_F(QuizTest, WholeVolumeOfQ6) {
    const QuizBasis basis = quizBasis(characteristics, 0.5);
    const WholeVolume whole = wholeVolume(characteristics.dimensions, basis.q6);
    EXPECT_NEAR(basis.q6.volume, 21105.87, volumeTolerance);
    EXPECT_NEAR(whole.part1, 10810.46, volumeTolerance);
    EXPECT_NEAR(whole.part2, 10453.78, volumeTolerance);
    EXPECT_EQ(whole.blackVolume, whole.part1 + whole.part2);
    EXPECT_GT(whole.ratio, 0);
    EXPECT_LT(whole.ratio, 1);

    QuestionWindow *w = openQuestion(5);
    ASSERT_TRUE(w->wholeVolumeCheck->isEnabled());
    w->answerOptions[0]->click();
    w->answerButton->click();
    EXPECT_FALSE(w->wholeVolumeValue->isVisibleTo(w)) << "not asked for";

    w->wholeVolumeCheck->click();
    w->answerButton->click();
    EXPECT_TRUE(w->wholeVolumeValue->isVisibleTo(w));
    EXPECT_NEAR(shownNumber(w->wholeVolumeValue), 42370.11, volumeTolerance);
    EXPECT_EQ(w->wholeVolumeValue->text(),
              QString::fromStdString(fixedText(basis.q6.volume + whole.blackVolume, 3)));
    EXPECT_EQ(w->wholeVolumeValue->toolTip(),
              QString::fromStdString(
                  "黒塗りつぶし部分のみの体積：" + fixedText(whole.blackVolume, 3) + " (" +
                  fixedText(whole.part1, 3) + "+" + fixedText(whole.part2, 3) + ")"));
    EXPECT_EQ(w->solutionBox->toolTip(),
              QString::fromStdString("全体積の円柱移動体積比：" + fixedText(whole.ratio, 3)));
    EXPECT_EQ(w->solutionBox->toPlainText().split('\n').size(), 2) << "nothing appended";
    const QString caption = w->wholeVolumeValue->text();

    w->wholeVolumeCheck->click();
    w->answerButton->click();
    EXPECT_FALSE(w->wholeVolumeValue->isVisibleTo(w));

    // Closed by its button or its title bar and opened again: the same whole
    // volume.
    for (const bool byButton : {true, false}) {
        if (byButton)
            w->closeButton->click();
        else
            w->close();
        w = openQuestion(5);
        w->wholeVolumeCheck->click();
        w->answerOptions[0]->click();
        w->answerButton->click();
        EXPECT_TRUE(w->wholeVolumeValue->isVisibleTo(w));
        EXPECT_EQ(w->wholeVolumeValue->text(), caption);
    }
}

// With the box unavailable the whole volume is never shown.
TEST_F(QuizTest, DisabledWholeVolumeBoxShowsNothing) {
    useRun({130, 260, 110, 60}, 0.5);
    QuestionWindow *w = openQuestion(5);
    ASSERT_FALSE(w->wholeVolumeCheck->isEnabled());
    w->wholeVolumeCheck->click();
    w->answerOptions[1]->click();
    w->answerButton->click();
    EXPECT_FALSE(w->wholeVolumeCheck->isChecked());
    EXPECT_FALSE(w->wholeVolumeValue->isVisibleTo(w));
}
