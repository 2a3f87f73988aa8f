/*
 * Shows the help file of the program's language as read-only text with a search row beneath it.
 * The constructor leaves the text empty; the caller loads it through showHelpText and learns from
 * the result whether there is anything to show. Typing in the search field and pressing the next
 * button both end in findText, which uses the view's own selection as the place to go on from.
 */
#include "help/HelpWindow.h"

#include "ui/Button.h"
#include "ui/HelpFile.h"
#include "ui/Language.h"
#include "ui/Layout.h"

#include <QFile>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextCursor>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget *parent) : Form(parent) {
    buildLayout();
    retranslate();
}

void HelpWindow::buildLayout() {
    setObjectName(QStringLiteral("HelpWindow"));
    moveTo(1500, 600);
    resize(toPixels(11400), toPixels(10800));
    setMinimumSize(toPixels(6000), toPixels(4500));

    helpTextView = new QPlainTextEdit(this);
    helpTextView->setObjectName(QStringLiteral("helpTextView"));
    helpTextView->setReadOnly(true);
    // Read-only, yet the keyboard moves through it and selects in it.
    helpTextView->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    helpTextView->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The help file lines its columns up by blanks.
    setLayoutFont(helpTextView, monospaceFont(10, false));
    findLabel = new QLabel(this);
    findLabel->setObjectName(QStringLiteral("findLabel"));
    findField = new QLineEdit(this);
    findField->setObjectName(QStringLiteral("findField"));
    findField->setClearButtonEnabled(true);
    findLabel->setBuddy(findField);
    notFoundNotice = new QLabel(this);
    notFoundNotice->setObjectName(QStringLiteral("notFoundNotice"));
    setTextColour(notFoundNotice, layoutRed);
    nextButton = makeButton(this, QStringLiteral("nextButton"), QString(), 0, 0, 1200, 435);
    closeButton = makeButton(this, QStringLiteral("closeButton"), QString(), 0, 0, 1095, 435);
    setDefaultButton(nextButton);
    setEscapeButton(closeButton);

    auto *row = new QHBoxLayout;
    row->addWidget(findLabel);
    row->addWidget(findField, 1);
    row->addWidget(nextButton);
    // Shares the spare width with findField even while empty, which holds closeButton at the right
    // edge.
    row->addWidget(notFoundNotice, 1);
    row->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(toPixels(120), toPixels(120), toPixels(120), toPixels(120));
    layout->addWidget(helpTextView, 1);
    layout->addLayout(row);
    // Arrow and page keys act on the text from the start; the Find shortcut moves the focus to the
    // search field.
    helpTextView->setFocus(Qt::OtherFocusReason);

    auto *find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this] {
        findField->setFocus(Qt::ShortcutFocusReason);
        findField->selectAll();
    });
    // Searches at each edit from the start of the current match, so a longer word can still match
    // in the same place.
    connect(findField, &QLineEdit::textEdited, this, [this] { findText(true); });
    connect(nextButton, &QPushButton::clicked, this, [this] { findText(); });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
}

void HelpWindow::retranslate() {
    setWindowTitle(tr("ヘルプ"));
    helpTextView->setAccessibleName(tr("ヘルプ"));
    findLabel->setText(tr("検索(&F):"));
    findField->setPlaceholderText(tr("Ctrl+F で検索"));
    nextButton->setText(tr("次を検索"));
    closeButton->setText(tr("閉じる"));
    // A notice left standing would still be in the former language.
    notFoundNotice->clear();
    // The text of the new language, where the program has it.
    if (!helpTextView->document()->isEmpty())
        showHelpText();
}

// Returns false before touching the view when there is no file name or the file won't open, so
// after a language change without a help file the former text stays. On success the new text
// replaces the old, and the cursor goes back to the top.
bool HelpWindow::showHelpText() {
    QFile file(programHelpFile());
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    helpTextView->setPlainText(QString::fromUtf8(file.readAll()));
    return true;
}

bool HelpWindow::findText(bool fromSelection) {
    const QString wanted = findField->text();
    notFoundNotice->clear();
    if (wanted.isEmpty())
        return false;
    QTextCursor from = helpTextView->textCursor();
    // Dropping the selection makes the search include the current match. With "he" selected at 10
    // to 12, typing "hel" searches from 10 and can extend that match; from 12 it would be passed
    // over. Without fromSelection the search begins behind the selection and so moves on.
    if (fromSelection)
        from.setPosition(from.selectionStart());
    QTextDocument *text = helpTextView->document();
    QTextCursor found = text->find(wanted, from);
    if (found.isNull())
        found = text->find(wanted, 0);
    // Reached empty only after the second search, from the top, has failed too. A sole match is
    // thus found again at each press, and the notice means the text does not occur at all.
    if (found.isNull()) {
        notFoundNotice->setText(tr("見つかりません"));
        return false;
    }
    // Selects the match, which also sets where the next search starts.
    helpTextView->setTextCursor(found);
    helpTextView->ensureCursorVisible();
    return true;
}
