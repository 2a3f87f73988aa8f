/*
 * Fills a list widget with a directory's ancestors and its subdirectories, keeping each entry's
 * full path in an item data role. The indented captions are for display only; navigation and
 * pathAt read the stored path. A double click just emits that path, so the list moves only when a
 * receiver calls setPath.
 */
#include "export/DirectoryList.h"

#include <QApplication>
#include <QDir>
#include <QStyle>

namespace {

constexpr int pathRole = Qt::UserRole;

QListWidgetItem *directoryItem(const QString &caption, const QString &path, int depth, bool open) {
    const QStyle::StandardPixmap icon = open ? QStyle::SP_DirOpenIcon : QStyle::SP_DirClosedIcon;
    auto *item = new QListWidgetItem(QApplication::style()->standardIcon(icon),
                                     QString(2 * depth, QChar(' ')) + caption);
    item->setData(pathRole, path);
    return item;
}

} // namespace

DirectoryList::DirectoryList(QWidget *parent) : QListWidget(parent) {
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        emit directoryChosen(item->data(pathRole).toString());
    });
}

bool DirectoryList::setPath(const QString &directory) {
    const QDir dir(directory);
    if (!dir.exists() || !dir.isReadable())
        return false;
    const QString path = QDir::cleanPath(dir.absolutePath());
    const QStringList children =
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);

    clear();
    const QStringList parts = path.split(QChar('/'), Qt::SkipEmptyParts);
    addItem(directoryItem(QStringLiteral("/"), QStringLiteral("/"), 0, true));
    QString ancestor;
    // For "/home/ann" this adds "home" holding "/home" at depth 1, then "ann" holding "/home/ann"
    // at depth 2.
    for (int i = 0; i < parts.size(); ++i) {
        ancestor += QChar('/') + parts[i];
        addItem(directoryItem(parts[i], ancestor, i + 1, true));
    }
    // Selected now, while the directory shown is still the last row; its subdirectories follow.
    setCurrentRow(count() - 1);
    // For "/" no second slash is added, so a child becomes "/usr" and not "//usr".
    const QString prefix = path.endsWith(QChar('/')) ? path : path + QChar('/');
    for (const QString &child : children)
        addItem(directoryItem(child, prefix + child, parts.size() + 1, false));
    m_path = path;
    return true;
}

QString DirectoryList::pathAt(int row) const {
    const QListWidgetItem *entry = item(row);
    return entry ? entry->data(pathRole).toString() : QString();
}
