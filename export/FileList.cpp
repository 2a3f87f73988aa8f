/*
 * Fills a list widget with one directory's file names and remembers the directory they came from.
 */
#include "export/FileList.h"

#include <QDir>

bool FileList::setPath(const QString &directory) {
    const QDir dir(directory);
    if (!dir.exists() || !dir.isReadable())
        return false;
    // QDir::System adds the devices and pipes that QDir::Files alone leaves out.
    const QStringList names =
        dir.entryList(QDir::Files | QDir::System, QDir::Name | QDir::IgnoreCase);
    clear();
    addItems(names);
    m_path = QDir::cleanPath(dir.absolutePath());
    return true;
}

QString FileList::fileName() const {
    const QListWidgetItem *item = currentItem();
    return item ? item->text() : QString();
}
