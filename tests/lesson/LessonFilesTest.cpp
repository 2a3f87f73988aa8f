// Parameter files opened and saved through the whole program.
#include "lesson/LessonNotesDialog.h"
#include "model/parameters/Startup.h"
#include "tests/app/StartedProgram.h"
#include "tests/support/FileBytes.h"
#include "tests/support/SaveErrorText.h"
#include "ui/KeptChoices.h"
#include "ui/LessonFileRead.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWindow>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>

namespace {

// Runs lesson files through a whole program whose dialogs and message boxes are test doubles: a
// test puts the path to be chosen in savePath or openPath, acts on the program, then reads the
// boxes recorded in shown. Results are checked on the model's dimensions, the window titles and
// the kept recent files. The recent files and the last parameter set outlive a program object, so
// a later program sees what an earlier one kept, and tests that depend on them set them first. A
// few tests call the reading functions directly, with no program.
Dimensions panelValues(const Program &program) {
    return program.model.parameters.dimensions();
}

// The fields are compared exactly, without a tolerance, and with EXPECT, so one wrong value does
// not hide the others.
void expectValues(const Dimensions &got, const Dimensions &want) {
    EXPECT_EQ(got.coneRadius, want.coneRadius);
    EXPECT_EQ(got.coneHeight, want.coneHeight);
    EXPECT_EQ(got.cylHeight, want.cylHeight);
    EXPECT_EQ(got.cylRadius, want.cylRadius);
}

// Builds a version 1 file: setText("\"R\": 130") gives {"format": "tobrane", "version": 1,
// "parameters": {"R": 130}}. The head goes in front of "format" unchanged, so a head that is not
// empty must end with its own comma.
std::string setText(const std::string &parameters, const std::string &head = "") {
    return "{" + head + "\"format\": \"tobrane\", \"version\": 1, \"parameters\": {" + parameters +
           "}}";
}

TEST(LessonFiles, ASavedSetOpensAgainToTheSameValues) {
    const QTemporaryDir dir;
    StartedProgram p;
    Program &program = p.program;
    // A knob drop leaves values that are no whole tenths.
    program.config.knobDrop(3, program.config.lineX1(3) + 333.3);
    // Taken from the model, since the label shows one decimal only and could not reveal a digit
    // lost in the file.
    const Dimensions saved = panelValues(program);
    p.test.dialogs.savePath = dir.filePath(QStringLiteral("a set.tobrane"));
    program.lessonFiles.saveAsAsked();
    // The text after << is evaluated only when the check fails, so shown[0] is never read from an
    // empty list.
    ASSERT_TRUE(p.test.boxes.shown.empty()) << p.test.boxes.shown[0].text.toStdString();

    // Moves the panel away from the saved values; otherwise the comparison below would hold even
    // if opening did nothing.
    program.config.setParameters(startupDimensions());
    p.test.dialogs.openPath = p.test.dialogs.savePath;
    program.lessonFiles.openAsked();
    EXPECT_TRUE(p.test.boxes.shown.empty());
    expectValues(panelValues(program), saved);
    EXPECT_EQ(program.config.valueLabel[0]->text(), QString::number(saved.coneRadius, 'f', 1));
    EXPECT_EQ(keptRecentFiles().value(0), p.test.dialogs.savePath);
}

TEST(LessonFiles, ASaveThatFailsNamesTheFileAndTheReason) {
    const QTemporaryDir dir;
    StartedProgram p;
    // The list is kept between programs, so entries from earlier tests must go before the check
    // that a failed save adds none.
    keepRecentFiles({});
    // The folder "none" is never made, so the write fails with ENOENT, which the message has to
    // give as a path not found.
    p.test.dialogs.savePath = dir.filePath(QStringLiteral("none/a.tobrane"));
    p.program.lessonFiles.saveAsAsked();
    ASSERT_EQ(p.test.boxes.shown.size(), 1u);
    EXPECT_EQ(p.test.boxes.shown[0].text,
              saveErrorText(p.test.dialogs.savePath, FileFailure::PathNotFound, ENOENT));
    EXPECT_TRUE(keptRecentFiles().isEmpty());
}

TEST(LessonFiles, ABadFileShowsWhatIsWrongAndChangesNothing) {
    const QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe.tobrane"));
    // Nothing ever writes to this pipe. A plain blocking open for reading would wait for a writer
    // and hang the test, so the refusal has to come without one.
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    // The folder carries the file extension, so it has to be refused for what it is and not for
    // its name.
    const QString folder = dir.filePath(QStringLiteral("folder.tobrane"));
    QDir().mkpath(folder);
    // The limit of 72.500 is the cone's radius at the cylinder's top: 130 × (260 − 115) / 260 =
    // 72.5, so r = 73 is just too thick. The junk is given its length of 10 because its two
    // closing NULs would otherwise be cut off. The oversized text has only R, so its message also
    // shows that the size is judged before missing values.
    const struct {
        const char *name;
        std::string bytes; // written to the file unless `path` is given
        QString path;
        const char *what;
    } cases[] = {
        {"not JSON",
         "{\n  \"format\": \"tobrane\",\n  \"version\" 1}",
         {},
         "JSON ではありません (3 行 14 文字目)。"},
        {"another program's JSON",
         "{\"format\": \"other\", \"version\": 1}",
         {},
         "Tobrane のファイルではありません。"},
        {"a newer version",
         "{\"format\": \"tobrane\", \"version\": 2, \"parameters\": {}}",
         {},
         "このプログラムより新しい版のファイルです。"},
        {"a value missing",
         setText("\"R\": 130, \"H\": 260, \"h\": 115"),
         {},
         "r の値がありません。"},
        {"a value not a number",
         setText("\"R\": 130, \"H\": \"260\", \"h\": 115, \"r\": 55"),
         {},
         "H の値が数ではありません。"},
        {"a value out of range",
         setText("\"R\": 160, \"H\": 260, \"h\": 115, \"r\": 55"),
         {},
         "R は 50 から 150 の範囲です。"},
        {"a set the panel refuses",
         setText("\"R\": 130, \"H\": 260, \"h\": 115, \"r\": 73"),
         {},
         "円柱の太さが不正です！ （72.500以下）"},
        {"binary junk",
         std::string("\x89PNG\r\n\x1a\n\0\0", 10),
         {},
         "テキストのファイルではありません。"},
        {"larger than 1 MiB",
         setText("\"R\": 130") + std::string(lessonFileMaxBytes, ' '),
         {},
         "ファイルが大きすぎます (1 MiB まで)。"},
        {"missing", "", dir.filePath(QStringLiteral("gone.tobrane")), "ファイルがありません。"},
        {"a directory", "", folder, "フォルダです。"},
        {"a pipe", "", fifo, "通常のファイルではありません。"},
        {"a device", "", QStringLiteral("/dev/zero"), "通常のファイルではありません。"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A new program for each case, so the single box counted below belongs to this case alone.
        StartedProgram p;
        Program &program = p.program;
        QString path = c.path;
        // Cases without a path of their own share one file name, which is written anew for each of
        // them.
        if (path.isEmpty()) {
            path = dir.filePath(QStringLiteral("bad.tobrane"));
            writeBytes(path, c.bytes);
        }
        EXPECT_FALSE(program.lessonFiles.open(path));
        ASSERT_EQ(p.test.boxes.shown.size(), 1u);
        EXPECT_EQ(p.test.boxes.shown[0].text.toStdString(),
                  "ファイル " + path.toStdString() + " を開けません。\r\n" + c.what);
        // The model, the panel's label and the volume in the front view are checked separately, as
        // a half-applied file could reach one and not the others.
        expectValues(panelValues(program), startupDimensions());
        EXPECT_EQ(program.config.valueLabel[3]->text(), QStringLiteral("55.0"));
        EXPECT_EQ(program.draw2.volumeReadout()->text(), QStringLiteral("V= 306546.626"));
    }
}

TEST(LessonFiles, AnUnreadableFileIsRefused) {
    // Root may read a file whatever its mode, so taking the permissions away would refuse nothing.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("locked.tobrane"));
    // The contents are a good set, which leaves the missing permission as the only reason to
    // refuse.
    writeBytes(path, setText("\"R\": 130, \"H\": 260, \"h\": 115, \"r\": 55"));
    ::chmod(path.toLocal8Bit().constData(), 0);
    // Read without a program: the error returned is already the complete text, with the file's
    // name and the reason.
    EXPECT_EQ(readLessonFile(path).error,
              "ファイル " + path.toStdString() + " を開けません。\r\nファイルを読めません。");
}

// Random bytes, and every cut of a good file, are refused with a message or
// read as a set the panel accepts; never anything else.
TEST(LessonFiles, RandomAndTruncatedBytesAreRefusedOrRead) {
    // Quotes, a line break and characters of several bytes are in the text, so cuts and edits also
    // fall inside JSON escapes and UTF-8 sequences.
    const std::string good =
        lessonFileText({{120, 250, 100, 40}, "Ein Titel \"quoted\"", "行\n二行目"});
    // The seed is fixed and the generator's sequence is laid down by the C++ standard, so a
    // failing input comes back on each run.
    std::mt19937 random(21);
    std::vector<std::string> inputs;
    // Lengths run from 0, the empty file, to one byte short of the whole; the whole text is read
    // separately at the end.
    for (std::size_t n = 0; n < good.size(); ++n)
        inputs.push_back(good.substr(0, n));
    for (int i = 0; i < 400; ++i) {
        // Each round starts from the good text again, so damage never adds up beyond the one to
        // four edits of that round.
        std::string bytes = good;
        // Flip, drop or insert a few bytes of the good file, or start afresh.
        const int edits = 1 + static_cast<int>(random() % 4);
        for (int e = 0; e < edits; ++e) {
            // The size cannot reach 0, which the remainder could not take: at most four bytes are
            // erased from a much longer text.
            const std::size_t at = random() % bytes.size();
            switch (random() % 3) {
            case 0:
                bytes[at] = static_cast<char>(random());
                break;
            case 1:
                bytes.erase(at, 1);
                break;
            default:
                // The literal has 23 characters and index 23 is its closing NUL, so the 24 choices
                // are JSON's own signs, digits and a NUL byte.
                bytes.insert(at, 1, "{}[]\":,0123456789eE.-\\ "[random() % 24]);
            }
        }
        inputs.push_back(bytes);
        // The length is 0 to 199, so an empty input can occur here too.
        std::string noise(random() % 200, '\0');
        for (char &ch : noise)
            ch = static_cast<char>(random());
        inputs.push_back(noise);
    }
    // Counts the inputs accepted, so the check at the end can tell that the accepting branch ran
    // at all.
    int read = 0;
    for (const std::string &bytes : inputs) {
        // The name serves only for the message; the bytes come from memory and no such file
        // exists.
        const LessonReading r = readLessonBytes("f.tobrane", bytes);
        if (r.ok()) {
            ++read;
            EXPECT_TRUE(r.error.empty());
            // An empty refusal means the panel would take the set, so the reader may not let
            // through values that the panel rejects.
            EXPECT_TRUE(parameterSetRefusal(r.set->params).empty());
        } else {
            // rfind from position 0 can match only at the very start, so this asks whether the
            // error begins with the usual first line.
            EXPECT_EQ(r.error.rfind("ファイル f.tobrane を開けません。\r\n", 0), 0u) << bytes;
        }
    }
    const LessonReading whole = readLessonBytes("f.tobrane", good);
    ASSERT_TRUE(whole.ok());
    EXPECT_EQ(whole.set->title, "Ein Titel \"quoted\"");
    EXPECT_EQ(whole.set->notes, "行\n二行目");
    EXPECT_GT(read, 0);
}

TEST(LessonFiles, ADroppedFileOpens) {
    const QTemporaryDir dir;
    StartedProgram p;
    Program &program = p.program;
    const QString path = dir.filePath(QStringLiteral("drop.tobrane"));
    writeBytes(path, setText("\"R\": 120, \"H\": 250, \"h\": 100, \"r\": 40"));
    QMimeData payload;
    payload.setUrls({QUrl::fromLocalFile(path)});
    // Qt hands a drop to the window's filters only during a real drag; the
    // filter is called as the window would call it.
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &payload, Qt::LeftButton, Qt::NoModifier);
    // The accepted mark is cleared first, so finding it set afterwards shows that the filter set
    // it.
    drop.ignore();
    // Calling the filter by hand bypasses this flag, yet without it Qt would deliver no real drop
    // to the window.
    EXPECT_TRUE(program.draw2.acceptDrops());
    // The call goes through QObject, where eventFilter is public, whatever access the derived
    // class gives it.
    EXPECT_TRUE(static_cast<QObject &>(program.lessonFiles).eventFilter(&program.draw2, &drop));
    EXPECT_TRUE(drop.isAccepted());
    // Lets work that the drop may have posted to the event loop run before the values are read.
    QCoreApplication::processEvents();
    expectValues(panelValues(program), {120, 250, 100, 40});
    EXPECT_EQ(keptRecentFiles().value(0), path);
}

// A recent file that no longer opens, whatever the reason, is reported with
// the reason opening it gives and leaves the list; the others stay.
TEST(LessonFiles, ARecentFileThatNoLongerOpensIsReportedAndLeavesTheList) {
    const QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.tobrane"));
    writeBytes(good, setText("\"R\": 120, \"H\": 250, \"h\": 100, \"r\": 40"));
    const QString loop = dir.filePath(QStringLiteral("loop.tobrane"));
    // A link to itself exists but cannot be followed, so the reason expected is that it cannot be
    // read, not that it is missing.
    ASSERT_TRUE(QFile::link(loop, loop));
    const QString fifo = dir.filePath(QStringLiteral("pipe.tobrane"));
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const QString folder = dir.filePath(QStringLiteral("folder.tobrane"));
    QDir().mkpath(folder);
    const QString large = dir.filePath(QStringLiteral("large.tobrane"));
    {
        QFile file(large);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Sets the length without writing the contents; the block then closes the file before any
        // program opens it.
        ASSERT_TRUE(file.resize(100 * 1024 * 1024));
    }
    const QString notJson = dir.filePath(QStringLiteral("text.tobrane"));
    writeBytes(notJson, "parameters");
    const struct {
        const char *name;
        QString path;
        const char *what;
    } cases[] = {
        {"no longer there", dir.filePath(QStringLiteral("gone.tobrane")), "ファイルがありません。"},
        {"a link in a loop", loop, "ファイルを読めません。"},
        {"a folder", folder, "フォルダです。"},
        {"a pipe", fifo, "通常のファイルではありません。"},
        {"a device", QStringLiteral("/dev/zero"), "通常のファイルではありません。"},
        {"100 MB", large, "ファイルが大きすぎます (1 MiB まで)。"},
        {"not JSON", notJson, "JSON ではありません (1 行 2 文字目)。"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        StartedProgram p;
        // The failing file comes first and the good one second, so entries[0] is the one to be
        // reported and dropped.
        keepRecentFiles({c.path, good});
        // Emitting the signal fills the menu as showing it would, without a popup on the screen.
        p.program.menus.recentMenu->aboutToShow();
        const QList<QAction *> entries = p.program.menus.recentMenu->actions();
        ASSERT_EQ(entries.size(), 2);
        entries[0]->trigger();
        ASSERT_EQ(p.test.boxes.shown.size(), 1u);
        EXPECT_EQ(p.test.boxes.shown[0].text.toStdString(), "ファイル " + c.path.toStdString() +
                                                                " を開けません。\r\n" + c.what +
                                                                "\r\n一覧から外しました。");
        EXPECT_EQ(keptRecentFiles().join(QChar('\n')).toStdString(), good.toStdString());
        // The menu must shrink to one entry once pending events have run, without aboutToShow
        // being emitted again.
        QCoreApplication::processEvents();
        EXPECT_EQ(p.program.menus.recentMenu->actions().size(), 1);
        expectValues(panelValues(p.program), startupDimensions());
    }
}

TEST(LessonFiles, TheLastSetComesBackAtTheNextStartUnlessAFileOrParamsAreGiven) {
    {
        // Kept as it comes into force, not only at the program's end.
        StartedProgram p;
        p.program.config.setParameters({120, 250, 100, 40});
    }
    {
        StartedProgram p;
        // An empty command line names neither a file nor parameters, so the set kept by the
        // program before is used.
        p.program.openStartSet(CommandLine{});
        expectValues(panelValues(p.program), {120, 250, 100, 40});
        p.program.menus.defaultsAction->trigger();
        expectValues(panelValues(p.program), startupDimensions());
    }
    {
        StartedProgram p;
        CommandLine command;
        command.paramsGiven = true;
        // Differs from both the startup values and the set used above, so neither can be mistaken
        // for the values given.
        command.params = {100, 200, 80, 30};
        p.program.openStartSet(command);
        expectValues(panelValues(p.program), {100, 200, 80, 30});
    }
}

// A file named on the command line is the one its bytes name, UTF-8 or not
// (a name written in Latin-1); a name that names no file is shown with those
// bytes escaped.
TEST(LessonFiles, AFileNamedOnTheCommandLineOpensByItsBytes) {
    const QTemporaryDir dir;
    // The folder is turned into the bytes the file system uses, so that raw bytes can be joined to
    // it without passing through a QString.
    const std::string folder = QFile::encodeName(dir.path()).toStdString();
    CommandLine command;
    // The byte E9 is é in Latin-1 but not valid UTF-8 before a dot. The escape ends at the dot,
    // which is no hexadecimal digit.
    command.lessonFile = folder + "/caf\xe9.tobrane";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the program reads it.
    std::ofstream(command.lessonFile) << setText("\"R\": 120, \"H\": 250, \"h\": 100, \"r\": 40");
    {
        StartedProgram p;
        p.program.openStartSet(command);
        EXPECT_TRUE(p.test.boxes.shown.empty()) << p.test.boxes.shown[0].text.toStdString();
        expectValues(panelValues(p.program), {120, 250, 100, 40});
    }
    {
        StartedProgram p;
        // No file of this name is made, and neither byte can occur in UTF-8, so the message has to
        // spell them out as \xff\xfe.
        command.lessonFile = folder + "/\xff\xfe.tobrane";
        p.program.openStartSet(command);
        ASSERT_EQ(p.test.boxes.shown.size(), 1u);
        EXPECT_TRUE(p.test.boxes.shown[0].text.contains(
            QString::fromStdString(folder + "/\\xff\\xfe.tobrane")))
            << p.test.boxes.shown[0].text.toStdString();
    }
}

// The title the window manager shows for `window`, the mark in place.
QString shownTitle(const QWidget &window) {
    // The widget's own windowTitle() keeps Qt's placeholder for the modified mark; the native
    // window's title has it replaced. A widget without a native window yet gives an empty string.
    return window.windowHandle() ? window.windowHandle()->title() : QString();
}

// ファイル → 上書き保存 (Ctrl+S) in each layout: without an open file it asks
// as 名前を付けて保存… does; then it writes the open file without asking, and
// the window that shows the set is titled with the file's name, marked while
// the set differs from the file.
TEST(LessonFiles, SaveWritesTheOpenFileAndTheTitleMarksAChangedSet) {
    for (const WindowLayout layout : {WindowLayout::Single, WindowLayout::Windows}) {
        SCOPED_TRACE(layout == WindowLayout::Single ? "one window" : "separate windows");
        const QTemporaryDir dir;
        TestPlatform test;
        Program program(test.platform);
        program.start(layout);
        // The one window carries the title in the single layout, the panel in the other. The cast
        // gives both branches a common type to refer to.
        QWidget &titled = layout == WindowLayout::Single ? static_cast<QWidget &>(program.lesson)
                                                         : program.config;
        // The key press below works as a shortcut, which Qt gives only to the active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&titled));
        EXPECT_EQ(shownTitle(titled), QStringLiteral("Tobrane"));
        test.dialogs.savePath = dir.filePath(QStringLiteral("set.tobrane"));
        QTest::keyClick(&titled, Qt::Key_S, Qt::ControlModifier);
        ASSERT_EQ(test.dialogs.saves.size(), 1u);
        EXPECT_EQ(shownTitle(titled), QStringLiteral("set.tobrane — Tobrane"));

        // The steps build on each other. Going back to the saved values removes the mark, so it
        // must come from comparing with the file, not from counting edits. In the last step 73
        // exceeds the limit of 72.5, so the set with R = 120 stays in force, still marked.
        const struct {
            const char *name;
            Dimensions set;
            const char *title;
        } changes[] = {
            {"a value changed", {130, 260, 115, 40}, "set.tobrane* — Tobrane"},
            {"the values saved, set again", startupDimensions(), "set.tobrane — Tobrane"},
            {"changed once more", {120, 260, 115, 55}, "set.tobrane* — Tobrane"},
            {"refused, the values kept", {130, 260, 115, 73}, "set.tobrane* — Tobrane"},
        };
        for (const auto &c : changes) {
            SCOPED_TRACE(c.name);
            program.config.setParameters(c.set);
            EXPECT_EQ(shownTitle(titled), QString::fromUtf8(c.title));
        }
        // Saved again with the key: no dialog, the file holds the set in force.
        QTest::keyClick(&titled, Qt::Key_S, Qt::ControlModifier);
        // Still the one dialog from the first save, so the second wrote straight to the open file.
        EXPECT_EQ(test.dialogs.saves.size(), 1u);
        EXPECT_EQ(shownTitle(titled), QStringLiteral("set.tobrane — Tobrane"));
        const LessonReading saved = readLessonFile(test.dialogs.savePath);
        ASSERT_TRUE(saved.ok());
        expectValues(saved.set->params, {120, 260, 115, 55});
        // The refused set's box, and nothing else.
        ASSERT_EQ(test.boxes.shown.size(), 1u);
        EXPECT_EQ(test.boxes.shown[0].title, QStringLiteral("Error"));
    }
}

// 授業メモ…: the title and notes of the file opened, edited in the dialog
// and saved with the set; "キャンセル" leaves them.
TEST(LessonFiles, TheNotesAreReadEditedAndSavedWithTheSet) {
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lesson.tobrane"));
    // The doubled backslash puts the JSON escape \n into the file, which the dialog must show as a
    // real line break.
    writeBytes(path, setText("\"R\": 120, \"H\": 250, \"h\": 100, \"r\": 40",
                             "\"title\": \"円柱の太さ\", \"notes\": \"r を変える\\n二行目\", "));
    StartedProgram p;
    Program &program = p.program;
    ASSERT_TRUE(program.lessonFiles.open(path));
    // Uses EXPECT because ASSERT returns without a value and this lambda returns the dialog;
    // callers therefore check the pointer themselves.
    const auto openNotes = [&] {
        program.menus.notesAction->trigger();
        auto *dialog = program.config.findChild<LessonNotesDialog *>();
        EXPECT_TRUE(dialog && dialog->isVisible());
        return dialog;
    };
    LessonNotesDialog *dialog = openNotes();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->titleEdit->text(), QStringLiteral("円柱の太さ"));
    EXPECT_EQ(dialog->notesEdit->toPlainText(), QStringLiteral("r を変える\n二行目"));
    dialog->titleEdit->setText(QStringLiteral("捨てる題名"));
    dialog->cancelButton->click();
    // Deferred deletions run only when asked for here. A closed dialog still among the panel's
    // children could be the one findChild returns next time.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(program.lessonFiles.lesson().title, "円柱の太さ");
    EXPECT_EQ(shownTitle(program.config), QStringLiteral("lesson.tobrane — Tobrane"));

    dialog = openNotes();
    ASSERT_TRUE(dialog);
    dialog->titleEdit->setText(QStringLiteral("円柱が太くなると"));
    // Quotes, a line break and a tab all need escaping in JSON, so the reading at the end tests
    // both directions.
    dialog->notesEdit->setPlainText(QStringLiteral("問い: \"V\" はどう変わるか\n\t答え"));
    dialog->okButton->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The four values are unchanged, so a new title or new notes alone must set the mark.
    EXPECT_EQ(shownTitle(program.config), QStringLiteral("lesson.tobrane* — Tobrane"));
    program.menus.saveAction->trigger();
    EXPECT_TRUE(p.test.dialogs.saves.empty());
    EXPECT_EQ(shownTitle(program.config), QStringLiteral("lesson.tobrane — Tobrane"));

    // A second program has none of the first one's state, so what it shows can only come from the
    // file.
    StartedProgram again;
    ASSERT_TRUE(again.program.lessonFiles.open(path));
    EXPECT_EQ(again.program.lessonFiles.lesson().title, "円柱が太くなると");
    EXPECT_EQ(again.program.lessonFiles.lesson().notes, "問い: \"V\" はどう変わるか\n\t答え");
    expectValues(panelValues(again.program), {120, 250, 100, 40});
}

// 上書き保存 that cannot write names the file and the reason; the set stays
// marked as not saved.
TEST(LessonFiles, ASaveToTheOpenFileThatFailsKeepsTheMark) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("lessons"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/set.tobrane");
    writeBytes(path, setText("\"R\": 120, \"H\": 250, \"h\": 100, \"r\": 40"));
    StartedProgram p;
    ASSERT_TRUE(p.program.lessonFiles.open(path));
    // Makes the set differ from the file first, so there is a mark that the failed save could
    // wrongly remove.
    p.program.config.setParameters(startupDimensions());
    // Removing the folder makes the write fail for every user, root included, which taking away
    // permissions would not.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    p.program.menus.saveAction->trigger();
    // The failure is reported in a box and must not fall back to asking for another name.
    EXPECT_TRUE(p.test.dialogs.saves.empty());
    ASSERT_EQ(p.test.boxes.shown.size(), 1u);
    EXPECT_EQ(p.test.boxes.shown[0].text, saveErrorText(path, FileFailure::PathNotFound, ENOENT));
    EXPECT_EQ(shownTitle(p.program.config), QStringLiteral("set.tobrane* — Tobrane"));
}

} // namespace
