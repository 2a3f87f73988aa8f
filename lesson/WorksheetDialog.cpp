/*
 * Gathers the settings for a set of worksheets, writes the two PDFs, and opens a single variant
 * from its code. write runs in a fixed order: the seed and the contents are checked, both file
 * names are asked for, and only then are the variants built and saved. Whatever stops it returns
 * false and leaves the dialog open with its settings. Opening by code is independent of those
 * settings and shares only the platform's message boxes.
 */
#include "lesson/WorksheetDialog.h"

#include "lesson/SheetTranslator.h"
#include "lesson/VariantCodeDialog.h"
#include "lesson/WorksheetPdf.h"
#include "model/lesson/Worksheet.h"
#include "ui/FileErrorBox.h"
#include "ui/FileWrite.h"
#include "ui/Language.h"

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

WorksheetDialog::WorksheetDialog(Platform &platform, std::function<bool(const CodedVariant &)> open,
                                 QWidget *parent)
    : QDialog(parent), m_platform(platform), m_open(std::move(open)) {
    setObjectName(QStringLiteral("WorksheetDialog"));
    setWindowTitle(tr("問題用紙"));
    auto *form = new QFormLayout;
    variantsSpin = new QSpinBox(this);
    variantsSpin->setObjectName(QStringLiteral("variantsSpin"));
    variantsSpin->setRange(1, maxVariants);
    variantsSpin->setValue(30);
    form->addRow(tr("問題用紙の枚数(&N):"), variantsSpin);

    seedEdit = new QLineEdit(this);
    seedEdit->setObjectName(QStringLiteral("seedEdit"));
    const QString letters = QString::fromLatin1(seedAlphabet);
    // Both cases of the seed's letters, four at most. Shorter texts and the empty one pass too, so
    // write still has to check that the code is whole.
    seedEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[%1%2]{0,4}").arg(letters, letters.toLower())), this));
    seedEdit->setToolTip(tr("同じコードから同じ問題用紙ができます"));
    newSeedButton = new QPushButton(tr("新しいコード(&C)"), this);
    newSeedButton->setObjectName(QStringLiteral("newSeedButton"));
    auto *seedRow = new QHBoxLayout;
    seedRow->addWidget(seedEdit);
    seedRow->addWidget(newSeedButton);
    // A row of two controls has no buddy of its own: the label's key goes to the code.
    auto *seedLabel = new QLabel(tr("コード(&S):"), this);
    seedLabel->setBuddy(seedEdit);
    form->addRow(seedLabel, seedRow);

    questionsCheck = new QCheckBox(tr("六つの問題 (選択式)(&Q)"), this);
    questionsCheck->setObjectName(QStringLiteral("questionsCheck"));
    questionsCheck->setChecked(true);
    quantitiesCheck = new QCheckBox(tr("体積 V と面積 S を求める(&V)"), this);
    quantitiesCheck->setObjectName(QStringLiteral("quantitiesCheck"));
    quantitiesCheck->setChecked(true);
    netCheck = new QCheckBox(tr("切り抜く展開図(&T)"), this);
    netCheck->setObjectName(QStringLiteral("netCheck"));
    constructionCheck = new QCheckBox(tr("完成させる作図(&R)"), this);
    constructionCheck->setObjectName(QStringLiteral("constructionCheck"));
    auto *contents = new QVBoxLayout;
    for (QCheckBox *box : {questionsCheck, quantitiesCheck, netCheck, constructionCheck})
        contents->addWidget(box);
    form->addRow(tr("問題用紙の内容:"), contents);

    // A3 gives the construction a larger scale and room for more planes.
    constructionPaperChoice = new QComboBox(this);
    constructionPaperChoice->setObjectName(QStringLiteral("constructionPaperChoice"));
    // The paper travels as the item's data; write casts the same number back to PaperSize, so the
    // shown text may change freely.
    constructionPaperChoice->addItem(QStringLiteral("A4"), static_cast<int>(PaperSize::A4));
    constructionPaperChoice->addItem(QStringLiteral("A3"), static_cast<int>(PaperSize::A3));
    // The construction's box starts unchecked and its toggled signal has not fired, so the
    // matching state is set by hand here; the connection below keeps the two in step.
    constructionPaperChoice->setEnabled(false);
    constructionPaperChoice->setToolTip(
        tr("作図のページの用紙: A3 では大きな縮尺で、平面を多くとれます"));
    form->addRow(tr("作図の用紙(&P):"), constructionPaperChoice);

    languageChoice = new QComboBox(this);
    languageChoice->setObjectName(QStringLiteral("languageChoice"));
    languageChoice->addItem(QStringLiteral("日本語"), QStringLiteral("ja"));
    languageChoice->addItem(QStringLiteral("English"), QStringLiteral("en"));
    // The index follows the order of the two items above: 0 is Japanese, 1 is English. It is only
    // the starting choice, and the user may set another language for the sheets than the
    // interface's.
    languageChoice->setCurrentIndex(programLanguage() == QStringLiteral("en") ? 1 : 0);
    form->addRow(tr("言語(&L):"), languageChoice);

    auto *codeBox = new QGroupBox(tr("問題用紙のコードから開く"), this);
    codeEdit = new QLineEdit(codeBox);
    codeEdit->setObjectName(QStringLiteral("codeEdit"));
    codeEdit->setPlaceholderText(QStringLiteral("K7Q2-05"));
    openCodeButton = new QPushButton(tr("開く(&O)"), codeBox);
    openCodeButton->setObjectName(QStringLiteral("openCodeButton"));
    auto *codeRow = new QHBoxLayout(codeBox);
    codeRow->addWidget(codeEdit);
    codeRow->addWidget(openCodeButton);

    auto *buttons = new QDialogButtonBox(this);
    writeButton = buttons->addButton(tr("書き出す(&W)…"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("閉じる"), QDialogButtonBox::RejectRole);
    writeButton->setObjectName(QStringLiteral("writeButton"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(codeBox);
    layout->addWidget(buttons);

    connect(constructionCheck, &QCheckBox::toggled, constructionPaperChoice, &QWidget::setEnabled);
    connect(newSeedButton, &QPushButton::clicked, this, [this] { newSeed(); });
    // The result is not used: unlike writing, opening a variant does not itself accept the dialog.
    connect(openCodeButton, &QPushButton::clicked, this, [this] { openCode(); });
    // The dialog closes only after a successful write; a cancelled file dialog or a failed save
    // leaves it open for another try.
    connect(writeButton, &QPushButton::clicked, this, [this] {
        if (write())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    writeButton->setDefault(true);
    // Needs seedEdit to exist, and makes sure the dialog opens with a whole code in it.
    newSeed();
}

// Replaces whatever code stands in the line. The drawn seed is kept only as this text, which write
// reads back, so the code shown is the one the sheets are made from.
void WorksheetDialog::newSeed() {
    seedEdit->setText(
        QString::fromStdString(seedCode(seedFromBits(QRandomGenerator::global()->generate64()))));
}

bool WorksheetDialog::write() {
    const auto seed = seedOfCode(seedEdit->text().toStdString());
    if (!seed) {
        m_platform.boxes.show(QStringLiteral("information"), tr("コードは 4 文字です (例 K7Q2)。"),
                              MessageIcon::Information);
        return false;
    }
    // The values go in by position, so their order must match the fields of SheetContents. The
    // paper is read even while its choice is disabled; it matters only with the construction.
    const SheetContents contents{
        questionsCheck->isChecked(), quantitiesCheck->isChecked(), netCheck->isChecked(),
        constructionCheck->isChecked(),
        static_cast<PaperSize>(constructionPaperChoice->currentData().toInt())};
    if (!contents.questions && !contents.quantities && !contents.net && !contents.construction) {
        m_platform.boxes.show(QStringLiteral("information"),
                              tr("問題用紙の内容を一つ以上選んでください。"),
                              MessageIcon::Information);
        return false;
    }
    // Built again from the seed instead of taken from the line, so the proposed file names carry
    // seedCode's own spelling however the code was typed.
    const QString code = QString::fromStdString(seedCode(*seed));
    const QString students =
        m_platform.dialogs.saveFileName(this, tr("問題用紙を保存"), tr("問題用紙-%1.pdf").arg(code),
                                        tr("PDF (*.pdf)"), QStringLiteral("pdf"));
    // An empty name means cancelled: no message, nothing written.
    if (students.isEmpty())
        return false;
    // Both names are settled before any variant is built, so cancelling here costs no drawing and
    // leaves no students' file without its key.
    const QString answers = askAnswersFile(students, code);
    if (answers.isEmpty())
        return false;
    // The sheets take their language from the choice, while tr keeps the dialogs and messages in
    // the interface's.
    const SheetTranslator sheet(languageChoice->currentData().toString());
    const std::vector<Variant> variants = worksheetVariants(*seed, variantsSpin->value(), sheet);
    QString failed;
    // `failed` receives the path the error belongs to, as either of the two files may be the one
    // that could not be made.
    if (const std::optional<FileError> failure =
            saveWorksheets(students, answers, variants, contents, sheet, &failed)) {
        showSaveError(m_platform, failed, *failure);
        return false;
    }
    m_platform.boxes.show(QStringLiteral("Information"),
                          tr("問題用紙と解答を保存しました。\r\n%1\r\n%2").arg(students, answers),
                          MessageIcon::Information);
    return true;
}

QString WorksheetDialog::askAnswersFile(const QString &students, const QString &code) {
    // Ends with a name of another file or with a cancel; choosing the students' file again only
    // brings the message and the question back.
    for (;;) {
        const QString answers =
            m_platform.dialogs.saveFileName(this, tr("解答を保存"), tr("解答-%1.pdf").arg(code),
                                            tr("PDF (*.pdf)"), QStringLiteral("pdf"));
        // The empty name is tested first, so a cancel is never compared as a path.
        if (answers.isEmpty() || !isSameFile(students, answers))
            return answers;
        m_platform.boxes.show(QStringLiteral("information"),
                              tr("解答は問題用紙とは別のファイルに保存します。\r\n%1").arg(answers),
                              MessageIcon::Information);
    }
}

bool WorksheetDialog::openCode() {
    const std::optional<CodedVariant> variant = typedVariant(m_platform, codeEdit->text());
    // The callback runs only with a variant at hand. Without one the result is false and no
    // message is needed, since typedVariant has already shown it.
    return variant && m_open(*variant);
}
