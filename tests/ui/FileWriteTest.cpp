#include "ui/FileWrite.h"
#include "model/analysis/Exports.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ModelAfterRun.h"
#include "tests/support/TestPlatform.h"
#include "ui/FileErrorBox.h"
#include "ui/RealPlatform.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr uid_t nobody = 65534;
constexpr int refusedToDropRoot = 200;

// Runs `body` in a forked child and returns its exit status.
template <class Body> int inChild(Body body) {
    const pid_t pid = fork();
    if (pid == 0)
        _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
}

QStringList entries(const QString &directory) {
    return QDir(directory).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                     QDir::NoDotAndDotDot);
}

const std::string oldContent = "the file that was there before\r\n";

// The code a write's outcome shows the user, 0 for none.
int codeOf(std::optional<FileFailure> failure) {
    return failure ? failureCode(*failure) : 0;
}

TEST(WriteExportFile, ReplacesALongerFileWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath("out.csv");
    const std::string bytes = analysisExport(afterRun().table);
    writeBytes(path, bytes + bytes + "tail");
    ASSERT_EQ(codeOf(writeFile(path, bytes)), 0);
    EXPECT_EQ(readBytes(path), bytes);
    EXPECT_EQ(entries(dir.path()), QStringList{"out.csv"});
}

struct SizeCase {
    const char *name;
    double r;
    SaveKind kind;
    bool aboveBuffer; // above Qt's write buffer of 16 KiB
};

void PrintTo(const SizeCase &c, std::ostream *out) {
    *out << c.name;
}

class FileSizeLimit : public ::testing::TestWithParam<SizeCase> {};

// A file size limit makes the writes fail with EFBIG: before the end when the
// export is larger than the write buffer, at the flush when it is smaller.
TEST_P(FileSizeLimit, DiskFullAndTheOldFileIntact) {
    const SizeCase &c = GetParam();
    const std::string bytes =
        exportRecords({130, 260, 115, c.r}, afterRunWithRadius(c.r).table, c.kind);
    ASSERT_EQ(bytes.size() > 16384, c.aboveBuffer) << bytes.size();
    QTemporaryDir dir;
    const QString path = dir.filePath("old.csv");
    writeBytes(path, oldContent);
    const int code = inChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        return codeOf(writeFile(path, bytes));
    });
    EXPECT_EQ(code, 61);
    EXPECT_EQ(readBytes(path), oldContent);
    EXPECT_EQ(entries(dir.path()), QStringList{"old.csv"});
}

INSTANTIATE_TEST_SUITE_P(WriteExportFile, FileSizeLimit,
                         ::testing::Values(SizeCase{"analysis_r70_below_16KiB", 70,
                                                    SaveKind::AnalysisData, false},
                                           SizeCase{"contact_defaults_above_16KiB", 55,
                                                    SaveKind::ContactCoordinates, true}),
                         [](const auto &p) { return std::string(p.param.name); });

TEST(WriteExportFile, TooManyOpenFiles) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizers' own checks need free file descriptors";
#endif
    QTemporaryDir dir;
    const QString path = dir.filePath("out.csv");
    const std::string bytes = analysisExport(afterRun().table);
    const int code = inChild([&] {
        const int spare = dup(0);
        const rlimit limit{static_cast<rlim_t>(spare), static_cast<rlim_t>(spare)};
        setrlimit(RLIMIT_NOFILE, &limit);
        return codeOf(writeFile(path, bytes));
    });
    EXPECT_EQ(code, 67);
    EXPECT_TRUE(entries(dir.path()).isEmpty());
}

// A tmpfs of `size` mounted at `directory` for the life of the object; not
// mounted where mounting is refused.
class SmallFileSystem {
public:
    SmallFileSystem(const QString &directory, const char *size)
        : m_name(QFile::encodeName(directory)) {
        const QByteArray options = QByteArray("size=") + size;
        m_mounted = mount("tobrane-test", m_name.constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallFileSystem() {
        if (m_mounted)
            umount2(m_name.constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }

private:
    QByteArray m_name;
    bool m_mounted = false;
};

// Fills the file system of `directory` with a file of zeros until it is full.
void fillUp(const QString &directory) {
    const int fd = ::open(QFile::encodeName(directory + "/filler").constData(),
                          O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::string zeros(4096, '\0');
    while (fd >= 0 && ::write(fd, zeros.data(), zeros.size()) > 0) {
    }
    ::close(fd);
}

struct UserCase {
    const char *name;
    bool oldFileOfTheUser; // an old file there that the user may write
    bool full;             // on a file system with no room left
    int code;
};

void PrintTo(const UserCase &c, std::ostream *out) {
    *out << c.name;
}

class UnprivilegedUser : public ::testing::TestWithParam<UserCase> {};

// A directory the user may not write to, holding a file the user may: no
// temporary file can be made beside it, so nothing is written, not even in
// place, where a full disk or a kill would leave the file cut short.
TEST_P(UnprivilegedUser, InAReadOnlyDirectory) {
    const UserCase &c = GetParam();
    QTemporaryDir top;
    ASSERT_EQ(chmod(QFile::encodeName(top.path()).constData(), 0755), 0);
    const QString locked = top.filePath("locked");
    const QString path = locked + "/out.csv";
    ASSERT_TRUE(QDir().mkdir(locked));
    std::optional<SmallFileSystem> small;
    if (c.full) {
        small.emplace(locked, "64k");
        if (!small->mounted())
            GTEST_SKIP() << "mounting a tmpfs is refused here";
    }
    if (c.oldFileOfTheUser) {
        writeBytes(path, oldContent + oldContent);
        ASSERT_EQ(chown(QFile::encodeName(path).constData(), nobody, nobody), 0);
    }
    if (c.full)
        fillUp(locked);
    ASSERT_EQ(chmod(QFile::encodeName(locked).constData(), 0555), 0);
    const QStringList before = entries(locked);
    const std::string bytes = contactExport(startupDimensions(), afterRun().table);

    const int code = inChild([&] {
        if (setgid(nobody) != 0 || setuid(nobody) != 0)
            return refusedToDropRoot;
        return codeOf(writeFile(path, bytes));
    });
    if (code == refusedToDropRoot)
        GTEST_SKIP() << "cannot become user " << nobody << " here";
    EXPECT_EQ(code, c.code);
    if (c.oldFileOfTheUser) {
        EXPECT_EQ(readBytes(path), oldContent + oldContent);
    }
    EXPECT_EQ(entries(locked), before) << entries(locked).join(" ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    WriteExportFile, UnprivilegedUser,
    ::testing::Values(UserCase{"new_file_refused", false, false, 70},
                      UserCase{"own_old_file_refused_and_kept", true, false, 70},
                      UserCase{"own_old_file_on_a_full_file_system_kept", true, true, 70}),
    [](const auto &p) { return std::string(p.param.name); });

// Root replacing another user's file: the new file is that user's, in that
// group, with the old file's mode.
TEST(WriteExportFile, AReplacedFileKeepsItsOwnerGroupAndMode) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another user";
    QTemporaryDir dir;
    const QString path = dir.filePath("theirs.csv");
    const QByteArray name = QFile::encodeName(path);
    writeBytes(path, oldContent);
    ASSERT_EQ(chown(name.constData(), nobody, nobody), 0);
    ASSERT_EQ(chmod(name.constData(), 0640), 0);
    const std::string bytes = analysisExport(afterRun().table);

    ASSERT_EQ(codeOf(writeFile(path, bytes)), 0);
    EXPECT_EQ(readBytes(path), bytes);
    struct stat info {};
    ASSERT_EQ(stat(name.constData(), &info), 0);
    EXPECT_EQ(info.st_uid, nobody);
    EXPECT_EQ(info.st_gid, nobody);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// A name from the command line stands for its bytes, UTF-8 or not: the file
// written is the one named, not one named with U+FFFD.
TEST(WriteExportFile, ANameIsItsBytes) {
    const std::string names[] = {
        "dir/\xe5\x86\x86\xe9\x8c\x90.svg", // 円錐
        "dir/\xef\xbf\xbd.svg",             // U+FFFD itself
        "dir/\xf0\x9f\x93\x90.svg",         // beyond U+FFFF, a surrogate pair
        "caf\xe9.tobrane",                  // Latin-1
        "\xff/\xfe\x80.svg",                // no encoding at all
        "\xed\xb3\xa9 \xe5\x86.svg",        // an encoded surrogate, a character cut short
    };
    for (const std::string &bytes : names) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(systemFileName(fileNameOf(bytes)).toStdString(), bytes);
    }
    EXPECT_EQ(fileNameOf("dir/\xe5\x86\x86\xe9\x8c\x90.svg"), QString::fromUtf8("dir/円錐.svg"));
    EXPECT_EQ(systemFileName(QString::fromUtf8("dir/円錐.svg")), QFile::encodeName("dir/円錐.svg"));

    QTemporaryDir dir;
    const std::string name = QFile::encodeName(dir.path()).toStdString() + "/caf\xe9.csv";
    ASSERT_EQ(codeOf(writeFile(fileNameOf(name), "x")), 0);
    const int fd = ::open(name.c_str(), O_RDONLY);
    EXPECT_GE(fd, 0) << "no file named with the byte \\xe9";
    if (fd >= 0)
        ::close(fd);
}

// A symbolic link is kept: the file it leads to is replaced, through a
// second link and a relative one too, and a link to no file makes it.
TEST(WriteExportFile, ALinkStaysAndItsFileIsReplaced) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkdir(dir.filePath("sub")));
    const QString file = dir.filePath("sub/real.csv");
    writeBytes(file, oldContent);
    ASSERT_TRUE(QFile::link("sub/real.csv", dir.filePath("link.csv")));
    ASSERT_TRUE(QFile::link(dir.filePath("link.csv"), dir.filePath("second.csv")));
    ASSERT_EQ(codeOf(writeFile(dir.filePath("second.csv"), "new")), 0);
    EXPECT_EQ(readBytes(file), "new");
    EXPECT_TRUE(QFileInfo(dir.filePath("link.csv")).isSymLink());
    EXPECT_TRUE(QFileInfo(dir.filePath("second.csv")).isSymLink());
    EXPECT_EQ(entries(dir.filePath("sub")), QStringList{"real.csv"});

    ASSERT_TRUE(QFile::link("sub/made.csv", dir.filePath("dangling.csv")));
    ASSERT_EQ(codeOf(writeFile(dir.filePath("dangling.csv"), "made")), 0);
    EXPECT_EQ(readBytes(dir.filePath("sub/made.csv")), "made");
    EXPECT_TRUE(QFileInfo(dir.filePath("dangling.csv")).isSymLink());
}

// A pipe is written as it is, and one that takes no more data fails at once.
TEST(WriteExportFile, PipesNeverHoldTheProgram) {
    QTemporaryDir dir;
    const QString path = dir.filePath("pipe");
    const QByteArray name = QFile::encodeName(path);
    ASSERT_EQ(mkfifo(name.constData(), 0644), 0);
    const std::string bytes = contactExport(startupDimensions(), afterRun().table);

    EXPECT_EQ(codeOf(writeFile(path, bytes)), 68) << "nobody reading";

    const int reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    fcntl(reader, F_SETPIPE_SZ, 4096);
    EXPECT_EQ(codeOf(writeFile(path, bytes)), 68) << "a reader that does not read";
    ::close(reader);

    struct stat info {};
    ASSERT_EQ(stat(name.constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(entries(dir.path()), QStringList{"pipe"});
}

// A reader that opens the pipe, takes one byte and goes: the write that
// follows fails with EPIPE, which the program reports as a reader that closed
// early, instead of dying of the signal.
TEST(WriteExportFile, APipeWhoseReaderLeavesIsReportedNotFatal) {
    QTemporaryDir dir;
    const QString path = dir.filePath("pipe");
    const QByteArray name = QFile::encodeName(path);
    ASSERT_EQ(mkfifo(name.constData(), 0644), 0);
    // More than a pipe holds, so that the writer is still writing when the
    // reader has gone.
    const std::string bytes(1 << 20, 'x');
    const int code = inChild([&] {
        ignoreWriteSignals();
        // Open for reading first, so that the writer finds a reader; then
        // take one byte (a read before the writer has come finds nothing)
        // and close.
        const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
        if (fd < 0)
            return 1;
        std::thread reader([fd] {
            char byte;
            for (int i = 0; i < 10000 && ::read(fd, &byte, 1) != 1; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ::close(fd);
        });
        const int result = codeOf(writeFile(path, bytes));
        reader.join();
        return result;
    });
    EXPECT_EQ(code, 69);
    EXPECT_EQ(entries(dir.path()), QStringList{"pipe"});
}

struct MessageCase {
    int code;
    const char *message;
};

void PrintTo(const MessageCase &c, std::ostream *out) {
    *out << c.code;
}

class FileErrorMessage : public ::testing::TestWithParam<MessageCase> {};

TEST_P(FileErrorMessage, TextCodeAndParenthesisInAnErrorBox) {
    TestPlatform test;
    showFileError(test.platform, static_cast<FileFailure>(GetParam().code));
    ASSERT_EQ(test.boxes.shown.size(), 1u);
    EXPECT_EQ(test.boxes.shown[0].title, "error");
    EXPECT_EQ(test.boxes.shown[0].text, QString::fromUtf8(GetParam().message));
    EXPECT_EQ(test.boxes.shown[0].icon, MessageIcon::Error);
}

INSTANTIATE_TEST_SUITE_P(ErrorDisp, FileErrorMessage,
                         ::testing::Values(MessageCase{52, "ﾌｧｲﾙ名または番号が不正です。(ｺｰﾄﾞ 52)"},
                                           MessageCase{53, "ﾌｧｲﾙが見つかりません。(ｺｰﾄﾞ 53)"},
                                           MessageCase{57, "ﾃﾞﾊﾞｲｽI/Oｴﾗｰです。(ｺｰﾄﾞ 57)"},
                                           MessageCase{
                                               61, "ﾃﾞｨｽｸの空き容量が不足しています。(ｺｰﾄﾞ 61)"},
                                           MessageCase{76, "ﾊﾟｽが見つかりません。(ｺｰﾄﾞ 76)"},
                                           MessageCase{6, "ｴﾗｰが発生しました。(ｺｰﾄﾞ 6)"},
                                           MessageCase{56, "ｴﾗｰが発生しました。(ｺｰﾄﾞ 56)"}),
                         [](const auto &p) { return "code_" + std::to_string(p.param.code); });

} // namespace
