/*
 * Each test drives the export file window through a FileExport built over a model, a run table and
 * a TestPlatform, with a scratch directory as the current one. A test opens the window, sets the
 * path box or works the lists, presses OK, and then compares the bytes on disk and the recorded
 * message boxes with what is expected. The exporter looks at the model and the table when OK is
 * pressed, so a test may change them while the window is open. Closed windows go only when
 * deferred deletes are delivered, so processDeletes() must run before a test expects a null or a
 * new window.
 */
#include "export/DirectoryList.h"
#include "export/ExportWindow.h"
#include "export/FileExport.h"
#include "export/FileList.h"
#include "model/analysis/Exports.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ModelAfterRun.h"
#include "tests/support/SaveErrorText.h"
#include "tests/support/TestPlatform.h"
#include "ui/FileErrorBox.h"
#include "ui/Layout.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// No event loop runs between a test's statements, so an object given to deleteLater() stays until
// its deferred delete is sent from here.
void processDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Trimmed so that leading spaces in a row do not matter: the tests compare names and their order
// only.
QStringList items(const QListWidget &list) {
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        out.append(list.item(i)->text().trimmed());
    return out;
}

// System brings in pipes and devices and Hidden the dot files, so a temporary file left beside the
// target would show up whatever its kind or name.
QStringList entries(const QString &directory) {
    return QDir(directory).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                     QDir::NoDotAndDotDot);
}

// Returns false when the file cannot be opened or the file system does not take the flag; callers
// then skip their test. Opening read-only is enough for the ioctl, and needed for clearing the
// flag, since an immutable file cannot be opened for writing.
bool setImmutable(const QString &path, bool on) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    // Only the one bit changes. The flags read just before carry the file's other attributes,
    // which a set from zero would clear; when that read failed, the set is not tried.
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return done;
}

const std::string oldContent = "the file that was there before\r\n";

// The model as the start-up leaves it.
ModelState startupModel() {
    // Only the parameters are filled in; the rest of the state keeps its default values, the
    // export choice among them.
    ModelState m;
    setStartupValues(m.parameters);
    return m;
}

class FileWindow : public ::testing::Test {
protected:
    // The assertions stop the set-up before any test could write its relative paths into the
    // directory the test program was started from.
    void SetUp() override {
        ASSERT_TRUE(scratch.isValid());
        m_previousDirectory = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(scratch.path()));
        // Read back instead of copied from scratch.path(): when the temporary directory lies
        // behind a symbolic link the two strings differ, and the window's paths are compared with
        // this one.
        here = QDir::currentPath();
    }

    // The order matters. The window goes first, then the immutable flags and the mounts, since
    // either would stop the scratch directory's destructor from removing its contents, and that
    // destructor runs after this.
    void TearDown() override {
        if (exporter.window())
            exporter.window()->close();
        processDeletes();
        for (const QString &path : m_immutable)
            setImmutable(path, false);
        // A lazy unmount works even while something still uses the mount. The result is ignored
        // because a test may have unmounted the place itself.
        for (const QString &mountPoint : m_mounts)
            umount2(QFile::encodeName(mountPoint).constData(), MNT_DETACH);
        // Leaves the scratch directory before it is removed, so the next test starts in a
        // directory that exists.
        QDir::setCurrent(m_previousDirectory);
    }

    // The window belongs to the exporter. The reference holds only until the window is closed and
    // processDeletes() has run.
    ExportWindow &openWindow(SaveKind saveKind) {
        exporter.open(saveKind);
        return *exporter.window();
    }

    // A tmpfs of a few KiB at `directory`; false where mounting is refused.
    bool mountSmall(const QString &directory, const char *size) {
        // The mount point must exist before mount() is called. Mounting takes a privilege that the
        // test process may lack, so callers skip on false.
        QDir().mkpath(directory);
        const QByteArray options = QByteArray("size=") + size;
        if (mount("tobrane-test", QFile::encodeName(directory).constData(), "tmpfs", 0,
                  options.constData()) != 0)
            return false;
        // Put at the front so that TearDown unmounts in the reverse order, a mount inside another
        // one first.
        m_mounts.prepend(directory);
        return true;
    }

    bool makeImmutable(const QString &path) {
        if (!setImmutable(path, true))
            return false;
        // Noted only after the flag was set, so TearDown clears just the flags that were put on
        // here.
        m_immutable.append(path);
        return true;
    }

    // Sets the path without any key events and clicks OK. The click runs the whole attempt before
    // it returns, so the caller can look at the file and the boxes at once.
    void pressOk(ExportWindow &window, const QString &path) {
        window.fileNameEdit->setText(path);
        window.okButton->click();
    }

    QTemporaryDir scratch;
    QString here; // the scratch directory as the process sees it
    TestPlatform test;
    // A finished run of `d`: the parameters in force and the run's table.
    void useRun(const Dimensions &d) {
        // Assigned in place: the exporter was built on run.table, so the new table has to land in
        // the same object. The model's four dimensions follow, so that the parameters and the
        // table describe the same run.
        run = afterRun(d);
        Parameters &p = model.parameters;
        p.coneRadius = d.coneRadius;
        p.coneHeight = d.coneHeight;
        p.cylHeight = d.cylHeight;
        p.cylRadius = d.cylRadius;
    }

    AfterRun run = afterRun();
    ModelState model = startupModel();
    // Declared after the run, the model and the platform because it is built from them; members
    // are initialised in the order of their declaration and destroyed in the reverse one.
    FileExport exporter{model, run.table, test.platform};

private:
    QString m_previousDirectory;
    QStringList m_mounts;
    QStringList m_immutable;
};

// A control's object name, by which it is looked up, and its expected geometry relative to its
// parent.
struct Place {
    const char *name;
    QRect pixels;
};

TEST_F(FileWindow, LaidOutAsAFixedWindowWithOKAsDefault) {
    ExportWindow &window = openWindow(SaveKind::ContactCoordinates);
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("ﾌｧｲﾙ読込・保存"));
    EXPECT_EQ(window.layoutLeft(), 870);
    EXPECT_EQ(window.layoutTop(), 1215);
    // Equal minimum and maximum sizes are what fixes the window's size; the next line checks the
    // other half.
    EXPECT_EQ(window.minimumSize(), QSize(369, 377));
    EXPECT_EQ(window.maximumSize(), QSize(369, 377));
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(window.defaultButton(), window.okButton);
    // The window's own successor in the focus chain is the first stop of the Tab key.
    EXPECT_EQ(window.nextInFocusChain(), window.driveList);
    EXPECT_EQ(window.cancelButton->text(), "cancel");
    EXPECT_EQ(window.okButton->text(), "OK");

    const Place places[] = {
        {"driveList", {16, 16, 161, 20}},     {"folderList", {16, 56, 161, 202}},
        {"fileList", {192, 16, 161, 258}},    {"fileNameEdit", {16, 288, 337, 21}},
        {"cancelButton", {168, 328, 81, 33}}, {"okButton", {264, 328, 81, 33}},
    };
    // The lookup goes by object name through all levels of children, so a renamed control fails at
    // the assertion with its name instead of crashing on a null pointer.
    for (const Place &place : places) {
        const auto *control = window.findChild<QWidget *>(place.name);
        ASSERT_NE(control, nullptr) << place.name;
        EXPECT_EQ(control->geometry(), place.pixels) << place.name;
    }
}

// The folder list holds the path down to the current directory and then its subdirectories. That
// is why the current row is the directory itself and the last row is "sub".
TEST_F(FileWindow, OpensOnTheCurrentDirectoryWithAnEmptyPath) {
    QDir(here).mkdir("sub");
    writeBytes(here + "/b.csv", "b");
    writeBytes(here + "/A.txt", "a");
    // A pipe is neither a regular file nor a directory; the file list has to show it among the
    // files.
    ASSERT_EQ(mkfifo(QFile::encodeName(here + "/pipe").constData(), 0644), 0);

    ExportWindow &window = openWindow(SaveKind::ContactCoordinates);
    EXPECT_EQ(window.folderList->path(), here);
    EXPECT_EQ(window.folderList->pathAt(window.folderList->currentRow()), here);
    EXPECT_EQ(window.folderList->pathAt(window.folderList->count() - 1), here + "/sub");
    EXPECT_EQ(window.fileList->path(), here);
    EXPECT_EQ(items(*window.fileList), (QStringList{"A.txt", "b.csv", "pipe"}));
    EXPECT_TRUE(window.fileNameEdit->text().isEmpty());
    EXPECT_EQ(window.driveList->itemText(0), "/");
    // The drive is the mount point that holds the scratch directory: "/tmp" where that is a file
    // system of its own, "/" where it is not.
    EXPECT_EQ(window.driveList->currentText(), QStorageInfo(here).rootPath());
}

// The lists' signals are emitted by hand, which runs the same slots as the mouse would without
// needing any positions on the screen.
TEST_F(FileWindow, DirectoryAndFileChoicesFillThePath) {
    QDir(here).mkpath("sub/deeper");
    writeBytes(here + "/sub/in.csv", "x");
    ExportWindow &window = openWindow(SaveKind::ContactCoordinates);

    // "sub" is the only subdirectory, so it is the last row.
    const int sub = window.folderList->count() - 1;
    emit window.folderList->itemDoubleClicked(window.folderList->item(sub));
    EXPECT_EQ(window.folderList->path(), here + "/sub");
    EXPECT_EQ(window.folderList->pathAt(window.folderList->count() - 1), here + "/sub/deeper");
    EXPECT_EQ(items(*window.fileList), QStringList{"in.csv"});
    EXPECT_EQ(window.fileNameEdit->text(), here + "/sub");

    window.fileList->setCurrentRow(0);
    EXPECT_EQ(window.fileNameEdit->text(), here + "/sub/in.csv");
    window.fileNameEdit->setText("typed over");
    // Row 0 is current already, so setting it again would signal nothing. A click on the row that
    // is already chosen must still put its path back over typed text.
    emit window.fileList->itemClicked(window.fileList->item(0));
    EXPECT_EQ(window.fileNameEdit->text(), here + "/sub/in.csv");

    // Up to the top: a file there gets a single "/".
    emit window.folderList->itemDoubleClicked(window.folderList->item(0));
    EXPECT_EQ(window.folderList->path(), "/");
    EXPECT_EQ(window.fileNameEdit->text(), "/");
    // Which files lie in the root directory depends on the machine, and the steps below need one.
    if (window.fileList->count() == 0)
        GTEST_SKIP() << "no file in / to click";
    window.fileList->setCurrentRow(0);
    EXPECT_EQ(window.fileNameEdit->text(), "/" + window.fileList->item(0)->text());
    EXPECT_TRUE(test.boxes.shown.empty());
}

// The root already ends in a slash, so joining with a further one would give "//a.csv".
TEST(FilePathText, OneSlashBetweenDirectoryAndName) {
    EXPECT_EQ(ExportWindow::filePathText("/", "a.csv"), "/a.csv");
    EXPECT_EQ(ExportWindow::filePathText("/tmp/x", "a.csv"), "/tmp/x/a.csv");
}

// The directory is removed after the window has listed it, so the double click meets a row whose
// directory no longer exists. The lists and the typed text must not be half updated by the failed
// change.
TEST_F(FileWindow, AVanishedDirectoryLeavesTheListsAsTheyWere) {
    QDir(here).mkdir("gone");
    writeBytes(here + "/kept.csv", "k");
    ExportWindow &window = openWindow(SaveKind::ContactCoordinates);
    window.fileNameEdit->setText("typed");
    const QStringList directories = items(*window.folderList);
    ASSERT_TRUE(QDir(here).rmdir("gone"));

    // "gone" was the only subdirectory when the list was filled, so its stale row is the last one.
    emit window.folderList->itemDoubleClicked(
        window.folderList->item(window.folderList->count() - 1));
    ASSERT_EQ(test.boxes.shown.size(), 1u);
    EXPECT_EQ(test.boxes.shown[0].title, "error");
    EXPECT_EQ(window.folderList->path(), here);
    EXPECT_EQ(items(*window.folderList), directories);
    EXPECT_EQ(items(*window.fileList), QStringList{"kept.csv"});
    EXPECT_EQ(window.fileNameEdit->text(), "typed");
}

TEST_F(FileWindow, DrivesAreTheMountedFileSystemsBelowTheTop) {
    const QString top = here + "/top";
    QDir().mkpath(top + "/work");
    if (!mountSmall(top + "/vol", "64k"))
        GTEST_SKIP() << "mounting a tmpfs is refused here";
    writeBytes(top + "/vol/v.csv", "v");
    // Set before the window opens, so the drive list is built from the top down. Without it the
    // machine's own mounts would be listed and the count below could not be known.
    test.platform.fileSystemRoot = top;
    // "work" is an ordinary directory and lies on the same drive as the top; only "vol" is a
    // mount.
    ASSERT_TRUE(QDir::setCurrent(top + "/work"));

    ExportWindow &window = openWindow(SaveKind::ContactCoordinates);
    ASSERT_EQ(window.driveList->count(), 2);
    EXPECT_EQ(window.driveList->itemText(0), top);
    EXPECT_EQ(window.driveList->itemText(1), top + "/vol");
    EXPECT_EQ(window.driveList->currentIndex(), 0);

    window.driveList->setCurrentIndex(1);
    EXPECT_EQ(window.folderList->path(), top + "/vol");
    EXPECT_EQ(items(*window.fileList), QStringList{"v.csv"});
    EXPECT_EQ(window.fileNameEdit->text(), top + "/vol");
    // Going back must give "work", where the first drive was left, and not that drive's top
    // directory.
    window.driveList->setCurrentIndex(0);
    EXPECT_EQ(window.folderList->path(), top + "/work") << "each drive keeps its directory";
    EXPECT_TRUE(test.boxes.shown.empty());

    // A drive that has gone away: a message, and everything as it was.
    ASSERT_EQ(umount2(QFile::encodeName(top + "/vol").constData(), 0), 0);
    // After the unmount "vol" would still be there as an empty directory, so it has to be removed
    // too for the drive to be gone.
    ASSERT_TRUE(QDir(top).rmdir("vol"));
    window.driveList->setCurrentIndex(1);
    ASSERT_EQ(test.boxes.shown.size(), 1u);
    EXPECT_EQ(test.boxes.shown[0].text, errorMessage(FileFailure::DiskNotReady));
    // The choice had already moved to index 1 when the failure came up, so the window must set it
    // back to the drive that is still listed.
    EXPECT_EQ(window.driveList->currentIndex(), 0);
    EXPECT_EQ(window.folderList->path(), top + "/work");
    EXPECT_EQ(window.fileNameEdit->text(), top + "/work");
}

// A second save while the window is open must reuse it: only the kind of export changes, and the
// path typed for the first kind stays.
TEST_F(FileWindow, TheLastSavePressedChoosesTheExportAndTheTextStays) {
    ExportWindow &window = openWindow(SaveKind::ContactCoordinates);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(model.exportChoice.saveKind, SaveKind::ContactCoordinates);
    window.fileNameEdit->setText("out.csv");
    // Longer than the analysis data that replaces it: had the save not cut the file to its new
    // length, the old tail would remain and the comparison of bytes would fail.
    writeBytes(here + "/out.csv",
               contactExport(run.dimensions(), run.table) + "a longer file before");

    exporter.open(SaveKind::AnalysisData);
    ASSERT_EQ(exporter.window(), &window);
    EXPECT_EQ(model.exportChoice.saveKind, SaveKind::AnalysisData);
    EXPECT_EQ(window.fileNameEdit->text(), "out.csv");
    window.okButton->click();

    EXPECT_EQ(readBytes(here + "/out.csv"), analysisExport(run.table));
    ASSERT_EQ(test.boxes.shown.size(), 1u);
    EXPECT_EQ(test.boxes.shown[0].title, "Information");
    EXPECT_EQ(test.boxes.shown[0].text, QString::fromUtf8("181件のデータを作成しました。"));
    EXPECT_EQ(test.boxes.shown[0].icon, MessageIcon::Information);
    EXPECT_FALSE(window.isVisible());
    // Closing only hides the window at first; the exporter's pointer becomes null once the
    // deferred delete has been delivered.
    processDeletes();
    EXPECT_EQ(exporter.window(), nullptr);

    // A new window, not the old one shown again, so the path box starts empty.
    ExportWindow &again = openWindow(SaveKind::ContactCoordinates);
    EXPECT_TRUE(again.fileNameEdit->text().isEmpty());
    pressOk(again, here + "/contact.csv");
    EXPECT_EQ(readBytes(here + "/contact.csv"), contactExport(run.dimensions(), run.table));
    EXPECT_EQ(test.boxes.shown.back().text, QString::fromUtf8("1029件のデータを作成しました。"));
}

// An existing file is replaced only when the user agrees; a pipe or a
// device is written without a question.
TEST_F(FileWindow, AskedBeforeAnExistingFileIsReplaced) {
    const struct {
        const char *name;
        bool answer;
    } cases[] = {{"いいえ keeps the file", false}, {"はい replaces it", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Written anew in each round, so both answers start from the same old content.
        writeBytes(here + "/picture.png", oldContent);
        test.boxes.shown.clear();
        test.boxes.asked.clear();
        test.boxes.answers = {c.answer};
        ExportWindow &window = openWindow(SaveKind::AnalysisData);
        // The picture is the only file in the directory, so the last row is the one to choose.
        window.fileList->setCurrentRow(window.fileList->count() - 1);
        ASSERT_EQ(window.fileNameEdit->text(), here + "/picture.png");

        window.okButton->click();

        ASSERT_EQ(test.boxes.asked.size(), 1u);
        EXPECT_EQ(test.boxes.asked[0].title, QStringLiteral("確認"));
        EXPECT_EQ(test.boxes.asked[0].text,
                  QStringLiteral("picture.png は既に存在します。上書きしますか？"));
        EXPECT_EQ(readBytes(here + "/picture.png"),
                  c.answer ? analysisExport(run.table) : oldContent);
        // After a refusal the window stays open with its path, so that another name can be given;
        // only a finished save closes it.
        EXPECT_EQ(window.isVisible(), !c.answer);
        EXPECT_EQ(test.boxes.shown.size(), c.answer ? 1u : 0u);
        if (!c.answer) {
            EXPECT_EQ(window.fileNameEdit->text(), here + "/picture.png");
            window.close();
        }
        // Without this the next round's open would find the closed window still there.
        processDeletes();
    }

    ASSERT_EQ(mkfifo(QFile::encodeName(here + "/pipe").constData(), 0644), 0);
    test.boxes.asked.clear();
    pressOk(openWindow(SaveKind::ContactCoordinates), here + "/pipe");
    // Uses the window of the attempt before. No deferred delete has run in between, so the pointer
    // is still valid.
    pressOk(*exporter.window(), "/dev/full");
    EXPECT_TRUE(test.boxes.asked.empty());
}

// The key event goes straight to the path box, so the result does not depend on which window the
// platform has made active.
TEST_F(FileWindow, EnterInThePathBoxPressesOK) {
    ExportWindow &window = openWindow(SaveKind::AnalysisData);
    window.fileNameEdit->setText("enter.csv");
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(window.fileNameEdit, &press);
    EXPECT_EQ(readBytes(here + "/enter.csv"), analysisExport(run.table));
    EXPECT_FALSE(window.isVisible());
}

// OK is the window's default button, so Enter must not reach it while Cancel has the focus; the
// empty directory shows that nothing was saved.
TEST_F(FileWindow, EnterOnAFocusedCancelCancels) {
    ExportWindow &window = openWindow(SaveKind::ContactCoordinates);
    window.fileNameEdit->setText("cancelled.csv");
    window.cancelButton->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(window.cancelButton, &press);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(entries(here).isEmpty());
    EXPECT_TRUE(test.boxes.shown.empty());
}

// The same outcome by the button itself, and the window is deleted as it is after a save.
TEST_F(FileWindow, CancelWritesNothing) {
    ExportWindow &window = openWindow(SaveKind::ContactCoordinates);
    window.fileNameEdit->setText("cancelled.csv");
    window.cancelButton->click();
    processDeletes();
    EXPECT_EQ(exporter.window(), nullptr);
    EXPECT_TRUE(entries(here).isEmpty());
    EXPECT_TRUE(test.boxes.shown.empty());
}

TEST_F(FileWindow, AfterAResetThereIsNoDataUntilTheNextRun) {
    ExportWindow &window = openWindow(SaveKind::ContactCoordinates);
    // Emptied while the window is open: the test holds only if the table is looked at when OK is
    // pressed, not when the window was opened.
    run.table = {};
    pressOk(window, "reset.csv");
    ASSERT_EQ(test.boxes.shown.size(), 1u);
    EXPECT_EQ(test.boxes.shown[0].title, "Information");
    EXPECT_EQ(test.boxes.shown[0].text, QString::fromUtf8("データがありません。"));
    EXPECT_EQ(test.boxes.shown[0].icon, MessageIcon::Information);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(entries(here).isEmpty());

    // Built again from the same dimensions. The second click takes the path still in the box, so
    // the refusal must have left it there.
    run.table = buildRunTable(run.dimensions());
    window.okButton->click();
    EXPECT_EQ(readBytes(here + "/reset.csv"), contactExport(run.dimensions(), run.table));
}

// Where a failure leaves things: the path of the attempt and the file that
// must stay as it was (empty when there is none).
struct Attempt {
    QString path;
    QString oldFile;
    // The reason why this machine cannot set the case up; empty when the attempt can go ahead.
    QString skip;
};

// One way for a save to fail, with what the message has to say about it. The class named in the
// last member's type is declared by that mention, since the fixture is defined further down and
// itself needs this type.
struct FailureCase {
    const char *name;
    // The cylinder radius of the run, the last of the four dimensions; the other three are the
    // same in every case.
    double r;
    SaveKind kind;
    // The value of a FileFailure, cast back where the expected text is built.
    int code;
    int systemError; // the errno the system gives
    std::function<Attempt(class FileWindowFailure &)> prepare;
};

// GoogleTest finds this by its name and prints the case with it; its fallback would be a dump of
// the struct's bytes.
void PrintTo(const FailureCase &c, std::ostream *out) {
    *out << c.name;
}

// The helpers are protected in the base class, and the cases' functions are no members of it; the
// using declarations and scratchPath() open just what those functions need.
class FileWindowFailure : public FileWindow, public ::testing::WithParamInterface<FailureCase> {
public:
    using FileWindow::makeImmutable;
    using FileWindow::mountSmall;
    QString scratchPath() const { return here; }
};

// The attempt goes to the very file that must survive it. The file has to be written before the
// case makes its directory or itself unwritable.
Attempt oldFileIn(const QString &directory) {
    writeBytes(directory + "/old.csv", oldContent);
    return {directory + "/old.csv", directory + "/old.csv", {}};
}

// A failed save has to do four things: show the one right message, leave the window open, keep the
// old file, and leave no other file behind. The second save then shows that the window still works
// after the failure.
TEST_P(FileWindowFailure, ReportedTheOldFileKeptAndTheNextTryWorks) {
    const FailureCase &c = GetParam();
    // Comes before prepare and the opening, so the amount of data is settled before the attempt.
    useRun({130, 260, 115, c.r});
    const Attempt attempt = c.prepare(*this);
    if (!attempt.skip.isEmpty())
        GTEST_SKIP() << attempt.skip.toStdString();
    // For the case whose path is the scratch directory itself this is its parent, which other
    // processes use too.
    const QString directory = QFileInfo(attempt.path).absolutePath();
    const QStringList before = entries(directory);

    ExportWindow &window = openWindow(c.kind);
    pressOk(window, attempt.path);
    ASSERT_EQ(test.boxes.shown.size(), 1u);
    EXPECT_EQ(test.boxes.shown[0].title, "error");
    EXPECT_EQ(test.boxes.shown[0].text,
              saveErrorText(attempt.path, static_cast<FileFailure>(c.code), c.systemError));
    EXPECT_EQ(test.boxes.shown[0].icon, MessageIcon::Error);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(exporter.window(), &window);
    if (!attempt.oldFile.isEmpty()) {
        EXPECT_EQ(readBytes(attempt.oldFile), oldContent);
    }
    // Only a directory inside the scratch one is compared, since the contents of "/dev" or of the
    // temporary directory can change at any time.
    if (directory.startsWith(here)) {
        EXPECT_EQ(entries(directory), before) << "nothing left behind";
    }

    // Saved into the scratch directory and not into the small mount, so it works after the cases
    // with a full file system as well.
    pressOk(window, here + "/good.csv");
    EXPECT_EQ(readBytes(here + "/good.csv"), exportRecords(run.dimensions(), run.table, c.kind));
    ASSERT_EQ(test.boxes.shown.size(), 2u);
    EXPECT_EQ(test.boxes.shown[1].title, "Information");
    EXPECT_FALSE(window.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Export, FileWindowFailure,
    ::testing::Values(
        FailureCase{"directory_as_path", 55, SaveKind::ContactCoordinates, 77, EISDIR,
                    [](FileWindowFailure &test) {
                        // The directory exists, but it cannot be opened as a file for writing.
                        return Attempt{test.scratchPath(), {}, {}};
                    }},
        FailureCase{"missing_directory", 55, SaveKind::ContactCoordinates, 76, ENOENT,
                    [](FileWindowFailure &test) {
                        return Attempt{test.scratchPath() + "/missing/out.csv", {}, {}};
                    }},
        FailureCase{"dev_full", 55, SaveKind::ContactCoordinates, 61, ENOSPC,
                    [](FileWindowFailure &) {
                        // The device opens normally and then refuses each write for want of space,
                        // so the failure comes after the opening.
                        return Attempt{"/dev/full", {}, {}};
                    }},
        FailureCase{"empty_path", 55, SaveKind::AnalysisData, 52, EINVAL,
                    [](FileWindowFailure &) {
                        return Attempt{"", {}, {}};
                    }},
        FailureCase{"immutable_file", 55, SaveKind::ContactCoordinates, 70, EPERM,
                    [](FileWindowFailure &test) {
                        // First the old content, then the flag: once immutable, the file takes no
                        // writing, not even from root.
                        Attempt a = oldFileIn(test.scratchPath());
                        if (!test.makeImmutable(a.path))
                            a.skip = "the file system refuses the immutable flag";
                        return a;
                    }},
        FailureCase{"full_small_file_system_analysis_below_16KiB", 70, SaveKind::AnalysisData, 61,
                    ENOSPC,
                    [](FileWindowFailure &test) {
                        const QString small = test.scratchPath() + "/small";
                        if (!test.mountSmall(small, "8k"))
                            return Attempt{{}, {}, "mounting a tmpfs is refused here"};
                        // The old file is on the small mount too. A tmpfs gives out whole pages,
                        // so with pages of 4 KiB the old file takes one of the two that 8k allows,
                        // and one is left for the new data.
                        return oldFileIn(small);
                    }},
        FailureCase{"full_small_file_system_contact_above_16KiB", 55, SaveKind::ContactCoordinates,
                    61, ENOSPC,
                    [](FileWindowFailure &test) {
                        const QString small = test.scratchPath() + "/small";
                        if (!test.mountSmall(small, "8k"))
                            return Attempt{{}, {}, "mounting a tmpfs is refused here"};
                        return oldFileIn(small);
                    }}),
    [](const auto &p) { return std::string(p.param.name); });

// A save that built a new file and renamed it over the path would turn the device into an ordinary
// file; the kind of the node afterwards rules that out.
TEST_F(FileWindow, DevFullStaysADevice) {
    ExportWindow &window = openWindow(SaveKind::ContactCoordinates);
    pressOk(window, "/dev/full");
    struct stat info {};
    ASSERT_EQ(stat("/dev/full", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
    EXPECT_EQ(test.boxes.shown.at(0).text,
              saveErrorText("/dev/full", FileFailure::DiskFull, ENOSPC));
}

} // namespace
