#pragma once

#include "model/Dimensions.h"
#include "model/lesson/LessonFile.h"
#include "ui/Platform.h"

#include <QObject>
#include <QString>
#include <functional>

class QMenu;
class QWidget;

// The parameter sets kept in .tobrane files: opening one (from the menu, the
// list of recent files, the command line or a file dropped on a window),
// saving the set in force, and the list of the last files in the settings.
// Opening hands the four values to `apply`, which takes them as one change on
// the panel and says whether they were taken.
class LessonFiles : public QObject {
    Q_OBJECT
public:
    LessonFiles(Platform &platform, QWidget *dialogParent, QMenu *recentMenu,
                std::function<Dimensions()> current, std::function<bool(const Dimensions &)> apply);

    // ファイル → 開く…: the file dialog, then open.
    void openAsked();
    // ファイル → 名前を付けて保存…: the file dialog, then the set in force
    // written with the title and notes of the file it came from.
    void saveAsAsked();
    // The set in the file at `path` applied; a refused file shows its message
    // and changes nothing. True when applied.
    bool open(const QString &path);
    // A .tobrane file dropped on `window` (or one of its controls) opens it.
    void acceptDrops(QWidget *window);
    // The list of recent files disabled while no set can be opened.
    void setOpeningEnabled(bool enabled);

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

    Platform &m_platform;
    QWidget *m_dialogParent;
    QMenu *m_recentMenu;
    std::function<Dimensions()> m_current;
    std::function<bool(const Dimensions &)> m_apply;
    LessonSet m_lastSet; // the title and notes of the file last opened
    bool m_openingEnabled = true;
};

// The first .tobrane file among the URLs of a drop; empty when there is none.
class QMimeData;
QString droppedLessonFile(const QMimeData *payload);
