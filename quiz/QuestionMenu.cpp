/*
 * Builds the quiz's menu in the layout units of Form and turns its buttons into two signals, one
 * carrying the index of the question chosen and one for closing; opening and closing windows is
 * left to whoever receives them. The constructor makes the controls first and sets the translated
 * texts last, through retranslate(), which a new variant code runs again.
 */
#include "quiz/QuestionMenu.h"

#include "model/lesson/VariantCode.h"
#include "quiz/CaptionFrame.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Layout.h"
#include "ui/QtTranslator.h"

#include <QPushButton>

QuestionMenu::QuestionMenu(QWidget *parent) : Form(parent) {
    setObjectName(QStringLiteral("QuestionMenu"));
    setLayoutGeometry(3015, 3690, 3495, 2280);

    questionFrame = new CaptionFrame(this, QString(), layoutBlue, 120, 120, 3255, 1335);
    questionFrame->setObjectName(QStringLiteral("questionFrame"));

    // Three columns and two rows, filled row by row: button 4 (Q5) has 4 % 3 = 1 and 4 / 3 = 1, so
    // it stands at left 1200, top 720, measured inside the frame.
    const double lefts[3] = {240, 1200, 2160};
    const double tops[2] = {240, 720};
    const char *const captions[6] = {"Q1", "Q2", "Q3", "Q4", "Q5", "Q6"};
    for (int i = 0; i < 6; ++i) {
        questionButtons[i] =
            makeButton(questionFrame, QStringLiteral("questionButtons%1").arg(i),
                       QString::fromLatin1(captions[i]), lefts[i % 3], tops[i / 3], 855, 375);
        connect(questionButtons[i], &QPushButton::clicked, this,
                [this, i] { emit questionChosen(i); });
    }

    closeButton = makeButton(this, QStringLiteral("closeButton"), QString(), 360, 1680, 2775, 375);
    connect(closeButton, &QPushButton::clicked, this, &QuestionMenu::closeClicked);
    setEscapeButton(closeButton);

    questionButtons[0]->setFocus();
    retranslate();
}

void QuestionMenu::setVariantCode(const std::string &code) {
    m_variantCode = code;
    retranslate();
}

void QuestionMenu::retranslate() {
    setAccessibleName(tr("質問"));
    closeButton->setText(tr("close"));
    if (m_variantCode.empty()) {
        questionFrame->setCaption(tr("質問"));
        return;
    }
    const QString variant = qtText(variantName(m_variantCode, programTranslator()));
    questionFrame->setCaption(tr("質問 (%1)").arg(variant));
    // The window is narrow: its title is the variant's name alone.
    setWindowTitle(variant);
}
