// Where the save dialogs start, asked through the dialog seam.
#include "ui/SaveFolders.h"
#include "tests/support/TestPlatform.h"
#include "ui/KeptChoices.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A home folder of its own for the test, put back at the end.
class OwnHome {
public:
    OwnHome() : m_home(qgetenv("HOME")), m_config(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("HOME", m_dir.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", path(".config").toLocal8Bit());
    }
    ~OwnHome() {
        qputenv("HOME", m_home);
        qputenv("XDG_CONFIG_HOME", m_config);
    }
    QString path(const char *name) const { return m_dir.filePath(QString::fromUtf8(name)); }
    QString make(const char *name) const {
        QDir().mkpath(path(name));
        return path(name);
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_home, m_config;
};

// The net's and the pictures' dialogs start in Documents and Pictures, then
// each in the folder its kind was last saved in, kept in the settings; a
// cancelled dialog keeps nothing, a kept folder since removed is not
// offered, and a missing Documents folder is made.
TEST(SaveFolders, StartWhereTheirKindWasLastSavedElseInTheUsersFolders) {
    const OwnHome home;
    const QString documents = home.path("Documents"), pictures = home.make("Pictures");
    const QString elsewhere = home.make("elsewhere");
    keepFolder(QStringLiteral("net"), {});
    keepFolder(QStringLiteral("picture"), {});
    ScriptedOutputDialogs dialogs;
    const auto offered = [&dialogs](FileKind kind, const char *name) {
        askSavePath(dialogs, nullptr, kind, QStringLiteral("title"), QString::fromUtf8(name),
                    QStringLiteral("*.svg"), QStringLiteral("svg"));
        return dialogs.saves.back().suggested;
    };

    EXPECT_EQ(offered(FileKind::Net, "tobrane-net.svg"), documents + "/tobrane-net.svg");
    EXPECT_EQ(offered(FileKind::Picture, "正面図.png"), pictures + "/正面図.png");
    EXPECT_TRUE(keptFolder(QStringLiteral("net")).isEmpty());

    dialogs.savePath = elsewhere + "/net.pdf";
    EXPECT_EQ(askSavePath(dialogs, nullptr, FileKind::Net, {}, QStringLiteral("tobrane-net.pdf"),
                          {}, QStringLiteral("pdf")),
              dialogs.savePath);
    EXPECT_EQ(keptFolder(QStringLiteral("net")), elsewhere);
    dialogs.savePath.clear();
    EXPECT_EQ(offered(FileKind::Net, "tobrane-net.svg"), elsewhere + "/tobrane-net.svg");
    EXPECT_EQ(offered(FileKind::Picture, "正面図.png"), pictures + "/正面図.png");

    QDir(elsewhere).removeRecursively();
    EXPECT_EQ(offered(FileKind::Net, "tobrane-net.svg"), documents + "/tobrane-net.svg");
    QDir(documents).removeRecursively();
    EXPECT_EQ(offered(FileKind::Net, "tobrane-net.svg"), documents + "/tobrane-net.svg");
    EXPECT_TRUE(QFileInfo(documents).isDir());
}

} // namespace
