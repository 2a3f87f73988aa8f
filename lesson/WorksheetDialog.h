#pragma once

#include "model/lesson/VariantCode.h"
#include "ui/Platform.h"

#include <QDialog>
#include <cstdint>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// ファイル → 問題用紙…: the number of variants, the seed as its short code,
// what each sheet holds, the paper of the construction's pages and the
// sheets' language; 書き出す… asks for the two
// PDFs and writes them. A variant's code typed in below opens the variant
// through `open`: its parameters and its quiz's draw.
class WorksheetDialog : public QDialog {
    Q_OBJECT
public:
    WorksheetDialog(Platform &platform, std::function<bool(const CodedVariant &)> open,
                    QWidget *parent = nullptr);

    QSpinBox *variantsSpin;
    QLineEdit *seedEdit;
    QPushButton *newSeedButton;
    QCheckBox *questionsCheck;
    QCheckBox *quantitiesCheck;
    QCheckBox *netCheck;
    QCheckBox *constructionCheck;
    QComboBox *constructionPaperChoice; // A4 or A3, while the sheets hold the construction
    QComboBox *languageChoice;
    QPushButton *writeButton;
    QLineEdit *codeEdit;
    QPushButton *openCodeButton;

    // 書き出す…: the two files asked for, then written; true when written.
    // Refused, before any file is asked for, while the sheets would hold
    // nothing.
    bool write();
    // The variant of the code typed in opened; true when it was.
    bool openCode();

private:
    void newSeed();
    // The key's file, asked for again while it is the sheets' file `students`;
    // empty when cancelled.
    QString askAnswersFile(const QString &students, const QString &code);

    Platform &m_platform;
    std::function<bool(const CodedVariant &)> m_open;
};
