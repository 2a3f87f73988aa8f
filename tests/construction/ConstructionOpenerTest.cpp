// The construction window: stepping with its buttons and keys, its
// explanation, following the planes and the parameters, and its files and
// prints through the dialog seams.
#include "construction/ConstructionOpener.h"
#include "construction/ConstructionView.h"
#include "construction/ConstructionWindow.h"
#include "tests/net/PdfPages.h"
#include "tests/support/FileBytes.h"
#include "tests/support/SaveErrorText.h"
#include "tests/support/TestPlatform.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The last number is cylRadius, the only one the tests below vary.
const Dimensions startup{130, 260, 115, 55};

// The members' order matters: the window is built from rig.platform, so rig must come first and be
// destroyed last.
class ConstructionOpenerTest : public testing::Test {
protected:
    TestPlatform rig;
    ScriptedOutputDialogs &dialogs = rig.dialogs;
    // Removes itself and the files saved in it when the test ends.
    QTemporaryDir dir;
    ConstructionWindow window{rig.platform, startup};

    void SetUp() override {
        window.show();
        // Delivers the events that showing the window has queued, before a test takes images or
        // sends keys.
        QCoreApplication::processEvents();
    }
    // Only joins the names and creates nothing, so a name with a folder in it points to a folder
    // that doesn't exist.
    QString file(const char *name) const { return dir.filePath(QString::fromUtf8(name)); }
    // Worked out anew at each call, since the number of steps can change with the planes and the
    // parameters. An empty list would wrap round to a huge index.
    std::size_t last() const { return window.construction().steps.size() - 1; }
};

} // namespace

TEST_F(ConstructionOpenerTest, ButtonsAndKeysWalkThroughTheSteps) {
    EXPECT_EQ(window.windowTitle(), "作図");
    EXPECT_EQ(window.step(), 0u);
    EXPECT_FALSE(window.backButton->isEnabled());
    // Kept from step 0 to compare with the picture after stepping away and back.
    const QImage scene = window.constructionDrawing->image();
    window.nextButton->click();
    window.nextButton->click();
    EXPECT_EQ(window.step(), 2u);
    // This plane touches the cylinder, its distance 55 being the cylinder's radius, hence the
    // single line at x = 0. The cone's circle there has radius 130 * (260 - 115 - 55) / 260 = 45.
    EXPECT_EQ(window.explanationLabel->text(),
              "平面 1 (y = 55.0)：円錐を半径 45.0 の円で、円柱を x = 0 の1本の母線で切る。");
    // Steps count from 0, so the number after the slash is the last index, one less than the
    // number of steps.
    EXPECT_EQ(window.stepLabel->text(), QString("段階 2 / %1").arg(last()));
    EXPECT_NE(window.constructionDrawing->image(), scene);
    window.backButton->click();
    EXPECT_EQ(window.step(), 1u);
    QTest::keyClick(&window, Qt::Key_End);
    EXPECT_EQ(window.step(), last());
    EXPECT_FALSE(window.nextButton->isEnabled());
    EXPECT_EQ(window.explanationLabel->text(),
              "点を順に滑らかに結ぶ。見える部分は実線、隠れる部分は破線で描く。");
    QTest::keyClick(&window, Qt::Key_Left);
    EXPECT_EQ(window.step(), last() - 1);
    QTest::keyClick(&window, Qt::Key_Home);
    EXPECT_EQ(window.step(), 0u);
    // Equal pixel for pixel, so the picture depends on the step alone and not on the way it was
    // reached.
    EXPECT_EQ(window.constructionDrawing->image(), scene);
    QTest::keyClick(&window, Qt::Key_Right);
    EXPECT_EQ(window.step(), 1u);
    window.allButton->click();
    EXPECT_EQ(window.step(), last());
    window.firstButton->click();
    EXPECT_EQ(window.step(), 0u);
}

TEST_F(ConstructionOpenerTest, FollowsThePlanesAndTheParameters) {
    window.allButton->click();
    window.planesSpin->setValue(3);
    // Three planes asked for give five in the construction, two more than the spin box says.
    EXPECT_EQ(window.construction().planes.size(), 5u);
    // Still at the end: the curve of the new construction.
    EXPECT_EQ(window.step(), last());
    window.setDimensions({130, 260, 115, 70});
    std::size_t joining = 0;
    // Each comparison adds 1 or 0, so the sum counts the planes of this kind.
    for (const CuttingPlane &p : window.construction().planes)
        joining += p.kind == PlaneKind::Joining;
    EXPECT_EQ(joining, 2u);
    EXPECT_EQ(window.construction().dimensions.cylRadius, 70);
}

TEST_F(ConstructionOpenerTest, SavesAllStepsOrAWorksheetAndPrints) {
    // The scripted dialog answers with this path, so it has to be set before the click that asks
    // for it.
    dialogs.savePath = file("all.svg");
    window.svgButton->click();
    // ASSERT, because the next line reads the first entry.
    ASSERT_EQ(dialogs.saves.size(), 1u);
    EXPECT_EQ(dialogs.saves[0].suggested, "tobrane-construction.svg");
    const std::string all = readBytes(dialogs.savePath);
    // The window still stands at step 0, yet the file holds the finished curve: without the
    // worksheet box a save takes in all the steps, not the one on show.
    EXPECT_NE(all.find("class=\"curve-visible\""), std::string::npos);
    ASSERT_EQ(rig.boxes.shown.size(), 1u);
    EXPECT_EQ(rig.boxes.shown[0].title, "Information");

    window.worksheetCheck->setChecked(true);
    window.worksheetStepsSpin->setValue(4);
    dialogs.savePath = file("sheet.svg");
    window.svgButton->click();
    const std::string sheet = readBytes(dialogs.savePath);
    // Four steps stop short of the curve, so no class starting with "curve-" appears, while points
    // are already drawn.
    EXPECT_EQ(sheet.find("curve-"), std::string::npos);
    EXPECT_NE(sheet.find("class=\"point\""), std::string::npos);

    dialogs.savePath = file("sheet.pdf");
    window.pdfButton->click();
    EXPECT_EQ(net_test::pdfPageCount(readBytes(dialogs.savePath)), 1);

    // The folder "missing" was never made, so the save fails with ENOENT; the error box must say
    // so and no file may be left.
    dialogs.savePath = file("missing/c.pdf");
    window.pdfButton->click();
    EXPECT_EQ(rig.boxes.shown.back().title, "error");
    EXPECT_EQ(rig.boxes.shown.back().text,
              saveErrorText(dialogs.savePath, FileFailure::PathNotFound, ENOENT));
    EXPECT_FALSE(QFile::exists(dialogs.savePath));

    // The print is led into a PDF file, where its pages can be counted; the worksheet box is still
    // checked, so one page comes out.
    dialogs.printTo = file("printed.pdf");
    window.printButton->click();
    EXPECT_EQ(dialogs.printsAsked, 1);
    EXPECT_EQ(net_test::pdfPageCount(readBytes(dialogs.printTo)), 1);
}

// The holder keeps one window (tests/ui); the opener builds it anew for the
// parameters and tells of each new window, each step shown and the closing.
TEST(ConstructionWindowOpener, OneWindowThatFollowsTheParameters) {
    TestPlatform rig;
    ConstructionOpener opener(rig.platform);
    int changes = 0;
    ConstructionWindow *seen = nullptr; // the open window as the last change saw it
    // Asks the opener from inside the callback, so seen records what a listener would find at that
    // very moment.
    opener.changed = [&] {
        ++changes;
        seen = opener.window();
    };
    EXPECT_EQ(opener.window(), nullptr);
    opener.open(startup);
    ConstructionWindow *first = opener.window();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(changes, 1);
    // Opening again while the window is open keeps the same object and only hands it the new
    // parameters.
    opener.open({130, 260, 115, 40});
    EXPECT_EQ(opener.window(), first);
    EXPECT_EQ(first->construction().dimensions.cylRadius, 40);
    EXPECT_EQ(changes, 2); // the step shown again for the new parameters
    opener.setDimensions({130, 260, 115, 30});
    EXPECT_EQ(first->construction().dimensions.cylRadius, 30);
    first->nextButton->click();
    // The count so far: 1 for opening, 2 for opening again, 3 for setDimensions and 4 for the
    // step.
    EXPECT_EQ(changes, 4);
    first->close(); // its title bar
    EXPECT_EQ(opener.window(), nullptr);
    // Closing only schedules the deletion, and no event loop runs here to carry it out. The opener
    // lets go of the window at once, but the fifth change comes with its destruction.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(seen, nullptr); // closed from the moment it is destroyed
}
