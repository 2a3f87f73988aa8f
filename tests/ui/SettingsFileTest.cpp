// The file of the kept choices when it is not a regular file.
#include "ui/KeptChoices.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int secondsAllowed = 10;

struct OddFile {
    const char *name;
    bool (*make)(const QByteArray &path);
};

void PrintTo(const OddFile &c, std::ostream *out) {
    *out << c.name;
}

class SettingsFileNotRegular : public ::testing::TestWithParam<OddFile> {};

// The choices are read and kept in a child that is stopped after a while:
// a pipe held the start for ever, a device of zeros filled the memory.
TEST_P(SettingsFileNotRegular, KeepsNothingTakesNothingAndNeverWaits) {
    QTemporaryDir config;
    const QString file = config.filePath("Tobrane/tobrane.conf");
    ASSERT_TRUE(QDir().mkpath(config.filePath("Tobrane")));
    const QByteArray name = QFile::encodeName(file);
    if (!GetParam().make(name))
        GTEST_SKIP() << "cannot make a " << GetParam().name << " here";
    struct stat before {};
    ASSERT_EQ(lstat(name.constData(), &before), 0);

    const pid_t pid = fork();
    if (pid == 0) {
        alarm(secondsAllowed);
        // The user's settings in the scratch folder, for this child alone.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
        keepLanguage(QStringLiteral("en"));
        keepDisplayScale(2);
        _exit(keptLanguage().isEmpty() && !keptDisplayScale() ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status)) << "stopped after " << secondsAllowed << " s";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "a choice was kept";
    struct stat after {};
    ASSERT_EQ(lstat(name.constData(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_ino, before.st_ino);
}

INSTANTIATE_TEST_SUITE_P(
    KeptChoices, SettingsFileNotRegular,
    ::testing::Values(
        OddFile{"pipe", [](const QByteArray &path) { return mkfifo(path.constData(), 0644) == 0; }},
        // A node of its own, not a link to /dev/zero: a program that wrote
        // through a link would replace the system's device.
        OddFile{"device",
                [](const QByteArray &path) {
                    return mknod(path.constData(), S_IFCHR | 0644, makedev(1, 5)) == 0;
                }},
        OddFile{"folder",
                [](const QByteArray &path) { return mkdir(path.constData(), 0755) == 0; }}),
    [](const auto &p) { return std::string(p.param.name); });

} // namespace
