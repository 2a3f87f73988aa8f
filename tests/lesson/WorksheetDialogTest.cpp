// ファイル → 問題用紙… on the recording seams.
#include "lesson/WorksheetDialog.h"
#include "model/lesson/Worksheet.h"
#include "tests/net/PdfPages.h"
#include "tests/support/FileBytes.h"
#include "tests/support/PdfText.h"
#include "tests/support/SaveErrorText.h"
#include "tests/support/TestPlatform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Drives a real WorksheetDialog without a user: paths queued in savePaths answer its file dialogs
// in turn, while the dialogs' requests and the message boxes are recorded for the tests to read
// back. A variant opened by code goes to the callback, which stores it in opened and reports
// success. The PDFs are written for real into a temporary directory and read back for page counts,
// page sizes and text. The dialog is built from test.platform and its callback fills opened, so
// both members must stay declared before it.
struct DialogRig {
    TestPlatform test;
    std::vector<CodedVariant> opened;
    WorksheetDialog dialog{test.platform, [this](const CodedVariant &v) {
                               opened.push_back(v);
                               return true;
                           }};
};

TEST(WorksheetDialog, AVariantCodeOpensThatVariant) {
    DialogRig rig;
    // Spaces round the code and lower case are accepted: " k7q2-05 " arrives as K7Q2-05, which is
    // seed K7Q2 and variant 5.
    rig.dialog.codeEdit->setText(QStringLiteral(" k7q2-05 "));
    rig.dialog.openCodeButton->click();
    ASSERT_EQ(rig.opened.size(), 1u);
    EXPECT_EQ(rig.opened[0].code, "K7Q2-05");
    EXPECT_EQ(parameterLine(rig.opened[0].params),
              parameterLine(variantParameters(*seedOfCode("K7Q2"), 5)));
    rig.dialog.codeEdit->setText(QStringLiteral("K7Q2"));
    rig.dialog.openCodeButton->click();
    // A seed without a variant number opens nothing, so the count stays at the one from before and
    // a box shows the expected form instead.
    EXPECT_EQ(rig.opened.size(), 1u);
    ASSERT_EQ(rig.test.boxes.shown.size(), 1u);
    EXPECT_EQ(rig.test.boxes.shown[0].text,
              QStringLiteral("問題用紙の番号は K7Q2-05 のように書きます。"));
}

TEST(WorksheetDialog, WritesTheSheetsOfTheSeedTypedIn) {
    const QTemporaryDir dir;
    DialogRig rig;
    rig.dialog.variantsSpin->setValue(2);
    rig.dialog.seedEdit->setText(QStringLiteral("k7q2"));
    const QString sheets = dir.filePath(QStringLiteral("sheets.pdf"));
    const QString key = dir.filePath(QStringLiteral("key.pdf"));
    // The sheets' path is asked for first, then the key's. The list is filled again before each
    // further write.
    rig.test.dialogs.savePaths = {sheets, key};
    EXPECT_TRUE(rig.dialog.write());
    ASSERT_EQ(rig.test.dialogs.saves.size(), 2u);
    EXPECT_EQ(rig.test.dialogs.saves[0].suggested, QStringLiteral("問題用紙-K7Q2.pdf"));
    EXPECT_EQ(rig.test.dialogs.saves[1].suggested, QStringLiteral("解答-K7Q2.pdf"));
    // A page a variant in each.
    EXPECT_EQ(readBytes(key).rfind("%PDF-", 0), 0u);
    EXPECT_EQ(net_test::pdfPageCount(readBytes(sheets)), 2);
    EXPECT_EQ(net_test::pdfPageCount(readBytes(key)), 2);
    // With the construction, its finished drawing on a page after each, on
    // the paper chosen once the construction is.
    EXPECT_FALSE(rig.dialog.constructionPaperChoice->isEnabled());
    rig.dialog.constructionCheck->setChecked(true);
    rig.test.dialogs.savePaths = {sheets, key};
    EXPECT_TRUE(rig.dialog.write());
    // Two variants, each with an answers page and a construction page, give 2 × 2 = 4.
    EXPECT_EQ(net_test::pdfPageCount(readBytes(key)), 4);
    ASSERT_TRUE(rig.dialog.constructionPaperChoice->isEnabled());
    for (const auto &[paper, longSide] : {std::pair{"A4", 297.0}, std::pair{"A3", 420.0}}) {
        rig.dialog.constructionPaperChoice->setCurrentText(QString::fromLatin1(paper));
        rig.test.dialogs.savePaths = {sheets, key};
        EXPECT_TRUE(rig.dialog.write());
        // The questions' page on A4, the construction's on the paper chosen.
        const auto sizes = net_test::pdfPageSizes(readBytes(sheets));
        ASSERT_EQ(sizes.size(), 4u);
        // Millimetres to points at 72 to the inch: 297 mm is about 841.9, 420 mm about 1190.6.
        // Taking the longer side makes the check independent of the page's orientation.
        EXPECT_NEAR(std::max(sizes[0].first, sizes[0].second), 297 / 25.4 * 72, 1);
        EXPECT_NEAR(std::max(sizes[1].first, sizes[1].second), longSide / 25.4 * 72, 1) << paper;
    }

    rig.dialog.seedEdit->setText(QStringLiteral("K7"));
    EXPECT_FALSE(rig.dialog.write());
    // Four successful writes asked for two files each, which makes 8. The seed that is too short
    // is refused before a file dialog opens.
    EXPECT_EQ(rig.test.dialogs.saves.size(), 8u);
}

// The key chosen on the sheets' file, under its own name or another: the
// dialog says so and asks for the key's file again; cancelled, nothing is
// written.
TEST(WorksheetDialog, OneFileChosenTwiceAsksForAnotherForTheKey) {
    const QTemporaryDir dir;
    const QString sheets = dir.filePath(QStringLiteral("w.pdf"));
    const QString key = dir.filePath(QStringLiteral("k.pdf"));
    const QString refusal = QStringLiteral("解答は問題用紙とは別のファイルに保存します。\r\n%1");
    // Worked out here from the same seed, so the test knows which volume the dialog's own variant
    // must have.
    const std::vector<Variant> variants = worksheetVariants(*seedOfCode("K7Q2"), 1);
    {
        DialogRig rig;
        rig.dialog.variantsSpin->setValue(1);
        rig.dialog.seedEdit->setText(QStringLiteral("K7Q2"));
        // The second and third answers both name the sheets' file, the third spelled with "./", so
        // the comparison must go by the file and not by the text of the path. The fourth is
        // accepted.
        rig.test.dialogs.savePaths = {sheets, sheets, dir.filePath(QStringLiteral("./w.pdf")), key};
        EXPECT_TRUE(rig.dialog.write());
        EXPECT_EQ(rig.test.dialogs.saves.size(), 4u);
        // Two refusals, then the notice that both files were saved.
        ASSERT_EQ(rig.test.boxes.shown.size(), 3u);
        EXPECT_EQ(rig.test.boxes.shown[0].text, refusal.arg(sheets));
        EXPECT_EQ(rig.test.boxes.shown[1].text,
                  refusal.arg(dir.filePath(QStringLiteral("./w.pdf"))));
        EXPECT_EQ(rig.test.boxes.shown[2].text,
                  QStringLiteral("問題用紙と解答を保存しました。\r\n%1\r\n%2").arg(sheets, key));
        const QString volume = QString::fromStdString(volumeLine(variants[0]));
        // The volume is an answer: it must be missing from the sheets and present in the key,
        // which also shows that the two files were not swapped.
        EXPECT_FALSE(pdfText(QByteArray::fromStdString(readBytes(sheets))).contains(volume));
        EXPECT_TRUE(pdfText(QByteArray::fromStdString(readBytes(key))).contains(volume));
    }
    // The first half's files have to go, or the check for an empty directory at the end would find
    // them.
    QFile::remove(sheets);
    QFile::remove(key);
    DialogRig rig;
    // The empty path stands for a cancelled dialog. It adds no box of its own, so the one box
    // counted below is the refusal.
    rig.test.dialogs.savePaths = {sheets, sheets, QString()};
    EXPECT_FALSE(rig.dialog.write());
    EXPECT_EQ(rig.test.boxes.shown.size(), 1u);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// A key that cannot be written: the box names it and why, and the sheets
// are not written either.
TEST(WorksheetDialog, AFailedKeyIsNamedAndNoSheetsAreWritten) {
    const QTemporaryDir dir;
    DialogRig rig;
    rig.dialog.variantsSpin->setValue(1);
    // The directory "none" does not exist, so the key cannot be created although the sheets' path
    // is writable.
    const QString key = dir.filePath(QStringLiteral("none/k.pdf"));
    rig.test.dialogs.savePaths = {dir.filePath(QStringLiteral("w.pdf")), key};
    EXPECT_FALSE(rig.dialog.write());
    ASSERT_EQ(rig.test.boxes.shown.size(), 1u);
    EXPECT_EQ(rig.test.boxes.shown[0].text, saveErrorText(key, FileFailure::PathNotFound, ENOENT));
    // An empty directory shows both that the sheets were held back and that "none" was not created
    // for the key.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// With nothing for the sheets to hold nothing is asked for or written.
TEST(WorksheetDialog, SheetsWithNoTaskAreRefused) {
    DialogRig rig;
    for (QCheckBox *box : {rig.dialog.questionsCheck, rig.dialog.quantitiesCheck,
                           rig.dialog.netCheck, rig.dialog.constructionCheck})
        box->setChecked(false);
    EXPECT_FALSE(rig.dialog.write());
    // The refusal comes before any file is asked for.
    EXPECT_TRUE(rig.test.dialogs.saves.empty());
    ASSERT_EQ(rig.test.boxes.shown.size(), 1u);
    EXPECT_EQ(rig.test.boxes.shown[0].text,
              QStringLiteral("問題用紙の内容を一つ以上選んでください。"));
    // One part is enough.
    rig.dialog.netCheck->setChecked(true);
    const QTemporaryDir dir;
    rig.test.dialogs.savePaths = {dir.filePath(QStringLiteral("w.pdf")),
                                  dir.filePath(QStringLiteral("k.pdf"))};
    EXPECT_TRUE(rig.dialog.write());
}

} // namespace
