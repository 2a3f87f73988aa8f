/*
 * Checks the search for the help text: findHelpFile takes folders in order and gives the path of
 * the first help-ja.txt, or an empty string when none has one. The folder list comes either from
 * the test itself or from helpFolders, given the program's folder. The files made here are empty,
 * since only the path found is compared.
 */
#include "ui/HelpFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Makes the folder with its missing parents first, because opening a file for writing creates the
// file but no folder; false if either step fails.
bool writeHelp(const QString &folder) {
    QFile file(QDir(folder).filePath(QStringLiteral("help-ja.txt")));
    return QDir().mkpath(folder) && file.open(QIODevice::WriteOnly);
}

TEST(HelpFile, FirstFolderThatHasItWins) {
    QTemporaryDir here, beside, empty;
    ASSERT_TRUE(here.isValid() && beside.isValid() && empty.isValid());
    for (const QTemporaryDir *dir : {&here, &beside}) {
        QFile file(dir->filePath(QStringLiteral("help-ja.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString inHere = QDir(here.path()).absoluteFilePath(QStringLiteral("help-ja.txt"));
    const QString inBeside = QDir(beside.path()).absoluteFilePath(QStringLiteral("help-ja.txt"));
    // Both folders hold the file here, so the order of the list alone decides.
    EXPECT_EQ(findHelpFile({here.path(), beside.path()}), inHere);
    EXPECT_EQ(findHelpFile({empty.path(), beside.path()}), inBeside);
    EXPECT_EQ(findHelpFile({empty.path()}), QString());
}

// An install tree somewhere (PREFIX/bin with the program, PREFIX/share/tobrane
// with the help); which of them hold a help file, and which one the program
// opens.
TEST(HelpFile, BesideTheProgramThenInstalled) {
    // Beside and Installed are 0 and 1, the indexes into folders below; None, 2, lies past its end
    // and so is tested for before indexing.
    enum Folder { Beside, Installed, None };
    const struct {
        const char *name;
        std::vector<Folder> holding;
        Folder opened;
    } cases[] = {
        {"build folder: the file beside the program wins", {Beside, Installed}, Beside},
        {"install: its data folder", {Installed}, Installed},
        {"nowhere", {}, None},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir top;
        ASSERT_TRUE(top.isValid());
        const QString folders[] = {top.filePath(QStringLiteral("prefix/bin")),
                                   top.filePath(QStringLiteral("prefix/share/tobrane"))};
        QDir().mkpath(folders[Beside]);
        for (Folder f : c.holding)
            ASSERT_TRUE(writeHelp(folders[f]));
        const QString found = findHelpFile(helpFolders(folders[Beside]));
        const QString expected =
            c.opened == None ? QString()
                             : QDir(folders[c.opened]).filePath(QStringLiteral("help-ja.txt"));
        // Compared as text: a path with .. left in it would fail even if it led to the same file.
        EXPECT_EQ(found.toStdString(), expected.toStdString());
    }
}

TEST(HelpFile, NeverTakenFromTheCurrentFolder) {
    const QString beside = QCoreApplication::applicationDirPath();
    // A file in those folders would rightly be found, and the empty result expected below could
    // not come.
    if (!findHelpFile(helpFolders(beside)).isEmpty())
        GTEST_SKIP() << "a help-ja.txt lies beside the test program or in its data folder";
    QTemporaryDir current;
    ASSERT_TRUE(current.isValid());
    ASSERT_TRUE(writeHelp(current.path()));
    // The current folder belongs to the whole process, so it is put back before the check and
    // before the temporary folder is removed.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(current.path()));
    const QString found = programHelpFile(QStringLiteral("ja"));
    QDir::setCurrent(previous);
    EXPECT_EQ(found, QString());
}

} // namespace
