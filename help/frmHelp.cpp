/*
 * Builds a read-only text view above a row of search controls and searches the view's document.
 * The controls are created first and captioned afterwards, while the text itself comes in only
 * through showHelpText. The search keeps no position of its own: each hit becomes the view's
 * selection, and the next search starts from there.
 */
#include "help/frmHelp.h"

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

// buildLayout has to come first, because retranslate writes to the controls it creates. The
// document is still empty here, so retranslate loads no file.
frmHelp::frmHelp(QWidget *parent) : Form(parent) {
    buildLayout();
    retranslate();
}

void frmHelp::buildLayout() {
    setObjectName(QStringLiteral("frmHelp"));
    moveTo(1500, 600);
    resize(toPixels(11400), toPixels(10800));
    setMinimumSize(toPixels(6000), toPixels(4500));

    txtHelp = new QPlainTextEdit(this);
    txtHelp->setObjectName(QStringLiteral("txtHelp"));
    txtHelp->setReadOnly(true);
    // Read-only, yet the keyboard moves through it and selects in it.
    txtHelp->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtHelp->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The help file lines its columns up by blanks.
    setLayoutFont(txtHelp, monospaceFont(10, false));
    lblFind = new QLabel(this);
    lblFind->setObjectName(QStringLiteral("lblFind"));
    txtFind = new QLineEdit(this);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    txtFind->setClearButtonEnabled(true);
    lblFind->setBuddy(txtFind);
    lblNotFound = new QLabel(this);
    lblNotFound->setObjectName(QStringLiteral("lblNotFound"));
    setTextColour(lblNotFound, layoutRed);
    cmdNext = makeButton(this, QStringLiteral("cmdNext"), QString(), 0, 0, 1200, 435);
    cmdClose = makeButton(this, QStringLiteral("cmdClose"), QString(), 0, 0, 1095, 435);
    setDefaultButton(cmdNext);
    setEscapeButton(cmdClose);

    auto *row = new QHBoxLayout;
    row->addWidget(lblFind);
    row->addWidget(txtFind, 1);
    row->addWidget(cmdNext);
    row->addWidget(lblNotFound, 1);
    row->addWidget(cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(toPixels(120), toPixels(120), toPixels(120), toPixels(120));
    layout->addWidget(txtHelp, 1);
    layout->addLayout(row);
    txtHelp->setFocus(Qt::OtherFocusReason);

    auto *find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this] {
        txtFind->setFocus(Qt::ShortcutFocusReason);
        txtFind->selectAll();
    });
    // Searching from the selection's start lets a hit grow in place: with "c" selected at 10 to
    // 11, typing "co" looks from 10 again and can stay on the same word, where a search from 11
    // would pass it by.
    connect(txtFind, &QLineEdit::textEdited, this, [this] { findText(true); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { findText(); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
}

void frmHelp::retranslate() {
    setWindowTitle(tr("ヘルプ"));
    txtHelp->setAccessibleName(tr("ヘルプ"));
    lblFind->setText(tr("検索(&F):"));
    txtFind->setPlaceholderText(tr("Ctrl+F で検索"));
    cmdNext->setText(tr("次を検索"));
    cmdClose->setText(tr("閉じる"));
    lblNotFound->clear();
    // The text of the new language, where the program has it.
    if (!txtHelp->document()->isEmpty())
        showHelpText();
}

// The text is replaced only once the file is open, so a failure leaves the old one standing.
// Replacing it puts the cursor back at the start.
bool frmHelp::showHelpText() {
    QFile file(programHelpFile());
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    txtHelp->setPlainText(QString::fromUtf8(file.readAll()));
    return true;
}

bool frmHelp::findText(bool fromSelection) {
    const QString wanted = txtFind->text();
    // Cleared ahead of the empty test, so that emptying the field also removes an old note.
    lblNotFound->clear();
    if (wanted.isEmpty())
        return false;
    // A copy of the view's cursor: moving it leaves the visible selection alone. The search goes
    // on from the end of a cursor's selection, so collapsing it to the start includes the present
    // hit.
    QTextCursor from = txtHelp->textCursor();
    if (fromSelection)
        from.setPosition(from.selectionStart());
    QTextDocument *text = txtHelp->document();
    QTextCursor found = text->find(wanted, from);
    // This also finds a sole hit again: with one at 40 to 45, the search from 45 fails and the one
    // from 0 selects 40 to 45 once more.
    if (found.isNull())
        found = text->find(wanted, 0);
    if (found.isNull()) {
        lblNotFound->setText(tr("見つかりません"));
        return false;
    }
    txtHelp->setTextCursor(found);
    txtHelp->ensureCursorVisible();
    return true;
}
