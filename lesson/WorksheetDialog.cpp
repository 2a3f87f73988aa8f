#include "lesson/WorksheetDialog.h"

#include "lesson/SheetTranslator.h"
#include "lesson/WorksheetPdf.h"
#include "model/Worksheet.h"
#include "ui/Language.h"
#include "ui/error_disp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

WorksheetDialog::WorksheetDialog(Platform &platform, std::function<bool(const Dimensions &)> apply,
                                 QWidget *parent)
    : QDialog(parent), m_platform(platform), m_apply(std::move(apply)) {
    setObjectName(QStringLiteral("WorksheetDialog"));
    setWindowTitle(tr("問題用紙"));
    auto *form = new QFormLayout;
    spnVariants = new QSpinBox(this);
    spnVariants->setObjectName(QStringLiteral("spnVariants"));
    spnVariants->setRange(1, maxVariants);
    spnVariants->setValue(30);
    form->addRow(tr("問題用紙の枚数(&N):"), spnVariants);

    txtSeed = new QLineEdit(this);
    txtSeed->setObjectName(QStringLiteral("txtSeed"));
    const QString letters = QString::fromLatin1(seedAlphabet);
    txtSeed->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[%1%2]{0,4}").arg(letters, letters.toLower())), this));
    txtSeed->setToolTip(tr("同じコードから同じ問題用紙ができます"));
    cmdNewSeed = new QPushButton(tr("新しいコード(&C)"), this);
    cmdNewSeed->setObjectName(QStringLiteral("cmdNewSeed"));
    auto *seedRow = new QHBoxLayout;
    seedRow->addWidget(txtSeed);
    seedRow->addWidget(cmdNewSeed);
    // A row of two controls has no buddy of its own: the label's key goes to the code.
    auto *seedLabel = new QLabel(tr("コード(&S):"), this);
    seedLabel->setBuddy(txtSeed);
    form->addRow(seedLabel, seedRow);

    chkQuestions = new QCheckBox(tr("六つの問題 (選択式)(&Q)"), this);
    chkQuestions->setObjectName(QStringLiteral("chkQuestions"));
    chkQuestions->setChecked(true);
    chkQuantities = new QCheckBox(tr("体積 V と面積 S を求める(&V)"), this);
    chkQuantities->setObjectName(QStringLiteral("chkQuantities"));
    chkQuantities->setChecked(true);
    chkNet = new QCheckBox(tr("切り抜く展開図(&T)"), this);
    chkNet->setObjectName(QStringLiteral("chkNet"));
    auto *contents = new QVBoxLayout;
    for (QCheckBox *box : {chkQuestions, chkQuantities, chkNet})
        contents->addWidget(box);
    form->addRow(tr("問題用紙の内容:"), contents);

    cboLanguage = new QComboBox(this);
    cboLanguage->setObjectName(QStringLiteral("cboLanguage"));
    cboLanguage->addItem(QStringLiteral("日本語"), QStringLiteral("ja"));
    cboLanguage->addItem(QStringLiteral("English"), QStringLiteral("en"));
    cboLanguage->setCurrentIndex(programLanguage() == QStringLiteral("en") ? 1 : 0);
    form->addRow(tr("言語(&L):"), cboLanguage);

    auto *codeBox = new QGroupBox(tr("問題用紙の番号からパラメーターを開く"), this);
    txtCode = new QLineEdit(codeBox);
    txtCode->setObjectName(QStringLiteral("txtCode"));
    txtCode->setPlaceholderText(QStringLiteral("K7Q2-05"));
    cmdOpenCode = new QPushButton(tr("開く(&O)"), codeBox);
    cmdOpenCode->setObjectName(QStringLiteral("cmdOpenCode"));
    auto *codeRow = new QHBoxLayout(codeBox);
    codeRow->addWidget(txtCode);
    codeRow->addWidget(cmdOpenCode);

    auto *buttons = new QDialogButtonBox(this);
    cmdWrite = buttons->addButton(tr("書き出す(&W)…"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("閉じる"), QDialogButtonBox::RejectRole);
    cmdWrite->setObjectName(QStringLiteral("cmdWrite"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(codeBox);
    layout->addWidget(buttons);

    connect(cmdNewSeed, &QPushButton::clicked, this, [this] { newSeed(); });
    connect(cmdOpenCode, &QPushButton::clicked, this, [this] { openCode(); });
    connect(cmdWrite, &QPushButton::clicked, this, [this] {
        if (write())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    cmdWrite->setDefault(true);
    newSeed();
}

void WorksheetDialog::newSeed() {
    txtSeed->setText(
        QString::fromStdString(seedCode(seedFromBits(QRandomGenerator::global()->generate64()))));
}

bool WorksheetDialog::write() {
    const auto seed = seedOfCode(txtSeed->text().toStdString());
    if (!seed) {
        m_platform.boxes.show(QStringLiteral("information"), tr("コードは 4 文字です (例 K7Q2)。"),
                              MessageIcon::Information);
        return false;
    }
    const QString code = QString::fromStdString(seedCode(*seed));
    const QString filter = tr("PDF (*.pdf)");
    const QString students = m_platform.dialogs.saveFileName(
        this, tr("問題用紙を保存"), tr("問題用紙-%1.pdf").arg(code), filter, QStringLiteral("pdf"));
    if (students.isEmpty())
        return false;
    const QString answers = m_platform.dialogs.saveFileName(
        this, tr("解答を保存"), tr("解答-%1.pdf").arg(code), filter, QStringLiteral("pdf"));
    if (answers.isEmpty())
        return false;
    const SheetTranslator sheet(cboLanguage->currentData().toString());
    const std::vector<Variant> variants = worksheetVariants(*seed, spnVariants->value(), sheet);
    const SheetContents contents{chkQuestions->isChecked(), chkQuantities->isChecked(),
                                 chkNet->isChecked()};
    if (const std::optional<FileFailure> failure =
            saveWorksheets(students, answers, variants, contents, sheet)) {
        error_disp(m_platform, *failure);
        return false;
    }
    m_platform.boxes.show(QStringLiteral("Information"),
                          tr("問題用紙と解答を保存しました。\r\n%1\r\n%2").arg(students, answers),
                          MessageIcon::Information);
    return true;
}

bool WorksheetDialog::openCode() {
    const auto code = parseVariantCode(txtCode->text().trimmed().toStdString());
    if (!code) {
        m_platform.boxes.show(QStringLiteral("information"),
                              tr("問題用紙の番号は K7Q2-05 のように書きます。"),
                              MessageIcon::Information);
        return false;
    }
    return m_apply(variantParameters(code->seed, code->number));
}
