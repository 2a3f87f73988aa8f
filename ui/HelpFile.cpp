#include "ui/HelpFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// TOBRANE_HELP_FROM_BIN comes from the install layout (packaging/): the
// installed data folder relative to the installed program's folder,
// "../share/tobrane" in the usual layout.

QStringList helpFolders(const QString &executableFolder) {
    const QString installed =
        QDir::cleanPath(QDir(executableFolder).filePath(QStringLiteral(TOBRANE_HELP_FROM_BIN)));
    return {executableFolder, installed};
}

QString helpFileName(const QString &language) {
    return language == QStringLiteral("en") ? QStringLiteral("help-en.txt")
                                            : QStringLiteral("help-ja.txt");
}

QString findHelpFile(const QStringList &folders, const QString &fileName) {
    for (const QString &folder : folders) {
        const QFileInfo file(QDir(folder), fileName);
        if (file.isFile())
            return file.absoluteFilePath();
    }
    return {};
}

QString programHelpFile(const QString &language) {
    return findHelpFile(helpFolders(QCoreApplication::applicationDirPath()),
                        helpFileName(language));
}
