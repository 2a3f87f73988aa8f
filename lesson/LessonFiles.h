#pragma once

#include "model/Dimensions.h"
#include "model/lesson/LessonFile.h"
#include "ui/Platform.h"

#include <QObject>
#include <QString>
#include <functional>

class LessonNotesDialog;
class QMenu;
class QWidget;

// The parameter sets kept in .tobrane files: opening one (from the menu, the
// list of recent files, the command line or a file dropped on a window),
// saving the set in force with the lesson's title and notes, the file open
// and whether the set differs from it, and the list of the last files in the
// settings. Opening hands the four values to `apply`, which takes them as one
// change on the panel and says whether they were taken.
class LessonFiles : public QObject {
    Q_OBJECT
public:
    LessonFiles(Platform &platform, QWidget *dialogParent, QMenu *recentMenu,
                std::function<Dimensions()> current, std::function<bool(const Dimensions &)> apply);

    // ファイル → 開く…: the file dialog, then open.
    void openAsked();
    // ファイル → 上書き保存: the set in force written to the open file
    // without asking; with no file open, as 名前を付けて保存….
    void saveAsked();
    // ファイル → 名前を付けて保存…: the file dialog, then the set in force
    // written with the lesson's title and notes; that file is open from then.
    void saveAsAsked();
    // ファイル → 授業メモ…: the dialog of the lesson's title and notes, open
    // over the dialogs' parent; its "OK" takes them. The dialog, which goes
    // when it closes.
    LessonNotesDialog *notesAsked();
    // The set in the file at `path` applied; a refused file shows its message
    // and changes nothing. True when applied.
    bool open(const QString &path);
    // A .tobrane file dropped on `window` (or one of its controls) opens it.
    void acceptDrops(QWidget *window);
    // The list of recent files disabled while no set can be opened.
    void setOpeningEnabled(bool enabled);

    // The title and notes that are saved with the set.
    const LessonSet &lesson() const { return m_lesson; }
    void setNotes(const QString &title, const QString &notes);
    // Whether the set in force, or the title or notes, differ from what the
    // open file holds; false while no file is open.
    bool isModified() const;
    // `window`'s title: the open file's name, marked while it is modified,
    // before the program's name ("set.tobrane* — Tobrane"), or the program's
    // name alone; `variant`, where it is given, before them all
    // ("問題用紙 K7Q2-05 — Tobrane").
    void showInTitle(QWidget *window, const QString &variant = {}) const;

signals:
    // A file was opened or saved, or the title or notes changed.
    void lessonChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The set read from `path` to the panel, remembered when taken.
    bool take(const QString &path, const LessonSet &set);
    void showRefusal(const QString &text);
    void remember(const QString &path);
    void showRecent();
    // A recent file opened; one that does not open, whatever the reason, is
    // reported with the reason and leaves the list.
    void openRecent(const QString &path);

    // The set in force written to `path`, which is open from then; false,
    // with the failure shown, when it could not be.
    bool saveTo(const QString &path);

    Platform &m_platform;
    QWidget *m_dialogParent;
    QMenu *m_recentMenu;
    std::function<Dimensions()> m_current;
    std::function<bool(const Dimensions &)> m_apply;
    LessonSet m_lesson; // the title and notes in force; its set unused
    QString m_path;     // the open file
    LessonSet m_saved;  // what the open file holds
    bool m_openingEnabled = true;
};

// The first .tobrane file among the URLs of a drop; empty when there is none.
class QMimeData;
QString droppedLessonFile(const QMimeData *payload);
