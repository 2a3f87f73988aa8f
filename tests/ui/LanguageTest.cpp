// Qt's own texts follow the interface's language.
#include "ui/Language.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

QString cancelCaption() {
    const QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text();
}

// A standard button of Qt's reads キャンセル under Japanese, Cancel under
// English, and Japanese again when switched back.
TEST(Language, QtsStandardButtonsSpeakTheInterfacesLanguage) {
    ASSERT_TRUE(setProgramLanguage(QStringLiteral("ja")));
    EXPECT_EQ(cancelCaption(), QStringLiteral("キャンセル"));
    ASSERT_TRUE(setProgramLanguage(QStringLiteral("en")));
    EXPECT_EQ(cancelCaption(), QStringLiteral("Cancel"));
    ASSERT_TRUE(setProgramLanguage(QStringLiteral("ja")));
    EXPECT_EQ(cancelCaption(), QStringLiteral("キャンセル"));
}

} // namespace
