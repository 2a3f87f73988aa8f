// The English interface: no text a window shows is left in Japanese under
// English, whichever way it came there; switching back gives the Japanese
// texts exactly as they were.
#include "tests/app/OpenWindows.h"

#include "export/ExportWindow.h"
#include "graph/GraphWindow.h"
#include "model/analysis/Exports.h"
#include "model/text/FileErrors.h"
#include "pictures/PictureMenu.h"
#include "pictures/Pictures.h"
#include "quiz/QuestionMenu.h"
#include "quiz/QuestionWindow.h"
#include "ui/FileErrorBox.h"
#include "ui/KeptChoices.h"
#include "ui/Language.h"
#include "ui/PictureSource.h"
#include "ui/QtTranslator.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <gtest/gtest.h>
#include <map>

namespace {

// Kana, CJK ideographs and punctuation, and the full- and half-width forms
// (ﾌｧｲﾙ, （）, ！).
bool hasJapanese(const QString &text) {
    // The check goes by UTF-16 unit and stops at the first hit. The range 0x3000 to 0x30FF takes
    // in punctuation, hiragana and katakana together. An empty text has no such unit and so counts
    // as not Japanese.
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3000 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x4DBF) ||
            (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

// Every text a window shows, by where it is shown: its title, the captions,
// tool tips, accessible names and descriptions of its controls, the texts of
// its text boxes and of its menus. File names and paths are the file
// system's; each language's own name in the language menu is written in it.
using Texts = std::map<std::string, QString>;

// Walks the entries depth first and puts a submenu's entries under its own entry's key. The keys
// contain the captions, so they change with the language: keys of menu entries cannot be compared
// between Japanese and English. Entries of equal caption under one parent share a key, and the
// later one replaces the earlier.
void addMenu(Texts &texts, const std::string &where, const QList<QAction *> &actions) {
    for (QAction *action : actions) {
        const std::string at = where + "/" + action->text().toStdString();
        // This entry keeps its own-language name under English too, so collecting it would make
        // expectEnglish fail.
        if (action->data().toString() == QStringLiteral("ja"))
            continue;
        texts[at] = action->text();
        texts[at + " tip"] = action->toolTip();
        if (action->menu())
            addMenu(texts, at, action->menu()->actions());
    }
}

// The window must not be null, and its object name must differ from those of the other windows put
// in the same map, since the name begins nearly all the keys.
void addTexts(Texts &texts, QWidget *window) {
    const std::string name = window->objectName().toStdString();
    texts[name + " title"] = window->windowTitle();
    // findChildren goes down through all levels but leaves out the window itself, which is
    // therefore put in front to have its own tool tip and accessible texts read.
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    int unnamed = 0;
    for (QWidget *w : widgets) {
        // A child that is a window of its own, such as a popup menu, is not part of what this
        // window shows. The entries of menu bar popups come in through the QMenuBar branch below.
        if (w->isWindow() && w != window)
            continue;
        std::string at = name + "/" + w->objectName().toStdString();
        // Unnamed controls are numbered in the order findChildren gives them. Two collections can
        // be compared only while the window has the same children in the same order.
        if (w->objectName().isEmpty())
            at += std::to_string(unnamed++);
        texts[at + " tip"] = w->toolTip();
        if (QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w)) {
            texts[at + " name"] = a->text(QAccessible::Name);
            texts[at + " description"] = a->text(QAccessible::Description);
        }
        // QAbstractButton stands for push buttons, check boxes and radio buttons alike. A control
        // of a class not listed here adds only its tool tip and accessible texts.
        if (auto *label = qobject_cast<QLabel *>(w))
            texts[at] = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            texts[at] = button->text();
        else if (auto *box = qobject_cast<QTextEdit *>(w))
            texts[at] = box->toPlainText();
        else if (auto *menus = qobject_cast<QMenuBar *>(w))
            addMenu(texts, at, menus->actions());
    }
    // The diagram's captions are painted, not shown by a control.
    if (auto *panel = qobject_cast<ParameterPanel *>(window))
        texts["parameterDiagram captions"] =
            panel->parameterDiagram->captions().join(QStringLiteral(" / "));
}

// EXPECT and not ASSERT, so that one run lists all the texts left over, each with the place it is
// shown.
void expectEnglish(const Texts &texts) {
    for (const auto &[where, text] : texts)
        EXPECT_FALSE(hasJapanese(text)) << where << ": " << text.toStdString();
}

void expectEnglish(const std::vector<ShownBox> &boxes) {
    for (const ShownBox &box : boxes) {
        EXPECT_FALSE(hasJapanese(box.title)) << box.title.toStdString();
        EXPECT_FALSE(hasJapanese(box.text)) << box.text.toStdString();
    }
}

// Triggers the menu's own entry, as a user's pick would. A language that no entry carries as its
// data changes nothing.
void chooseLanguage(Program &program, const QString &language) {
    for (QAction *choice : program.menus.languageChoices->actions())
        if (choice->data().toString() == language)
            choice->trigger();
    // Qt posts the language change to the windows instead of delivering it at once. No event loop
    // runs between here and the reading of the texts, so the events are delivered now; otherwise
    // the old texts would be read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

class English : public ::testing::Test {
protected:
    void TearDown() override {
        // The language belongs to the process and not to one program object, so it would carry
        // over into the next test. TearDown also runs after a failed ASSERT.
        setProgramLanguage(QStringLiteral("ja"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
};

// Every text of every window open after a run, with the views' context
// menus and the names their pictures carry.
Texts allTexts(OpenWindows &open) {
    // All the windows must be open, since addTexts uses each pointer unchecked. The context menu
    // keys use object names, which, unlike captions, are the same in both languages.
    Texts all;
    for (QWidget *w : open.windows())
        addTexts(all, w);
    Pictures &pictures = open.p.program.pictures;
    for (const PictureMenu *menu : pictures.shownViews()) {
        const std::string view = menu->view()->objectName().toStdString();
        for (QAction *action : menu->contextMenu->actions())
            all[view + " menu/" + action->objectName().toStdString()] = action->text();
        all[view + " picture"] = menu->source().pictureTitle();
    }
    return all;
}

TEST_F(English, SwitchedFromTheMenuEveryOpenWindowFollowsAndComesBackInJapanese) {
    OpenWindows open;
    // Taken before the first switch, as the reference for the way back. It relies on the program
    // starting in Japanese.
    const Texts japanese = allTexts(open);
    chooseLanguage(open.p.program, QStringLiteral("en"));
    EXPECT_EQ(programLanguage(), QStringLiteral("en"));
    EXPECT_EQ(keptLanguage(), QStringLiteral("en"));
    const Texts english = allTexts(open);
    expectEnglish(english);
    // An empty text also passes expectEnglish, so a few texts are compared exactly. at() throws if
    // the key is missing, which also shows that the control was found under its name.
    EXPECT_EQ(english.at("ParameterPanel/drawButton"), QStringLiteral("Draw"));
    EXPECT_EQ(english.at("ParameterPanel/parameterLabels4 name"), QStringLiteral("Base radius"));
    EXPECT_TRUE(
        english.at("FrontViewWindow/volumeReadout tip").startsWith(QStringLiteral("Volume")));
    EXPECT_EQ(english.at("planSideDrawing picture"), QStringLiteral("Plan and side views"));
    EXPECT_EQ(english.at("planSideDrawing menu/printAction"), QStringLiteral("&Print…"));
    EXPECT_EQ(english.at("SolidWindow/noOpenGLNotice"),
              QStringLiteral("The solid view needs OpenGL"));
    EXPECT_EQ(english.at("NetWindow title"), QStringLiteral("Net"));

    chooseLanguage(open.p.program, QStringLiteral("ja"));
    // Compares keys as well as texts: a menu caption left in English would differ in both.
    EXPECT_EQ(allTexts(open), japanese);
}

TEST_F(English, EveryQuestionItsSolutionAndTheWholeVolume) {
    for (int index = 0; index < questionCount; ++index) {
        // Each question is tried in a window built in English and in one built in Japanese and
        // translated while open, since the two get their texts by different ways.
        for (const bool switched : {false, true}) {
            SCOPED_TRACE(testing::Message() << "Q" << index + 1 << (switched ? " switched" : ""));
            // Set before the program is made, so that its windows are built in this language.
            setProgramLanguage(switched ? QStringLiteral("ja") : QStringLiteral("en"));
            StartedProgram p;
            // The question button is given back only at the end of a run, so each case needs a
            // complete one first.
            p.program.config.drawButton->click();
            p.runToEnd();
            p.program.draw.questionButton()->click();
            p.program.quiz.menu()->questionButtons[index]->click();
            QuestionWindow *w = p.program.quiz.question();
            ASSERT_NE(w, nullptr);
            w->answerButton->click(); // nothing chosen yet: a box
            w->answerOptions[1]->click();
            if (index == questionCount - 1 && w->wholeVolumeCheck->isEnabled())
                w->wholeVolumeCheck->click();
            w->answerButton->click();
            // Switched only after the answer, so that the solution already on show has to follow
            // as well.
            if (switched)
                chooseLanguage(p.program, QStringLiteral("en"));
            Texts texts;
            addTexts(texts, w);
            expectEnglish(texts);
            // The boxes of a run in English from its start.
            if (!switched)
                expectEnglish(p.test.boxes.shown);
            // Each line of the question and of the solution on a line of its
            // own, all in the box; the condition within its label.
            for (QTextEdit *box : {w->questionBox, w->solutionBox}) {
                // The document's laid-out height is held against the visible part of the box; if
                // it were greater, the text would have to be scrolled.
                const QTextDocument *text = box->document();
                EXPECT_LE(text->size().height(), box->viewport()->height());
                // A block is one paragraph. Its layout counts more than one line as soon as the
                // paragraph wraps at the box's width.
                for (QTextBlock line = text->begin(); line.isValid(); line = line.next())
                    EXPECT_EQ(line.layout()->lineCount(), 1) << line.text().toStdString();
            }
            EXPECT_LE(w->questionTitle->fontMetrics().horizontalAdvance(w->questionTitle->text()),
                      w->questionTitle->contentsRect().width())
                << w->questionTitle->text().toStdString();
        }
    }
}

TEST_F(English, EveryMessageTheProgramShows) {
    setProgramLanguage(QStringLiteral("en"));
    StartedProgram p;
    Program &program = p.program;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString previous = QDir::currentPath();
    // Relative paths now lead into the temporary folder.
    ASSERT_TRUE(QDir::setCurrent(folder.path()));

    // The help file missing (none lies beside the test program); the version.
    program.config.helpButton->click();
    program.config.versionButton->click();
    // Both refusals, the protrusion warning, the end of a run.
    for (const auto &[k, start, label] : {std::tuple{3, 72.0, 7}, std::tuple{2, 55.0, 2}}) {
        // This writes past the panel, so the panel's text and the scene are brought into line
        // before the click.
        program.model.parameters.parameter(k) = start;
        program.config.setParameterTexts(k);
        program.resetAndDraw();
        program.config.labelClick(label);
    }
    // The cases above left the height at 55 and the radius changed, so both are set. Radius 70
    // brings the warning, and 55 then gives a set that can run without it.
    program.model.parameters.cylHeight = 115;
    program.model.parameters.cylRadius = 70;
    program.resetAndDraw();
    program.model.parameters.cylRadius = 55;
    program.resetAndDraw();
    // The file window with no data, then written, replaced and failing.
    program.fileExport.open(SaveKind::ContactCoordinates);
    program.fileExport.window()->okButton->click();
    program.config.drawButton->click();
    p.runToEnd();
    // The first path is a new file, the second the same file again, which brings the question
    // about replacing, and the third a folder, which cannot be written as a file.
    for (const QString &path : {folder.filePath(QStringLiteral("out.csv")),
                                folder.filePath(QStringLiteral("out.csv")), folder.path()}) {
        program.config.saveButton->click();
        program.fileExport.window()->fileNameEdit->setText(path);
        program.fileExport.window()->okButton->click();
        // window() is null once the window has gone. One still open is closed, so that the next
        // path starts with a new window.
        if (ExportWindow *stillOpen = program.fileExport.window())
            stillOpen->close();
        // deleteLater waits for an event loop, which this test does not run, so the deletion is
        // carried out here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Set back before the ASSERTs below, which could leave the test early, and before the
    // temporary folder is removed.
    QDir::setCurrent(previous);
    // Without these counts the checks below would also pass if the messages had never appeared.
    // Only the second save may ask.
    ASSERT_GE(p.test.boxes.shown.size(), 10u);
    ASSERT_EQ(p.test.boxes.asked.size(), 1u);
    expectEnglish(p.test.boxes.shown);
    EXPECT_FALSE(hasJapanese(p.test.boxes.asked[0].title));
    EXPECT_FALSE(hasJapanese(p.test.boxes.asked[0].text));
    // Goes through the codes by number, so a failure names the code whose message is still
    // Japanese.
    for (int code = 0; code <= 100; ++code)
        EXPECT_FALSE(hasJapanese(errorMessage(static_cast<FileFailure>(code)))) << code;
}

TEST_F(English, TheNumbersAndTheExportsDoNotChange) {
    std::string exports[2];
    QString readouts[2];
    for (const char *language : {"ja", "en"}) {
        setProgramLanguage(QString::fromLatin1(language));
        StartedProgram p;
        p.program.config.drawButton->click();
        p.runToEnd();
        // "ja" fills index 0 and "en" index 1.
        const int i = language[0] == 'e';
        // Both kinds are joined in one string, so a single comparison covers the two exports.
        for (const SaveKind kind : {SaveKind::ContactCoordinates, SaveKind::AnalysisData})
            exports[i] += exportRecords(p.program.model.parameters.dimensions(),
                                        p.program.scene.runTable(), kind);
        for (QLabel *label : {p.program.draw2.contactReadout(0), p.program.draw2.faceAngleReadout(),
                              p.program.draw2.volumeReadout(), p.program.draw2.areaReadout()})
            readouts[i] += label->text();
        // Label 4 shows the value of parameter 0, as the labels from 4 on show the values.
        readouts[i] += p.program.config.parameterLabels[4]->text();
    }
    EXPECT_EQ(exports[0], exports[1]);
    EXPECT_EQ(readouts[0], readouts[1]);
}

} // namespace
