// A worksheet's variant opened by its code in the whole program: after a run
// the quiz asks every question with the sheet's points and options, the
// answer the key gives is judged right, and V and S are the key's.
#include "lesson/SheetTranslator.h"
#include "lesson/VariantCodeDialog.h"
#include "lesson/WorksheetPdf.h"
#include "model/commandline/CommandLine.h"
#include "model/lesson/Presets.h"
#include "model/lesson/Worksheet.h"
#include "model/parameters/Startup.h"
#include "model/run/Run.h"
#include "quiz/CaptionFrame.h"
#include "quiz/QuestionMenu.h"
#include "quiz/QuestionWindow.h"
#include "tests/app/StartedProgram.h"
#include "tests/support/CaseName.h"
#include "tests/support/PdfText.h"
#include "ui/Language.h"
#include "ui/QtTranslator.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

std::string u8(const QString &text) {
    return text.toStdString();
}

// The numbers of a text in order: "座標x=32, 座標y=-12" on screen and
// "P：x=32, y=-12" on paper both give 32, -12.
std::vector<std::string> numbersIn(const std::string &text) {
    static const QRegularExpression number(QStringLiteral("-?[0-9]+(?:\\.[0-9]+)?"));
    std::vector<std::string> numbers;
    for (const QRegularExpressionMatch &m : number.globalMatch(QString::fromStdString(text)))
        numbers.push_back(u8(m.captured()));
    return numbers;
}

// A text with its runs of blanks taken as one blank, as pdftotext sets the
// key's columns; the key's font maps the full-width tilde of "87～90" back as
// a wave dash, the same glyph.
std::string simplified(const QString &text) {
    return u8(QString(text).replace(QChar(0x301C), QChar(0xFF5E)).simplified());
}

// V and S as the front view shows them, without the blanks that align them:
// "V=67232.294".
std::string readout(const QLabel *label) {
    return u8(label->text().simplified().remove(QLatin1Char(' ')));
}

// What the program shows of one question: its condition line (empty where
// none is shown), its four options, and after the key's option was answered
// the verdict and the solution line.
struct ShownQuestion {
    std::string condition;
    std::array<std::string, 4> captions;
    std::string verdict;
    std::string solution;
};

struct ShownVariant {
    std::string title;       // the panel's
    std::string menuCaption; // the question menu's
    std::string quizTitles;  // the question menu's and windows' titles, one a line
    std::string volume;
    std::string area;
    std::array<ShownQuestion, questionCount> questions;
};

// The variant opened as a teacher opens it: ファイル → 問題用紙のコードから開く…
// with the code typed in, or the command line's --params-from-code.
void openByMenu(Program &program, const std::string &code) {
    program.menus.variantCodeAction->trigger();
    auto *dialog = program.config.findChild<VariantCodeDialog *>();
    ASSERT_NE(dialog, nullptr);
    dialog->codeEdit->setText(QString::fromStdString(code));
    dialog->openButton->click();
    EXPECT_FALSE(dialog->isVisible()) << code;
    delete dialog;
}

void openByCommandLine(Program &program, const std::string &code) {
    const CommandLineResult parsed = parseCommandLine({"--params-from-code", code});
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    program.openStartSet(parsed.command);
}

// "draw" run to its end, then every question opened from the menu and the
// key's option answered.
ShownVariant runAndAsk(StartedProgram &p, const Variant &key) {
    Program &program = p.program;
    ShownVariant shown;
    shown.title = u8(program.config.windowTitle());
    program.config.drawButton->click();
    p.runToEnd();
    shown.volume = readout(program.draw2.volumeReadout());
    shown.area = readout(program.draw2.areaReadout());
    for (int i = 0; i < questionCount; ++i) {
        program.draw.questionButton()->click();
        QuestionMenu *menu = program.quiz.menu();
        if (!menu)
            break;
        shown.menuCaption = u8(menu->questionFrame->caption());
        shown.quizTitles += u8(menu->windowTitle()) + "\n";
        menu->questionButtons[i]->click();
        QuestionWindow *window = program.quiz.question();
        if (!window)
            break;
        shown.quizTitles += u8(window->windowTitle()) + "\n";
        ShownQuestion &q = shown.questions[static_cast<std::size_t>(i)];
        if (window->questionTitle->isVisibleTo(window))
            q.condition = u8(window->questionTitle->text());
        for (int o = 0; o < 4; ++o)
            q.captions[static_cast<std::size_t>(o)] = u8(window->answerOptions[o]->text());
        window->answerOptions[key.questions[static_cast<std::size_t>(i)].rightOption]->click();
        window->answerButton->click();
        const QStringList lines = window->solutionBox->toPlainText().split(QLatin1Char('\n'));
        q.verdict = u8(lines.value(0));
        q.solution = u8(lines.value(1));
        window->closeButton->click();
    }
    return shown;
}

// The key's variant against the screen: the points of Q1 and Q6 as the
// condition lines give them, the options, the key's option judged right
// with the key's solution, V and S.
void expectShownAsKey(const ShownVariant &shown, const Variant &key, const Translator &tr) {
    const std::string variant = variantName(key.code, tr);
    EXPECT_EQ(shown.title, variant + " — Tobrane");
    EXPECT_NE(shown.menuCaption.find(variant), std::string::npos) << shown.menuCaption;
    std::string quizTitles;
    for (int i = 0; i < 2 * questionCount; ++i)
        quizTitles += variant + "\n";
    EXPECT_EQ(shown.quizTitles, quizTitles);
    EXPECT_EQ(shown.volume, volumeLine(key));
    EXPECT_EQ(shown.area, areaLine(key));
    const std::string right = tr.text("Questions", "正解です！");
    for (std::size_t i = 0; i < questionCount; ++i) {
        SCOPED_TRACE("Q" + std::to_string(i + 1));
        const SheetQuestion &k = key.questions[i];
        const ShownQuestion &q = shown.questions[i];
        EXPECT_EQ(numbersIn(q.condition), numbersIn(k.paper.condition));
        EXPECT_EQ(q.condition, k.setup.condition);
        EXPECT_EQ(q.captions, k.captions);
        EXPECT_EQ(q.verdict.rfind(right, 0), 0u) << q.verdict;
        EXPECT_EQ(q.solution, k.solution);
    }
}

// The key's page of a variant as pdftotext reads it, against the screen: its
// V and S lines, and for each question its line "Q1 B 87～90" with the
// option the screen judged right, the condition line with the screen's
// numbers and the solution line.
void expectKeyPageShown(const QString &page, const ShownVariant &shown, const Variant &key) {
    std::vector<std::string> lines;
    for (const QString &line : page.split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            lines.push_back(simplified(line));
    const auto at = [&lines](const std::string &start) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind(start, 0) == 0)
                return i;
        return lines.size();
    };
    const auto line = [&lines](std::size_t i) { return i < lines.size() ? lines[i] : ""; };
    ASSERT_TRUE(page.contains(QString::fromStdString(key.code))) << "no page of " << key.code;
    EXPECT_EQ(line(at("V=")), shown.volume + " mm³");
    EXPECT_EQ(line(at("S=")), shown.area + " mm²");
    for (std::size_t i = 0; i < questionCount; ++i) {
        SCOPED_TRACE("Q" + std::to_string(i + 1));
        const ShownQuestion &q = shown.questions[i];
        const std::size_t answer = at("Q" + std::to_string(i + 1) + " ");
        const int option = key.questions[i].rightOption;
        EXPECT_EQ(line(answer), "Q" + std::to_string(i + 1) + " " + optionLetter(option) + " " +
                                    simplified(QString::fromStdString(
                                        q.captions[static_cast<std::size_t>(option)])));
        std::size_t next = answer + 1;
        if (!q.condition.empty()) {
            EXPECT_EQ(numbersIn(line(next)), numbersIn(q.condition));
            ++next;
        }
        EXPECT_EQ(line(next), simplified(QString::fromStdString(q.solution)));
    }
}

struct VariantQuiz : ::testing::TestWithParam<const char *> {
    void TearDown() override { setProgramLanguage(QStringLiteral("ja")); }
};

// 30 variants of two seeds, opened by the menu and by the command line in
// turn in one program, each run and asked; the first three also read back
// from the key's PDF.
TEST_P(VariantQuiz, AsksWhatTheSheetAsksAndTheKeyAnswers) {
    const QString language = QString::fromLatin1(GetParam());
    setProgramLanguage(language);
    const SheetTranslator sheet(language);
    for (const char *seed : {"K7Q2", "M4N8"}) {
        SCOPED_TRACE(seed);
        const std::vector<Variant> keys = worksheetVariants(*seedOfCode(seed), 30, sheet);
        StartedProgram p;
        std::vector<ShownVariant> shown;
        for (std::size_t v = 0; v < keys.size(); ++v) {
            SCOPED_TRACE(keys[v].code);
            if (v % 2 == 0)
                openByMenu(p.program, keys[v].code);
            else
                openByCommandLine(p.program, keys[v].code);
            EXPECT_EQ(p.program.model.parameters.dimensions(), keys[v].params);
            shown.push_back(runAndAsk(p, keys[v]));
            // The side view's fill stops at the sheet's height of Q6.
            EXPECT_EQ(p.program.scene.runTable().q6AngleTo,
                      q6AngleTo(codedVariant(*parseVariantCode(keys[v].code)).quiz.q6Fraction));
            expectShownAsKey(shown.back(), keys[v], programTranslator());
        }
        const std::vector<Variant> read(keys.begin(), keys.begin() + 3);
        const QStringList pages = pdfText(answersPdf(read, SheetContents{}, sheet))
                                      .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        ASSERT_EQ(pages.size(), 3) << "pdftotext could not read the key";
        for (std::size_t v = 0; v < read.size(); ++v) {
            SCOPED_TRACE(read[v].code);
            expectKeyPageShown(pages[static_cast<qsizetype>(v)], shown[v], read[v]);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, VariantQuiz, ::testing::Values("ja", "en"));

// What is done once a variant was opened by its code, and whether its quiz
// still holds after it.
struct AfterOpening {
    const char *name;
    std::function<void(Program &, const CodedVariant &)> act;
    bool variantHolds;
};

void PrintTo(const AfterOpening &c, std::ostream *out) {
    *out << c.name;
}

class VariantQuizEnds : public ::testing::TestWithParam<AfterOpening> {};

// A variant's quiz holds while its parameters are in force: once they change
// by any other way, even back to the variant's, the run draws Q6's boundary
// and the questions their points and options from the random source again,
// and the titles no longer name the variant.
TEST_P(VariantQuizEnds, WhenItsParametersChangeOtherwise) {
    const AfterOpening &c = GetParam();
    StartedProgram p;
    Program &program = p.program;
    const CodedVariant variant = codedVariant(*parseVariantCode("K7Q2-01"));
    ASSERT_TRUE(program.openVariant(variant));
    c.act(program, variant);
    ASSERT_EQ(program.model.parameters.dimensions(), variant.params);
    EXPECT_EQ(program.model.quiz.variant.has_value(), c.variantHolds);
    EXPECT_EQ(program.config.windowTitle() == QStringLiteral("問題用紙 K7Q2-01 — Tobrane"),
              c.variantHolds);

    // The random source hands out 0.5 for every draw.
    program.config.drawButton->click();
    p.runToEnd();
    const double fraction = c.variantHolds ? variant.quiz.q6Fraction : q6FractionOf(0.5f);
    EXPECT_EQ(program.model.quiz.q6Fraction, fraction);
    const QuestionDraw drawn =
        c.variantHolds ? variant.quiz.questions[0] : QuestionDraw{0.5f, 0.5f};
    const QuestionSetup q1 =
        setupQuestion(quizBasis(computeCharacteristics(variant.params), fraction), 0, drawn);
    program.draw.questionButton()->click();
    EXPECT_EQ(u8(program.quiz.menu()->questionFrame->caption()),
              c.variantHolds ? "質問 (問題用紙 K7Q2-01)" : "質問");
    program.quiz.menu()->questionButtons[0]->click();
    QuestionWindow *window = program.quiz.question();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(u8(window->questionTitle->text()), q1.condition);
    EXPECT_EQ(window->optionLimit(), q1.optionLimit);
}

const AfterOpening afterOpening[] = {
    {"the_same_code_opened_again",
     [](Program &program, const CodedVariant &v) { program.openVariant(v); }, true},
    {"a_refused_set_leaves_its_parameters",
     [](Program &program, const CodedVariant &) {
         // The cylinder is wider than the cone.
         program.openSet({50, 100, 20, 100});
     },
     true},
    {"another_set_and_back",
     [](Program &program, const CodedVariant &v) {
         program.openSet(startupDimensions());
         program.openSet(v.params);
     },
     false},
    {"a_parameter_keyed_up_and_down",
     [](Program &program, const CodedVariant &) {
         QTest::keyClick(program.config.valueLabel[0], Qt::Key_Up);
         QTest::keyClick(program.config.valueLabel[0], Qt::Key_Down);
     },
     false},
};

INSTANTIATE_TEST_SUITE_P(Cases, VariantQuizEnds, ::testing::ValuesIn(afterOpening),
                         caseName<::testing::TestParamInfo<AfterOpening>>);

// ファイル → 問題用紙のコードから開く…: a text that is no code is told and the
// dialog stays open; none is opened.
TEST(VariantCodeDialog, RefusesATextThatIsNoCode) {
    StartedProgram p;
    VariantCodeDialog *dialog = p.program.variantCodeAsked();
    dialog->codeEdit->setText(QStringLiteral("K7Q2-61"));
    dialog->openButton->click();
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_EQ(p.test.boxes.shown.size(), 1u);
    EXPECT_EQ(p.test.boxes.shown[0].text,
              QStringLiteral("問題用紙の番号は K7Q2-05 のように書きます。"));
    EXPECT_FALSE(p.program.model.quiz.variant);
    dialog->cancelButton->click();
    EXPECT_FALSE(dialog->isVisible());
}

} // namespace
