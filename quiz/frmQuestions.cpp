/*
 * Lays out six question buttons in a frame with a close button below, and turns their clicks into
 * questionChosen() and closeClicked(). Texts that depend on the language are set by retranslate(),
 * which the constructor also calls.
 */
#include "quiz/frmQuestions.h"

#include "quiz/CaptionFrame.h"
#include "ui/Button.h"
#include "ui/Layout.h"

#include <QPushButton>

frmQuestions::frmQuestions(QWidget *parent) : Form(parent) {
    setObjectName(QStringLiteral("frmQuestions"));
    setLayoutGeometry(3015, 3690, 3495, 2280);

    fraQuestions = new CaptionFrame(this, QString(), layoutBlue, 120, 120, 3255, 1335);
    fraQuestions->setObjectName(QStringLiteral("fraQuestions"));

    const double lefts[3] = {240, 1200, 2160};
    const double tops[2] = {240, 720};
    const char *const captions[6] = {"Q1", "Q2", "Q3", "Q4", "Q5", "Q6"};
    // The remainder picks the column and the quotient the row: i = 2 gives 2160, 240 and i = 3
    // starts the second row at 240, 720.
    for (int i = 0; i < 6; ++i) {
        cmdQ[i] = makeButton(fraQuestions, QStringLiteral("cmdQ%1").arg(i),
                             QString::fromLatin1(captions[i]), lefts[i % 3], tops[i / 3], 855, 375);
        // Captures i by value, so each button keeps its own index after the loop.
        connect(cmdQ[i], &QPushButton::clicked, this, [this, i] { emit questionChosen(i); });
    }

    cmdClose = makeButton(this, QStringLiteral("cmdClose"), QString(), 360, 1680, 2775, 375);
    connect(cmdClose, &QPushButton::clicked, this, &frmQuestions::closeClicked);
    setEscapeButton(cmdClose);

    cmdQ[0]->setFocus();
    retranslate();
}

void frmQuestions::retranslate() {
    setAccessibleName(tr("質問"));
    fraQuestions->setCaption(tr("質問"));
    cmdClose->setText(tr("close"));
}
