// The program's message boxes answer Escape as their escape button.
#include "ui/Language.h"
#include "ui/RealPlatform.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Once the box is open, `key` pressed on it; the box's caption and buttons
// are kept for the test.
struct KeyOnTheBox {
    Qt::Key key;
    QString title;
    QStringList buttons;

    // Call this before opening the box: show and ask return only once the box is closed, so the
    // timer has to fire inside the box's own event loop. The object must outlive that call, as the
    // timer's function holds its address.
    void arm() {
        QTimer::singleShot(0, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            // Caption and button texts are read before the key is sent, since the key closes the
            // box.
            title = box->windowTitle();
            for (QAbstractButton *b : box->buttons())
                buttons << b->text();
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            // sendEvent delivers at once, so the event may live on the stack.
            QApplication::sendEvent(box, &press);
        });
    }
};

TEST(MessageBoxes, EscapeClosesTheNoticeBox) {
    QtMessageBoxes boxes;
    KeyOnTheBox escape{Qt::Key_Escape, {}, {}};
    escape.arm();
    boxes.show(QStringLiteral("information"), QStringLiteral("挿入終了！"),
               MessageIcon::Information);
    EXPECT_EQ(escape.title, QStringLiteral("information"));
    EXPECT_EQ(escape.buttons.size(), 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(MessageBoxes, EscapeAnswersNoAndReturnAnswersTheDefaultNo) {
    QtMessageBoxes boxes;
    // Escape gets its false from the escape button, Return from the default button; the captions
    // are compared in order, yes before no.
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        KeyOnTheBox press{key, {}, {}};
        press.arm();
        EXPECT_FALSE(boxes.ask(QStringLiteral("確認"), QStringLiteral("上書きしますか？")));
        EXPECT_EQ(press.buttons, (QStringList{QStringLiteral("はい"), QStringLiteral("いいえ")}));
    }
}

TEST(MessageBoxes, TheQuestionAnswersYesOrNoInEnglish) {
    ASSERT_TRUE(setProgramLanguage(QStringLiteral("en")));
    QtMessageBoxes boxes;
    KeyOnTheBox escape{Qt::Key_Escape, {}, {}};
    escape.arm();
    EXPECT_FALSE(boxes.ask(QStringLiteral("Replace the file?"), QStringLiteral("out.csv")));
    EXPECT_EQ(escape.buttons, (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
    // The language holds for the whole program, and the test above expects Japanese captions, so
    // it is set back.
    setProgramLanguage(QStringLiteral("ja"));
}

} // namespace
