/*
 * Asks one question and judges the answer given to it. Construction runs in a fixed order: the
 * controls are made, their fixed texts are set, then load() sets up the question and fills them.
 * The setup is kept in m_setup, from which showQuestion() and showSolution() write the texts, so
 * that a change of language can write them again without a new draw. Pressing "answer" leads
 * through answer() to the solution and, for the last question, to the whole volume, which is
 * computed on first demand and kept.
 */
#include "quiz/QuestionWindow.h"

#include "model/analysis/WholeVolume.h"
#include "model/lesson/VariantCode.h"
#include "quiz/CaptionFrame.h"
#include "ui/Button.h"
#include "ui/DisplayScale.h"
#include "ui/Label.h"
#include "ui/Layout.h"
#include "ui/LineControl.h"
#include "ui/Platform.h"
#include "ui/QtTranslator.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

namespace {

// A multi-line text box with plain text in `colour`, wrapped at its width,
// without scroll bars. The program writes it; the user can select and copy
// the text but not change it.
QTextEdit *makeTextBox(QWidget *parent, const QString &name, double left, double top, double width,
                       double height, const QColor &colour) {
    auto *box = new QTextEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    // Set after setReadOnly(), which puts interaction flags of its own in place and would undo
    // these.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setAcceptRichText(false);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setLineWrapMode(QTextEdit::WidgetWidth);
    box->setTabChangesFocus(true);
    box->document()->setDocumentMargin(1);
    setTextColour(box, colour);
    placeControl(box, left, top, width, height);
    return box;
}

// Lines as close as the laid-out text boxes expect: the CJK fallback faces
// space their lines far wider than the faces the layout was made for.
void formatLines(QTextDocument *document, Qt::Alignment alignment) {
    // The format is merged into the blocks there are now, so this has to run after the text is
    // set, not before; a height of 80 means 80 % of a line's natural height.
    QTextCursor all(document);
    all.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(alignment);
    format.setLineHeight(80, QTextBlockFormat::ProportionalHeight);
    all.mergeBlockFormat(format);
}

// Replace the box's text, lines formatted as above.
void setText(QTextEdit *box, const QString &text, Qt::Alignment alignment) {
    box->setPlainText(text);
    formatLines(box->document(), alignment);
}

// The box's face at its laid-out size, or at the largest smaller size at which
// every line of `text` keeps to one line and all of them to the box's height:
// the fallback faces set the question lines wider than the face the layout
// was made for.
QFont fittingFont(const QTextEdit *box, const QString &text) {
    // The search goes down in steps of 0.25 and stops at the first size not above this one,
    // whether the text fits or not. With a scale of 1 and a start at 8.25 it tries at most ten
    // sizes, 8.25 to 6. With a scale of 1.25 and a start at 10.3125 the limit is 7.5, and the last
    // size tried is 7.3125, a little below it.
    const double smallest = 6 * displayScale();
    const QRect inner = box->contentsRect();
    // A document apart from the box, so that trial sizes do not show on the screen. It takes the
    // box's margin, width and line format; if these differed from what setText() gives the box,
    // the measure would be wrong.
    QTextDocument probe;
    probe.setDocumentMargin(box->document()->documentMargin());
    probe.setTextWidth(inner.width());
    for (double size = scaledLayoutFont(box).pointSizeF();; size -= 0.25) {
        const QFont font = proportionalFont(size, false);
        probe.setDefaultFont(font);
        probe.setPlainText(text);
        formatLines(&probe, Qt::AlignLeft);
        // Asking for the size lays the whole probe out, which the line counts below rely on. Each
        // line of the text is a block of its own, and a block with a line count above 1 was
        // wrapped.
        bool fits = probe.size().height() <= inner.height();
        for (QTextBlock block = probe.begin(); fits && block.isValid(); block = block.next())
            fits = block.layout()->lineCount() == 1;
        if (fits || size <= smallest)
            return font;
    }
}

// A centred label with a single border on the window background colour.
QLabel *makeBoxedLabel(QWidget *parent, const QString &name, const QString &caption, double left,
                       double top, double width, double height, const QColor &colour) {
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    // Plain text, so that a condition with a "<" in it is shown as written and not taken for
    // markup.
    label->setTextFormat(Qt::PlainText);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    label->setPalette(palette);
    setTextColour(label, colour);
    setSingleBorder(label);
    label->setAlignment(Qt::AlignCenter);
    placeControl(label, left, top, width, height);
    return label;
}

// An option button that a click anywhere in its laid-out area selects, not
// only on its indicator and caption.
class OptionButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};

} // namespace

// retranslate() runs here before there is a question and stops at its m_loaded test; load() then
// sets the question up in the language in force. The basis is copied into the window, while the
// platform is only referred to and must outlive it.
QuestionWindow::QuestionWindow(const QuizBasis &basis, int index, const QuestionDraw &draw,
                               Platform &platform, QWidget *parent)
    : Form(parent), m_basis(basis), m_index(index), m_platform(platform) {
    buildLayout();
    retranslate();
    load(draw);
}

void QuestionWindow::setVariantCode(const std::string &code) {
    m_variantCode = code;
    retranslate();
}

void QuestionWindow::buildLayout() {
    setObjectName(QStringLiteral("QuestionWindow"));
    setLayoutGeometry(2865, 3015, 3990, 5235);
    const QColor black(0, 0, 0);

    questionBox = makeTextBox(this, QStringLiteral("questionBox"), 240, 120, 3495, 975, layoutBlue);
    setLayoutFont(questionBox, proportionalFont(8.25, false));

    questionTitle = makeBoxedLabel(this, QStringLiteral("questionTitle"), QString(), 240, 1320,
                                   3495, 255, layoutRed);
    questionTitle->hide();

    const double separatorTops[3] = {1800, 3120, 4320};
    for (int i = 0; i < 3; ++i)
        ruleLines[i] = makeLineControl(this, QStringLiteral("ruleLines%1").arg(i), 240, 3720,
                                       separatorTops[i], palette().color(QPalette::WindowText));

    answerFrame = new CaptionFrame(this, QString(), black, 240, 2040, 3495, 855);
    answerFrame->setObjectName(QStringLiteral("answerFrame"));
    // These captions last only until load(), where showQuestion() writes the question's own limits
    // over them.
    const char *const designCaptions[4] = {"<=5", "<=10", "<=15", "> 15"};
    // Options run row by row in two columns: option 2 has 2 % 2 = 0 and 2 / 2 = 1, so it stands at
    // left 480, top 480 in the frame. As children of one parent the radio buttons exclude each
    // other, so at most one is checked.
    const double optionLefts[2] = {480, 1920};
    const double optionTops[2] = {240, 480};
    for (int i = 0; i < 4; ++i) {
        answerOptions[i] = new OptionButton(QString::fromLatin1(designCaptions[i]), answerFrame);
        answerOptions[i]->setObjectName(QStringLiteral("answerOptions%1").arg(i));
        setLayoutFont(answerOptions[i], monospaceFont(8.25, true));
        setTextColour(answerOptions[i], black);
        placeControl(answerOptions[i], optionLefts[i % 2], optionTops[i / 2], 1215, 255);
    }

    solutionBox =
        makeTextBox(this, QStringLiteral("solutionBox"), 240, 3360, 3495, 495, layoutBlue);
    solutionBox->hide();

    wholeVolumeCheck = new QCheckBox(this);
    wholeVolumeCheck->setObjectName(QStringLiteral("wholeVolumeCheck"));
    placeControl(wholeVolumeCheck, 600, 3960, 1095, 255);
    wholeVolumeCheck->hide();

    wholeVolumeValue =
        makeBoxedLabel(this, QStringLiteral("wholeVolumeValue"), QStringLiteral("vvvvvv.vvv"), 1920,
                       3960, 1455, 255, layoutBlue);
    wholeVolumeValue->hide();

    answerButton =
        makeButton(this, QStringLiteral("answerButton"), QString(), 480, 4560, 1095, 435);
    setDefaultButton(answerButton);
    connect(answerButton, &QPushButton::clicked, this, &QuestionWindow::answer);

    closeButton = makeButton(this, QStringLiteral("closeButton"), QString(), 2400, 4560, 1095, 435);
    connect(closeButton, &QPushButton::clicked, this, &QuestionWindow::closeClicked);
    setEscapeButton(closeButton);

    questionBox->installEventFilter(this);
    solutionBox->installEventFilter(this);
    questionBox->setFocus();
}

void QuestionWindow::retranslate() {
    setAccessibleName(tr("質問 Q%1").arg(m_index + 1));
    questionBox->setAccessibleName(tr("質問文"));
    solutionBox->setAccessibleName(tr("解答"));
    for (QFrame *line : ruleLines)
        line->setAccessibleName(tr("区切り線"));
    answerFrame->setCaption(tr("回答"));
    wholeVolumeCheck->setText(tr("全体積"));
    wholeVolumeCheck->setToolTip(tr("黒塗りつぶし部分を含んだ挿入体積の表示"));
    answerButton->setText(tr("answer"));
    answerButton->setToolTip(tr("回答の評価"));
    closeButton->setText(tr("close"));
    // The window is narrow: its title is the variant's name alone.
    if (!m_variantCode.empty())
        setWindowTitle(qtText(variantName(m_variantCode, programTranslator())));
    if (!m_loaded)
        return;
    // The setup is put into the new language in place, with no draw passed, so the question asked
    // stays the same.
    translateQuestion(m_setup, m_basis, programTranslator());
    showQuestion();
    if (m_right)
        showSolution(*m_right);
    // The label is shown only once showWholeVolume() has stored a volume, which the tips read.
    // isVisibleTo() asks about the label's own state, so the test also works while the window
    // itself is hidden.
    if (wholeVolumeValue->isVisibleTo(this))
        showWholeVolumeTips();
}

void QuestionWindow::displayScaleChanged() {
    // The question's face fitted again to the box at its new size.
    if (m_loaded)
        showQuestion();
}

bool QuestionWindow::eventFilter(QObject *watched, QEvent *event) {
    // Enter in a text box presses the default button, as it does elsewhere
    // in the window, instead of breaking the line.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Enter on the number pad carries KeypadModifier, which is masked out so that both keys
        // count. With Shift, Ctrl or Alt held the key is not taken here and goes on to the form's
        // filter.
        if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            keyPressEvent(key);
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

void QuestionWindow::load(const QuestionDraw &draw) {
    m_setup = setupQuestion(m_basis, m_index, draw, programTranslator());
    m_loaded = true;
    showQuestion();
    if (m_setup.conditionShown)
        questionTitle->show();
    if (m_index == questionCount - 1) {
        wholeVolumeCheck->show();
        wholeVolumeCheck->setEnabled(wholeVolumeAvailable(m_basis));
    }
}

void QuestionWindow::showQuestion() {
    const QString question = qtText(questionText(m_setup));
    questionBox->setFont(fittingFont(questionBox, question));
    setText(questionBox, question, Qt::AlignLeft);
    if (m_setup.conditionShown)
        questionTitle->setText(qtText(m_setup.condition));
    const auto captions = optionCaptions(m_setup.optionLimit, programTranslator());
    for (int i = 0; i < 4; ++i)
        answerOptions[i]->setText(qtText(captions[i]));
}

void QuestionWindow::showSolution(bool right) {
    setText(solutionBox,
            qtText(solutionText(m_basis, m_index, m_setup.answerValue, m_setup.optionLimit, right,
                                programTranslator())),
            Qt::AlignHCenter);
}

// Can run more than once: a later press judges the option then checked and writes the solution
// again. Without a choice only a message appears, and nothing judged before is changed.
void QuestionWindow::answer() {
    int chosen = -1;
    for (int i = 0; i < 4 && chosen < 0; ++i) {
        if (answerOptions[i]->isChecked())
            chosen = i;
    }
    if (chosen < 0) {
        m_platform.boxes.show(QStringLiteral("information"), tr("回答を選択してください。"),
                              MessageIcon::Information);
        return;
    }
    m_right = isRightOption(chosen, m_setup.answerValue, m_setup.optionLimit);
    showSolution(*m_right);
    if (m_index == questionCount - 1)
        showWholeVolume();
    solutionBox->show();
    m_platform.beeper.beep();
}

// Reads the check box as it stands when "answer" is pressed; ticking it alone changes nothing
// until the next press.
void QuestionWindow::showWholeVolume() {
    if (!wholeVolumeCheck->isChecked()) {
        wholeVolumeValue->hide();
        return;
    }
    // The basis cannot change while the window lives, so one computation serves every later press.
    if (!m_wholeVolume)
        m_wholeVolume = wholeVolume(m_basis.characteristics.dimensions, m_basis.q6);
    wholeVolumeValue->setText(qtText(wholeVolumeCaption(m_basis.q6, *m_wholeVolume)));
    showWholeVolumeTips();
    wholeVolumeValue->show();
}

// Reads m_wholeVolume without a test, so a caller must make sure that it holds a value.
void QuestionWindow::showWholeVolumeTips() {
    wholeVolumeValue->setToolTip(qtText(blackVolumeTip(*m_wholeVolume, programTranslator())));
    solutionBox->setToolTip(qtText(wholeVolumeRatioTip(*m_wholeVolume, programTranslator())));
}
