#include "ui/HelpFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// TOBRANE_HELP_FROM_BIN comes from the install layout (packaging/): the
// installed data folder relative to the installed program's folder,
// "../share/tobrane" in the usual layout.

QStringList helpFolders(const QString &executableFolder, const QString &currentFolder) {
    const QString installed =
        QDir::cleanPath(QDir(executableFolder).filePath(QStringLiteral(TOBRANE_HELP_FROM_BIN)));
    return {executableFolder, installed, currentFolder};
}

QString findHelpFile(const QStringList &folders) {
    for (const QString &folder : folders) {
        const QFileInfo file(QDir(folder), QStringLiteral("velkor.txt"));
        if (file.isFile())
            return file.absoluteFilePath();
    }
    return {};
}

QString programHelpFile() {
    return findHelpFile(helpFolders(QCoreApplication::applicationDirPath(), QDir::currentPath()));
}
