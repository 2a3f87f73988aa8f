// The help window: the text of the interface's language, its search, its
// keys; and "help" on the panel opening it.
#include "help/HelpOpener.h"
#include "app/Program.h"
#include "help/HelpWindow.h"
#include "net/NetWindow.h"
#include "tests/support/TestPlatform.h"
#include "ui/Language.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The help file of `language` as it lies beside the test program.
QString helpText(const char *file) {
    QFile f(QCoreApplication::applicationDirPath() + QStringLiteral("/") +
            QString::fromLatin1(file));
    // A file that cannot be opened gives an empty string, not a failure, so a test comparing
    // against it must first make sure that it is not empty.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Members are built in the order declared and destroyed in reverse, so seams must stand before
// help: the opener is made from seams.platform.
class Help : public ::testing::Test {
protected:
    void TearDown() override {
        // The opener goes before the language is set back. The language outlives a test, and the
        // first test leaves it at "en", while the tests after it count on "ja".
        help.reset();
        setProgramLanguage(QStringLiteral("ja"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // No event loop runs between tests, so posted language changes and deferred deletions are
        // delivered by hand here and do not reach into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Opens the window and hands it back. ASSERT_ macros need a function returning void, so this
    // one only records a failure and still returns null; the caller must stop on null before using
    // the pointer.
    HelpWindow *opened() {
        help->open();
        HelpWindow *w = help->window();
        EXPECT_NE(w, nullptr);
        return w;
    }
    TestPlatform seams;
    std::unique_ptr<HelpOpener> help = std::make_unique<HelpOpener>(seams.platform);
};

TEST_F(Help, ShowsTheTextOfTheInterfacesLanguageReadOnly) {
    const QString japanese = helpText("help-ja.txt");
    const QString english = helpText("help-en.txt");
    // An empty text on both sides would compare equal below, so missing help files have to stop
    // the test here.
    ASSERT_FALSE(japanese.isEmpty());
    ASSERT_FALSE(english.isEmpty());
    HelpWindow *w = opened();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("ヘルプ"));
    EXPECT_TRUE(w->helpTextView->isReadOnly());
    EXPECT_EQ(w->helpTextView->toPlainText(), japanese);
    // The language changed while it is open: the other text at once.
    setProgramLanguage(QStringLiteral("en"));
    // Delivers the posted language change without an event loop; the checks that follow need it
    // done.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Help"));
    EXPECT_EQ(w->helpTextView->toPlainText(), english);
    // Opened again: the same window, brought forward.
    help->open();
    EXPECT_EQ(help->window(), w);
    EXPECT_TRUE(seams.boxes.shown.empty());
}

TEST_F(Help, CtrlFSearchesAndEnterFindsTheNextPlaceRoundTheEnd) {
    HelpWindow *w = opened();
    ASSERT_TRUE(w);
    const QString text = w->helpTextView->toPlainText();
    const QString word = QStringLiteral("--net");
    // Both places are looked up in the view's own plain text, so they can be compared directly
    // with cursor positions. The second search starts one character on, or it would find the first
    // place again.
    const int first = text.indexOf(word);
    const int second = text.indexOf(word, first + 1);
    ASSERT_GE(first, 0);
    ASSERT_GT(second, first);
    // Shortcuts go to the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w->helpTextView, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(w->findField->hasFocus());
    // Typing alone has to select the first place, before Return is pressed. The shorter
    // beginnings, "-" and "--", are searched on the way and must not carry the selection past it.
    QTest::keyClicks(w->findField, word);
    EXPECT_EQ(w->helpTextView->textCursor().selectionStart(), first);
    EXPECT_EQ(w->helpTextView->textCursor().selectedText(), word);
    QTest::keyClick(w->findField, Qt::Key_Return);
    EXPECT_EQ(w->helpTextView->textCursor().selectionStart(), second);
    // From the last place round to the first.
    const int last = text.lastIndexOf(word);
    // With just two places, second is already the last and the loop does not run at all.
    while (w->helpTextView->textCursor().selectionStart() != last)
        ASSERT_TRUE(w->findText());
    QTest::keyClick(w->findField, Qt::Key_Return);
    EXPECT_EQ(w->helpTextView->textCursor().selectionStart(), first);
    EXPECT_TRUE(w->notFoundNotice->text().isEmpty());
    // A text it has nowhere: the note, the selection kept.
    w->findField->setText(QStringLiteral("zzqqxx"));
    EXPECT_FALSE(w->findText());
    EXPECT_FALSE(w->notFoundNotice->text().isEmpty());
    EXPECT_EQ(w->helpTextView->textCursor().selectionStart(), first);
}

TEST_F(Help, EscapeClosesFromTheTextAndFromTheSearchField) {
    // Each round opens the window anew, since the round before closed it.
    for (bool inSearch : {false, true}) {
        SCOPED_TRACE(inSearch ? "search field" : "text");
        HelpWindow *w = opened();
        ASSERT_TRUE(w);
        // The two fields have unrelated pointer types; casting one to QWidget * gives the
        // conditional a common type.
        QWidget *focused = inSearch ? static_cast<QWidget *>(w->findField) : w->helpTextView;
        QTest::keyClick(focused, Qt::Key_Escape);
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(help->window(), nullptr);
        // Carries out any deferred deletion before the next round opens a window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(HelpInTheProgram, TheHelpButtonAndTheMenuOpenTheHelpWindow) {
    TestPlatform test;
    Program program(test.platform);
    program.setUp();
    program.config.helpButton->click();
    HelpWindow *w = program.help.window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->helpTextView->toPlainText(), helpText("help-ja.txt"));
    w->close();
    // The opener must have let go of the window opened by the button, or the check after the
    // menu's action could pass on the old one.
    EXPECT_EQ(program.help.window(), nullptr);
    program.menus.helpAction->trigger();
    ASSERT_NE(program.help.window(), nullptr);
    EXPECT_TRUE(test.boxes.shown.empty());
}

// The help tells of what a lesson needs, and its search finds each of them
// in both languages: typing a value (F2, a double click), the run's speed,
// stepping, the layouts, saving to the open file, the lesson's notes and F1.
TEST_F(Help, TheSearchFindsTheLessonsTopicsInBothLanguages) {
    const struct {
        const char *language;
        std::vector<const char *> words;
    } cases[] = {
        {"ja",
         {"F2", "ダブルクリック", "再生速度", "前へ", "レイアウト", "上書き保存", "Ctrl+S",
          "授業メモ", "F1"}},
        {"en",
         {"F2", "Double-click", "Run speed", "step one contact", "Layout", "File → Save", "Ctrl+S",
          "Lesson Notes", "F1"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        setProgramLanguage(QString::fromLatin1(c.language));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        HelpWindow *w = opened();
        ASSERT_TRUE(w);
        for (const char *word : c.words) {
            SCOPED_TRACE(word);
            w->findField->setText(QString::fromUtf8(word));
            EXPECT_TRUE(w->findText(true));
            EXPECT_EQ(w->helpTextView->textCursor().selectedText().toLower(),
                      QString::fromUtf8(word).toLower());
        }
    }
}

// F1 opens the help from every window of the program, in either layout, as
// the menu shows beside its entry.
TEST(HelpInTheProgram, F1OpensTheHelpFromEveryWindow) {
    const struct {
        const char *name;
        WindowLayout layout;
        QWidget *(*window)(Program &);
    } cases[] = {
        {"the one window", WindowLayout::Single, [](Program &p) -> QWidget * { return &p.lesson; }},
        {"the panel", WindowLayout::Windows, [](Program &p) -> QWidget * { return &p.config; }},
        {"the plan and side view", WindowLayout::Windows,
         [](Program &p) -> QWidget * { return &p.draw; }},
        {"the front view", WindowLayout::Windows, [](Program &p) -> QWidget * { return &p.draw2; }},
        {"the solid view", WindowLayout::Windows, [](Program &p) -> QWidget * { return &p.solid; }},
        {"the net over the one window", WindowLayout::Single,
         [](Program &p) -> QWidget * {
             p.menus.netAction->trigger();
             return p.net.window();
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TestPlatform test;
        Program program(test.platform);
        program.start(c.layout);
        EXPECT_EQ(program.menus.helpAction->shortcut(), QKeySequence(Qt::Key_F1));
        QWidget *window = c.window(program);
        ASSERT_TRUE(window);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_F1);
        ASSERT_NE(program.help.window(), nullptr);
        EXPECT_TRUE(program.help.window()->isVisible());
        EXPECT_TRUE(test.boxes.shown.empty());
    }
}

} // namespace
