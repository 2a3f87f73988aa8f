/*
 * Lets the user edit a lesson's title and notes in fields of its own, without writing to any
 * lesson. The button roles lead to accept() or reject(), and title() and notes() read the fields
 * as they stand, so the caller fetches them on acceptance.
 */
#include "lesson/LessonNotesDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

LessonNotesDialog::LessonNotesDialog(const QString &title, const QString &notes, QWidget *parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("LessonNotesDialog"));
    setWindowTitle(tr("授業メモ"));
    titleEdit = new QLineEdit(title, this);
    titleEdit->setObjectName(QStringLiteral("titleEdit"));
    notesEdit = new QPlainTextEdit(notes, this);
    notesEdit->setObjectName(QStringLiteral("notesEdit"));
    // Tab moves on to the buttons; the notes are text, not a layout of columns.
    notesEdit->setTabChangesFocus(true);
    // Room for a few lines of notes at the font in force.
    const QFontMetrics metrics(font());
    // The size follows the font: with characters averaging 7 pixels and lines of 15, the notes get
    // at least 420 by 180 pixels.
    notesEdit->setMinimumSize(metrics.averageCharWidth() * 60, metrics.lineSpacing() * 12);
    auto *titleLabel = new QLabel(tr("題名(&T):"), this);
    // The buddy makes the label's access key, Alt+T, move to the field; a form row given a
    // ready-made label does not set it.
    titleLabel->setBuddy(titleEdit);
    auto *notesLabel = new QLabel(tr("メモ(&N):"), this);
    notesLabel->setBuddy(notesEdit);

    auto *form = new QFormLayout;
    form->addRow(titleLabel, titleEdit);
    form->addRow(notesLabel, notesEdit);
    auto *buttons = new QDialogButtonBox(this);
    okButton = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    cancelButton = buttons->addButton(tr("キャンセル"), QDialogButtonBox::RejectRole);
    okButton->setObjectName(QStringLiteral("okButton"));
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    okButton->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    // The stretch factor gives added height to the form, while the buttons keep theirs.
    layout->addLayout(form, 1);
    layout->addWidget(buttons);
    titleEdit->setFocus(Qt::OtherFocusReason);
}

QString LessonNotesDialog::title() const {
    return titleEdit->text();
}

QString LessonNotesDialog::notes() const {
    return notesEdit->toPlainText();
}
