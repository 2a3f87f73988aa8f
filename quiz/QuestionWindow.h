#pragma once

#include "model/analysis/Questions.h"
#include "model/analysis/WholeVolume.h"
#include "ui/Form.h"

#include <array>
#include <optional>
#include <string>

struct Platform;
class QCheckBox;
class QFrame;
class CaptionFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QTextEdit;

// One question of the quiz: the question text and its condition line, four
// options around the computed answer, "answer" to judge the choice and show
// the solution, and for Q6 the whole inserted volume on request. The question
// is set up from the quiz's basis and its draw while the window is being
// built.
class QuestionWindow : public Form {
    Q_OBJECT
public:
    // Question `index` (0 is Q1, 5 is Q6) asked from `basis` with `draw`.
    QuestionWindow(const QuizBasis &basis, int index, const QuestionDraw &draw, Platform &platform,
                   QWidget *parent = nullptr);

    QTextEdit *questionBox;
    QLabel *questionTitle;
    std::array<QFrame *, 3> ruleLines;
    static_assert(std::tuple_size_v<decltype(ruleLines)> == 3);
    CaptionFrame *answerFrame;
    std::array<QRadioButton *, 4> answerOptions;
    static_assert(std::tuple_size_v<decltype(answerOptions)> == 4);
    QTextEdit *solutionBox;
    QCheckBox *wholeVolumeCheck;
    QLabel *wholeVolumeValue;
    QPushButton *answerButton;
    QPushButton *closeButton;

    // The right answer of the open question, in the unit its solution shows.
    double answerValue() const { return m_setup.answerValue; }
    // The bounds written on the four options.
    const std::array<double, 4> &optionLimit() const { return m_setup.optionLimit; }
    // The question as set up (Q1's point included).
    const QuestionSetup &setup() const { return m_setup; }
    // Which question it is: 0 is Q1, 5 is Q6.
    int questionIndex() const { return m_index; }
    // The question is the one of the worksheet's variant `code`: the title
    // names it.
    void setVariantCode(const std::string &code);

signals:
    // "close" was pressed.
    void closeClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void retranslate() override;
    void displayScaleChanged() override;

private:
    void buildLayout();
    void load(const QuestionDraw &draw);
    void showQuestion();
    void answer();
    void showSolution(bool right);
    void showWholeVolume();
    void showWholeVolumeTips();

    const QuizBasis m_basis;
    const int m_index;
    Platform &m_platform;
    QuestionSetup m_setup;
    // Q6's whole volume, once asked for.
    std::optional<WholeVolume> m_wholeVolume;
    bool m_loaded = false;
    std::optional<bool> m_right; // the last answer judged: right or not
    std::string m_variantCode;   // empty: no variant's
};
