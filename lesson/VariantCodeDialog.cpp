/*
 * Turns a typed variant code into a variant and hands it to the callback `open`. typedVariant does
 * the reading and tells the user of a bad code itself, so its callers only have to stop when it
 * returns nothing. The dialog wraps it in an input line and closes only once the callback has
 * returned true.
 */
#include "lesson/VariantCodeDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

std::optional<CodedVariant> typedVariant(Platform &platform, const QString &text) {
    // Blanks around the code are dropped before parsing, so a pasted code may carry them.
    const std::optional<VariantCode> code = parseVariantCode(text.trimmed().toStdString());
    if (!code) {
        platform.boxes.show(QStringLiteral("information"),
                            QCoreApplication::translate(
                                "VariantCodeDialog", "問題用紙の番号は K7Q2-05 のように書きます。"),
                            MessageIcon::Information);
        return std::nullopt;
    }
    return codedVariant(*code);
}

VariantCodeDialog::VariantCodeDialog(Platform &platform,
                                     std::function<bool(const CodedVariant &)> open,
                                     QWidget *parent)
    : QDialog(parent), m_platform(platform), m_open(std::move(open)) {
    setObjectName(QStringLiteral("VariantCodeDialog"));
    setWindowTitle(tr("問題用紙のコードから開く"));
    codeEdit = new QLineEdit(this);
    codeEdit->setObjectName(QStringLiteral("codeEdit"));
    codeEdit->setPlaceholderText(QStringLiteral("K7Q2-05"));
    auto *codeLabel = new QLabel(tr("問題用紙のコード(&C):"), this);
    // The label's access key, Alt+C, moves the focus to the input line.
    codeLabel->setBuddy(codeEdit);
    auto *note = new QLabel(tr("その問題用紙のパラメーターを開き、描画のあとの質問は問題用紙と"
                               "同じ点と選択肢になります。"),
                            this);
    note->setWordWrap(true);

    auto *form = new QFormLayout;
    form->addRow(codeLabel, codeEdit);
    auto *buttons = new QDialogButtonBox(this);
    openButton = buttons->addButton(tr("開く(&O)"), QDialogButtonBox::AcceptRole);
    cancelButton = buttons->addButton(tr("キャンセル"), QDialogButtonBox::RejectRole);
    openButton->setObjectName(QStringLiteral("openButton"));
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    openButton->setDefault(true);
    // Wired to openTyped and not to accept, so that a refused code leaves the dialog and its text
    // in place for correction.
    connect(openButton, &QPushButton::clicked, this, [this] { openTyped(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(buttons);
    codeEdit->setFocus(Qt::OtherFocusReason);
}

void VariantCodeDialog::openTyped() {
    // The callback runs while the dialog is still open, and accept follows only its true.
    if (const std::optional<CodedVariant> variant = typedVariant(m_platform, codeEdit->text()))
        if (m_open(*variant))
            accept();
}
