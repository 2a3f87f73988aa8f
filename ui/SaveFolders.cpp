/*
 * Ties the folder kept for each kind of file to the save dialog: the kept folder is read to place
 * the suggested name, and written again from the path the user chose.
 */
#include "ui/SaveFolders.h"

#include "ui/KeptChoices.h"
#include "ui/Platform.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString kindKey(FileKind kind) {
    switch (kind) {
    case FileKind::Net:
        return QStringLiteral("net");
    case FileKind::Picture:
        return QStringLiteral("picture");
    }
    return {};
}

bool isFolder(const QString &path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

} // namespace

QString startFolder(FileKind kind) {
    const QString kept = keptFolder(kindKey(kind));
    // A kept folder that has since been deleted or unmounted fails this test, and the standard
    // folder is tried.
    if (isFolder(kept))
        return kept;
    const QString standard = QStandardPaths::writableLocation(
        kind == FileKind::Picture ? QStandardPaths::PicturesLocation
                                  : QStandardPaths::DocumentsLocation);
    // The user's folder is made where it is missing (as a desktop makes it
    // at the first login), rather than offering the bare home folder.
    if (!standard.isEmpty() && QDir().mkpath(standard))
        return standard;
    return QDir::homePath();
}

QString askSavePath(OutputDialogs &dialogs, QWidget *parent, FileKind kind, const QString &title,
                    const QString &name, const QString &filter, const QString &suffix) {
    const QString path =
        dialogs.saveFileName(parent, title, QDir(startFolder(kind)).filePath(name), filter, suffix);
    // Cancelling leaves the kept folder alone. For /a/b/c.txt it becomes /a/b as soon as the path
    // is chosen, before any write.
    if (!path.isEmpty())
        keepFolder(kindKey(kind), QFileInfo(path).absolutePath());
    return path;
}
