#pragma once

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// ファイル → 授業メモ…: the title and the notes that a .tobrane file carries
// with its set, to read and edit; "OK" takes what was written, "キャンセル"
// leaves them as they were.
class LessonNotesDialog : public QDialog {
    Q_OBJECT
public:
    LessonNotesDialog(const QString &title, const QString &notes, QWidget *parent = nullptr);

    QString title() const;
    QString notes() const;

    QLineEdit *titleEdit;
    QPlainTextEdit *notesEdit;
    QPushButton *okButton;
    QPushButton *cancelButton;
};
