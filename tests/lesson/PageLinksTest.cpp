// The web page's link for the set in force, put on the clipboard from the
// menu, with the base address set once in 表示.
#include "lesson/PageLinks.h"
#include "model/lesson/VariantCode.h"
#include "tests/app/StartedProgram.h"
#include "ui/KeptChoices.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

QString clipboardText() {
    return QGuiApplication::clipboard()->text();
}

TEST(PageLinks, WithoutABaseAddressTheEntrySaysWhereToSetOneAndCopiesNothing) {
    keepValue(QStringLiteral("webPageAddress"), QString());
    StartedProgram p;
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    p.program.menus.pageLinkAction->trigger();
    ASSERT_EQ(p.test.boxes.shown.size(), 1u);
    EXPECT_TRUE(p.test.boxes.shown[0].text.contains(QStringLiteral("ブラウザーのアドレス…")))
        << p.test.boxes.shown[0].text.toStdString();
    EXPECT_EQ(clipboardText(), QStringLiteral("kept"));
}

TEST(PageLinks, TheLinkIsTheBaseAddressKeptWithTheSetInForce) {
    keepValue(QStringLiteral("webPageAddress"), QString());
    StartedProgram p;
    Program &program = p.program;
    // Blanks round it and a fragment of its own go.
    p.test.dialogs.typed = QStringLiteral("  https://school.example/tobrane/#R=1  ");
    program.menus.pageAddressAction->trigger();
    ASSERT_EQ(p.test.dialogs.textsOffered.size(), 1u);
    EXPECT_EQ(p.test.dialogs.textsOffered[0], QString());
    ASSERT_TRUE(program.config.setParameters({87.5, 200, 100.3, 33.3}));
    program.menus.pageLinkAction->trigger();
    const QString link =
        QStringLiteral("https://school.example/tobrane/#R=87.5&H=200&h=100.3&r=33.3");
    EXPECT_EQ(clipboardText(), link);
    ASSERT_FALSE(p.test.boxes.shown.empty());
    EXPECT_TRUE(p.test.boxes.shown.back().text.endsWith(link));

    // Cancelled, the address stays; the one kept is offered.
    p.test.dialogs.typed.reset();
    program.menus.pageAddressAction->trigger();
    EXPECT_EQ(p.test.dialogs.textsOffered.at(1),
              QStringLiteral("https://school.example/tobrane/#R=1"));
    EXPECT_EQ(PageLinks::baseAddress(), QStringLiteral("https://school.example/tobrane/#R=1"));
}

// A variant opened by its code is linked by it, which brings its quiz too;
// once another set is in force, by the set.
TEST(PageLinks, AWorksheetVariantIsLinkedByItsCode) {
    keepValue(QStringLiteral("webPageAddress"), QStringLiteral("file:///srv/tobrane/index.html"));
    StartedProgram p;
    Program &program = p.program;
    ASSERT_TRUE(program.openVariant(codedVariant(*parseVariantCode("K7Q2-05"))));
    program.menus.pageLinkAction->trigger();
    EXPECT_EQ(clipboardText(), QStringLiteral("file:///srv/tobrane/index.html#code=K7Q2-05"));
    ASSERT_TRUE(program.config.setParameters({130, 260, 115, 55}));
    program.menus.pageLinkAction->trigger();
    EXPECT_EQ(clipboardText(),
              QStringLiteral("file:///srv/tobrane/index.html#R=130&H=260&h=115&r=55"));
}

} // namespace
