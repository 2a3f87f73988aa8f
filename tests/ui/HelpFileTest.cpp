#include "ui/HelpFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace {

bool writeHelp(const QString &folder) {
    QFile file(QDir(folder).filePath(QStringLiteral("velkor.txt")));
    return QDir().mkpath(folder) && file.open(QIODevice::WriteOnly);
}

TEST(HelpFile, FirstFolderThatHasItWins) {
    QTemporaryDir here, beside, empty;
    ASSERT_TRUE(here.isValid() && beside.isValid() && empty.isValid());
    for (const QTemporaryDir *dir : {&here, &beside}) {
        QFile file(dir->filePath(QStringLiteral("velkor.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString inHere = QDir(here.path()).absoluteFilePath(QStringLiteral("velkor.txt"));
    const QString inBeside = QDir(beside.path()).absoluteFilePath(QStringLiteral("velkor.txt"));
    EXPECT_EQ(findHelpFile({here.path(), beside.path()}), inHere);
    EXPECT_EQ(findHelpFile({empty.path(), beside.path()}), inBeside);
    EXPECT_EQ(findHelpFile({empty.path()}), QString());
}

// An install tree somewhere (PREFIX/bin with the program, PREFIX/share/tobrane
// with the help) and a current folder elsewhere; which of them hold a help
// file, and which one the program opens.
TEST(HelpFile, BesideTheProgramThenInstalledThenCurrentFolder) {
    enum Folder { Beside, Installed, Current, None };
    const struct {
        const char *name;
        std::vector<Folder> holding;
        Folder opened;
    } cases[] = {
        {"build folder: the file beside the program wins", {Beside, Installed, Current}, Beside},
        {"install: its data folder before the current folder", {Installed, Current}, Installed},
        {"only the current folder", {Current}, Current},
        {"nowhere", {}, None},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir top;
        ASSERT_TRUE(top.isValid());
        const QString folders[] = {top.filePath(QStringLiteral("prefix/bin")),
                                   top.filePath(QStringLiteral("prefix/share/tobrane")),
                                   top.filePath(QStringLiteral("work"))};
        QDir().mkpath(folders[Beside]);
        QDir().mkpath(folders[Current]);
        for (Folder f : c.holding)
            ASSERT_TRUE(writeHelp(folders[f]));
        const QString found = findHelpFile(helpFolders(folders[Beside], folders[Current]));
        const QString expected =
            c.opened == None ? QString()
                             : QDir(folders[c.opened]).filePath(QStringLiteral("velkor.txt"));
        EXPECT_EQ(found.toStdString(), expected.toStdString());
    }
}

} // namespace
