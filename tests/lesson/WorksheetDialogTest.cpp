// ファイル → 問題用紙… on the recording seams.
#include "lesson/WorksheetDialog.h"
#include "model/lesson/Worksheet.h"
#include "tests/net/PdfPages.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TestPlatform.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct DialogRig {
    TestPlatform test;
    std::vector<Dimensions> applied;
    WorksheetDialog dialog{test.platform, [this](const Dimensions &d) {
                               applied.push_back(d);
                               return true;
                           }};
};

TEST(WorksheetDialog, AVariantCodeBringsItsParametersToThePanel) {
    DialogRig rig;
    rig.dialog.codeEdit->setText(QStringLiteral(" k7q2-05 "));
    rig.dialog.openCodeButton->click();
    ASSERT_EQ(rig.applied.size(), 1u);
    EXPECT_EQ(parameterLine(rig.applied[0]),
              parameterLine(variantParameters(*seedOfCode("K7Q2"), 5)));
    rig.dialog.codeEdit->setText(QStringLiteral("K7Q2"));
    rig.dialog.openCodeButton->click();
    EXPECT_EQ(rig.applied.size(), 1u);
    ASSERT_EQ(rig.test.boxes.shown.size(), 1u);
    EXPECT_EQ(rig.test.boxes.shown[0].text,
              QStringLiteral("問題用紙の番号は K7Q2-05 のように書きます。"));
}

TEST(WorksheetDialog, WritesTheSheetsOfTheSeedTypedIn) {
    const QTemporaryDir dir;
    DialogRig rig;
    rig.dialog.variantsSpin->setValue(2);
    rig.dialog.seedEdit->setText(QStringLiteral("k7q2"));
    rig.test.dialogs.savePath = dir.filePath(QStringLiteral("sheet.pdf"));
    EXPECT_TRUE(rig.dialog.write());
    ASSERT_EQ(rig.test.dialogs.saves.size(), 2u);
    EXPECT_EQ(rig.test.dialogs.saves[0].suggested, QStringLiteral("問題用紙-K7Q2.pdf"));
    EXPECT_EQ(rig.test.dialogs.saves[1].suggested, QStringLiteral("解答-K7Q2.pdf"));
    // The key, written last over the same file: a page a variant.
    EXPECT_EQ(readBytes(rig.test.dialogs.savePath).rfind("%PDF-", 0), 0u);
    EXPECT_EQ(net_test::pdfPageCount(readBytes(rig.test.dialogs.savePath)), 2);
    // With the construction, its finished drawing on a page after each.
    rig.dialog.constructionCheck->setChecked(true);
    EXPECT_TRUE(rig.dialog.write());
    EXPECT_EQ(net_test::pdfPageCount(readBytes(rig.test.dialogs.savePath)), 4);

    rig.dialog.seedEdit->setText(QStringLiteral("K7"));
    EXPECT_FALSE(rig.dialog.write());
    EXPECT_EQ(rig.test.dialogs.saves.size(), 4u);
}

} // namespace
