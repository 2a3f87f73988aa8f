/*
 * Reads and writes parameter sets on disk and joins them to the panel through two callbacks:
 * m_current yields the values in force, m_apply takes new ones. Opening by dialog, drop or recent
 * entry ends in take(), saving in saveTo(). Both set m_path and m_saved together, so that
 * isModified() can compare the present state with the file. Both then put the path in the kept
 * recent list, rebuild the menu from it and emit lessonChanged.
 */
#include "lesson/LessonFiles.h"

#include "lesson/LessonNotesDialog.h"
#include "ui/FileErrorBox.h"
#include "ui/KeptChoices.h"
#include "ui/LessonFileRead.h"
#include "ui/QtTranslator.h"

#include <QAction>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace {

QString lessonFilter() {
    return QCoreApplication::translate("LessonFiles", "Tobrane のパラメーター (*.tobrane)");
}

} // namespace

// Only the URL and the name's ending are tested, not whether the file exists or can be read. The
// ending matches in any case, so SET.TOBRANE counts, and URLs that are not local are passed over.
QString droppedLessonFile(const QMimeData *payload) {
    if (!payload || !payload->hasUrls())
        return {};
    for (const QUrl &url : payload->urls())
        if (url.isLocalFile() &&
            url.toLocalFile().endsWith(QLatin1String(".tobrane"), Qt::CaseInsensitive))
            return url.toLocalFile();
    return {};
}

LessonFiles::LessonFiles(Platform &platform, QWidget *dialogParent, QMenu *recentMenu,
                         std::function<Dimensions()> current,
                         std::function<bool(const Dimensions &)> apply)
    : m_platform(platform), m_dialogParent(dialogParent), m_recentMenu(recentMenu),
      m_current(std::move(current)), m_apply(std::move(apply)) {
    // The list is read again each time the menu is about to open. The direct call after this sets
    // the enabled state from the start, which an empty list needs before anyone opens the menu.
    connect(m_recentMenu, &QMenu::aboutToShow, this, [this] { showRecent(); });
    showRecent();
}

void LessonFiles::openAsked() {
    const QString path =
        m_platform.dialogs.openFileName(m_dialogParent, tr("パラメーターを開く"), lessonFilter());
    if (!path.isEmpty())
        open(path);
}

void LessonFiles::saveAsked() {
    if (m_path.isEmpty())
        saveAsAsked();
    else
        saveTo(m_path);
}

void LessonFiles::saveAsAsked() {
    const QString suggested = m_path.isEmpty() ? tr("parameters.tobrane") : m_path;
    const QString path =
        m_platform.dialogs.saveFileName(m_dialogParent, tr("パラメーターを保存"), suggested,
                                        lessonFilter(), QStringLiteral("tobrane"));
    if (!path.isEmpty())
        saveTo(path);
}

bool LessonFiles::saveTo(const QString &path) {
    // The copy brings the title and notes; its params are those of the file last opened, so the
    // panel's values replace them before writing.
    LessonSet set = m_lesson;
    set.params = m_current();
    if (const std::optional<FileError> failure = saveLessonFile(path, set)) {
        showSaveError(m_platform, path, *failure);
        return false;
    }
    // Reached only after a successful write, so a failed save leaves the open file and its
    // modified state as they were.
    m_path = QFileInfo(path).absoluteFilePath();
    m_saved = set;
    remember(path);
    emit lessonChanged();
    return true;
}

LessonNotesDialog *LessonFiles::notesAsked() {
    auto *dialog = new LessonNotesDialog(QString::fromStdString(m_lesson.title),
                                         QString::fromStdString(m_lesson.notes), m_dialogParent);
    // The dialog deletes itself once closed, so the returned pointer holds only until then. That
    // deletion waits for the event loop, which lets the accepted handler still read the fields.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this,
            [this, dialog] { setNotes(dialog->title(), dialog->notes()); });
    dialog->open();
    return dialog;
}

void LessonFiles::setNotes(const QString &title, const QString &notes) {
    // Changes the values in memory only; the file gets them at the next save, and until then
    // isModified() sees the difference.
    m_lesson.title = title.toStdString();
    m_lesson.notes = notes.toStdString();
    emit lessonChanged();
}

bool LessonFiles::isModified() const {
    // Contents are compared instead of edits being tracked, so a value changed and then changed
    // back counts as unmodified.
    return !m_path.isEmpty() && (m_current() != m_saved.params || m_lesson.title != m_saved.title ||
                                 m_lesson.notes != m_saved.notes);
}

void LessonFiles::showInTitle(QWidget *window, const QString &variant) const {
    // Qt shows the mark in place of [*] while the window is modified.
    QString title = m_path.isEmpty()
                        ? QStringLiteral("Tobrane")
                        : QStringLiteral("%1[*] — Tobrane").arg(QFileInfo(m_path).fileName());
    // Both arguments go in at one pass, so a percent sign in either is not taken for a
    // placeholder. K7Q2-05 with set.tobrane open gives "K7Q2-05 — set.tobrane[*] — Tobrane".
    if (!variant.isEmpty())
        title = QStringLiteral("%1 — %2").arg(variant, title);
    window->setWindowTitle(title);
    // Without an open file the title has no [*], and isModified() is false then, so the two always
    // agree.
    window->setWindowModified(isModified());
}

bool LessonFiles::open(const QString &path) {
    const LessonReading reading = readLessonFile(path, programTranslator());
    if (!reading.ok()) {
        showRefusal(QString::fromStdString(reading.error));
        return false;
    }
    return take(path, *reading.set);
}

bool LessonFiles::take(const QString &path, const LessonSet &set) {
    // The panel is asked first: when it refuses, the lesson, the open file and the recent list
    // stay untouched.
    if (!m_apply(set.params))
        return false;
    m_lesson = set;
    m_saved = set;
    m_path = QFileInfo(path).absoluteFilePath();
    remember(path);
    emit lessonChanged();
    return true;
}

void LessonFiles::showRefusal(const QString &text) {
    m_platform.boxes.show(QStringLiteral("Error"), text, MessageIcon::Error);
}

void LessonFiles::acceptDrops(QWidget *window) {
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

bool LessonFiles::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    // Drag enter and drag move events derive from QDropEvent, so the cast holds for all three
    // types let through above.
    auto *drop = static_cast<QDropEvent *>(event);
    const QString path = droppedLessonFile(drop->mimeData());
    if (path.isEmpty())
        return QObject::eventFilter(watched, event);
    // Enter and move have to be accepted as well, or Qt delivers no drop. Drags without a lesson
    // file have already gone on to the usual handling.
    drop->acceptProposedAction();
    // Opening may show a modal box: open once the drag has ended.
    if (type == QEvent::Drop)
        QMetaObject::invokeMethod(
            this, [this, path] { open(path); }, Qt::QueuedConnection);
    return true;
}

// The path is made absolute, so that an entry still leads to its file when the program later runs
// from another directory.
void LessonFiles::remember(const QString &path) {
    std::vector<std::string> files;
    for (const QString &f : keptRecentFiles())
        files.push_back(f.toStdString());
    QStringList kept;
    for (const std::string &f :
         withRecentFile(files, QFileInfo(path).absoluteFilePath().toStdString()))
        kept.append(QString::fromStdString(f));
    keepRecentFiles(kept);
    showRecent();
}

void LessonFiles::showRecent() {
    m_recentMenu->clear();
    const QStringList files = keptRecentFiles();
    for (int i = 0; i < files.size(); ++i) {
        // Entries count from 1 and the ampersand makes the digit the access key: index 0 gives
        // "&1" followed by the path.
        QAction *entry = m_recentMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(files[i]));
        entry->setData(files[i]);
        connect(entry, &QAction::triggered, this, [this, path = files[i]] { openRecent(path); });
    }
    // m_openingEnabled is kept as a member so that rebuilding the list does not enable a menu that
    // was switched off.
    m_recentMenu->setEnabled(m_openingEnabled && !files.isEmpty());
}

void LessonFiles::setOpeningEnabled(bool enabled) {
    m_openingEnabled = enabled;
    m_recentMenu->setEnabled(m_openingEnabled && !m_recentMenu->isEmpty());
}

// Reads the file here instead of calling open(), because a failed reading must also drop the
// entry. A set that reads well but is not taken by the panel keeps its place in the list.
void LessonFiles::openRecent(const QString &path) {
    const LessonReading reading = readLessonFile(path, programTranslator());
    if (reading.ok()) {
        take(path, *reading.set);
        return;
    }
    // A file that no longer opens, whatever the reason, leaves the list.
    QStringList files = keptRecentFiles();
    files.removeAll(path);
    keepRecentFiles(files);
    showRefusal(QString::fromStdString(reading.error) + QStringLiteral("\r\n") +
                tr("一覧から外しました。"));
    // The menu is rebuilt once it has closed.
    QMetaObject::invokeMethod(
        this, [this] { showRecent(); }, Qt::QueuedConnection);
}
