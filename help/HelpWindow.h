#pragma once

#include "ui/Form.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "ヘルプ": the help text of the interface's language, read-only and
// scrollable, with a search field that Ctrl+F reaches. What is typed there
// is found as it is typed; Enter and "次を検索" find the next place, round
// from the end to the beginning. Escape and "閉じる" close the window.
class HelpWindow : public Form {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // The help text of the interface's language, from its help file; false,
    // with the window's text as it was, when there is no such file or it
    // cannot be read.
    bool showHelpText();
    // Find the search field's text after the selection (or, `fromSelection`,
    // at its start), round to the beginning when the end is reached, and
    // select it; false, with a note beside the field, when the text has it
    // nowhere.
    bool findText(bool fromSelection = false);

    QPlainTextEdit *helpTextView;
    QLabel *findLabel;
    QLineEdit *findField;
    QPushButton *nextButton;
    QLabel *notFoundNotice;
    QPushButton *closeButton;

protected:
    void retranslate() override;

private:
    void buildLayout();
};
