// The net window: its controls, its redrawing, saving and printing through
// the dialog seams, and the one window the opener keeps.
#include "net/NetOpener.h"
#include "model/net/NetPages.h"
#include "net/NetFiles.h"
#include "net/NetView.h"
#include "net/NetWindow.h"
#include "tests/net/PdfPages.h"
#include "tests/support/FileBytes.h"
#include "tests/support/SaveErrorText.h"
#include "tests/support/TestPlatform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using net_test::pdfPageCount;
using net_test::pdfPageSizes;

namespace {

// Drives a real NetWindow whose dialogs and message boxes are replaced by those of a TestPlatform.
// A test sets savePath or printTo, clicks a button, then reads the written file back and looks at
// the boxes recorded in rig.boxes. An empty path plays the user cancelling. The recorded saves and
// boxes add up within a test, so later counts include the earlier steps. The last test goes
// through NetOpener instead, which makes the window on opening and passes later parameters on to
// it.
const Dimensions startup{130, 260, 115, 55};

class NetOpenerTest : public testing::Test {
protected:
    // Declared before the window, which is built on rig.platform: members are destroyed in reverse
    // order, so the window goes first.
    TestPlatform rig;
    ScriptedOutputDialogs &dialogs = rig.dialogs;
    QTemporaryDir dir;
    NetWindow window{rig.platform, startup};

    // The events are processed so that the window is laid out and shown before a test reads its
    // image or the visibility of its buttons.
    void SetUp() override {
        window.resize(900, 600);
        window.show();
        QCoreApplication::processEvents();
    }
    QString file(const char *name) const { return dir.filePath(QString::fromUtf8(name)); }
};

} // namespace

TEST_F(NetOpenerTest, ControlsAsLaidOut) {
    EXPECT_EQ(window.objectName(), "NetWindow");
    EXPECT_EQ(window.windowTitle(), "展開図");
    const std::pair<const char *, const char *> buttons[] = {{"svgButton", "SVG保存…"},
                                                             {"pdfButton", "PDF保存…"},
                                                             {"printButton", "印刷…"},
                                                             {"closeButton", "閉じる"}};
    // The buttons are looked up by object name, so renaming one in the window fails here even if
    // its caption stays.
    for (const auto &[name, caption] : buttons) {
        auto *button = window.findChild<QPushButton *>(name);
        ASSERT_TRUE(button) << name;
        EXPECT_EQ(button->text(), QString::fromUtf8(caption));
        EXPECT_TRUE(button->isVisible());
    }
    EXPECT_EQ(window.defaultButton(), window.closeButton);
    EXPECT_EQ(window.fitCheck->text(), "用紙に合わせる");
    // The paper model: the instructions' sheet first, and every sheet keeps
    // a strip for the calibration square.
    EXPECT_EQ(window.pageCount->text(), "PDF・印刷: A4 11枚");
    // Fitting shrinks the net to 1:3, which leaves the instructions' sheet and two sheets of
    // parts.
    window.fitCheck->setChecked(true);
    EXPECT_EQ(window.pageCount->text(), "PDF・印刷: A4 3枚（縮尺 1:3）");
    window.closeButton->click();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(NetOpenerTest, RedrawsOnResizeAndOnNewParameters) {
    const QImage before = window.netDrawing->image();
    ASSERT_FALSE(before.isNull());
    // Something is drawn: not every pixel is white.
    EXPECT_NE(before, [&] {
        QImage white(before.size(), before.format());
        white.fill(Qt::white);
        return white;
    }());
    // Kept from the small window: the drawing has to be enlarged with the window, not merely given
    // a wider margin.
    const double scale = window.netDrawing->pixelsPerMm();
    EXPECT_GT(scale, 0);

    window.resize(1200, 800);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.netDrawing->image().size(), window.netDrawing->size());
    EXPECT_GT(window.netDrawing->pixelsPerMm(), scale);

    const QImage large = window.netDrawing->image();
    // At r = 70 the cylinder is wider than the 64.85 from its axis to the cone's side, so the
    // cone's net falls into pieces and needs more sheets than the 11 at r = 55.
    window.setDimensions({130, 260, 115, 70});
    EXPECT_EQ(window.net().dimensions.cylRadius, 70);
    EXPECT_TRUE(window.net().inPieces);
    EXPECT_NE(window.netDrawing->image(), large);
    EXPECT_EQ(window.pageCount->text(), "PDF・印刷: A4 13枚");
}

TEST_F(NetOpenerTest, SavesTheSvgAndReportsFailures) {
    dialogs.savePath = file("net.svg");
    window.svgButton->click();
    ASSERT_EQ(dialogs.saves.size(), 1u);
    EXPECT_EQ(dialogs.saves[0].title, "SVG保存");
    EXPECT_EQ(QFileInfo(dialogs.saves.back().suggested).fileName(), "tobrane-net.svg");
    EXPECT_EQ(dialogs.saves.back().suffix, "svg");
    // rfind with position 0 matches only at the very start, so 0 means that the file begins with
    // the XML declaration.
    EXPECT_EQ(readBytes(dialogs.savePath).rfind("<?xml", 0), 0u);
    ASSERT_EQ(rig.boxes.shown.size(), 1u);
    EXPECT_EQ(rig.boxes.shown[0].title, "Information");

    // Cancelled: nothing written, nothing shown.
    dialogs.savePath.clear();
    window.svgButton->click();
    EXPECT_EQ(rig.boxes.shown.size(), 1u);

    // A directory that is not there: the file named with the failure and the
    // system's reason, no file.
    dialogs.savePath = file("missing/net.svg");
    window.svgButton->click();
    ASSERT_EQ(rig.boxes.shown.size(), 2u);
    EXPECT_EQ(rig.boxes.shown[1].title, "error");
    EXPECT_EQ(rig.boxes.shown[1].text,
              saveErrorText(dialogs.savePath, FileFailure::PathNotFound, ENOENT));
    EXPECT_EQ(rig.boxes.shown[1].icon, MessageIcon::Error);
    EXPECT_FALSE(QFile::exists(dialogs.savePath));
}

TEST_F(NetOpenerTest, SavesThePdfInTilesOrFitted) {
    dialogs.savePath = file("tiles.pdf");
    window.pdfButton->click();
    EXPECT_EQ(dialogs.saves.back().suffix, "pdf");
    // The same number of sheets as the window's label gives for these parameters.
    EXPECT_EQ(pdfPageCount(readBytes(dialogs.savePath)), 11);

    window.fitCheck->setChecked(true);
    dialogs.savePath = file("fitted.pdf");
    window.pdfButton->click();
    const auto sizes = pdfPageSizes(readBytes(dialogs.savePath));
    // Asserted before indexing; sizes[0] is the instructions' sheet, whose orientation is left
    // open.
    ASSERT_EQ(sizes.size(), 3u);
    EXPECT_GT(sizes[1].first, sizes[1].second); // both parts lie on landscape sheets
    EXPECT_GT(sizes[2].first, sizes[2].second);
    // One box for each of the two saves.
    EXPECT_EQ(rig.boxes.shown.size(), 2u);
}

// The paper model's choices redraw the net; the DXF and the cutter SVG are
// saved from the window, the DXF with the note that its lengths are mm.
TEST_F(NetOpenerTest, PaperModelChoicesAndMachineFiles) {
    EXPECT_TRUE(window.net().options.paperModel);
    EXPECT_EQ(window.warningLabel->text(), "");
    window.baseCheck->setChecked(true);
    window.capsCheck->setChecked(true);
    window.thicknessSpin->setValue(1.5);
    EXPECT_TRUE(findOutline(window.net(), "base"));
    EXPECT_TRUE(findOutline(window.net(), "cap-back"));
    EXPECT_EQ(window.net().options.thickness, 1.5);
    EXPECT_EQ(window.options().thickness, 1.5);
    const QString before = window.pageCount->text();
    // The choice is set by its index in the list, so reordering the entries changes what this
    // selects: index 3 is 24 divisions.
    window.ordinatesChoice->setCurrentIndex(3);
    EXPECT_EQ(window.net().options.ordinateDivisions, 24);
    EXPECT_NE(window.pageCount->text(), before); // the table's sheet
    window.seamSpin->setValue(20);
    EXPECT_EQ(window.net().options.seam, 20);
    EXPECT_TRUE(window.seamSpin->isEnabled());
    // The seam drops to 0 although 20 was entered, and the box is disabled for as long as the cone
    // is in pieces.
    window.setDimensions({130, 260, 115, 70}); // in pieces: the seam stays
    EXPECT_EQ(window.net().options.seam, 0);
    EXPECT_FALSE(window.seamSpin->isEnabled());
    // The axis is 100 * 150 / hypot(150, 200) = 60 from the cone's side, so r = 59.995 still fits
    // inside but leaves almost no paper between the hole and the edge.
    window.setDimensions({150, 200, 100, 59.995});
    EXPECT_EQ(window.warningLabel->text(), "紙が 2 mm より細くなる部分があります");

    dialogs.savePath = file("net.dxf");
    window.dxfButton->click();
    EXPECT_EQ(dialogs.saves.back().suffix, "dxf");
    // 999 is the DXF group code of a comment, so the file opens with one.
    EXPECT_EQ(readBytes(dialogs.savePath).rfind("999\n", 0), 0u);
    ASSERT_EQ(rig.boxes.shown.size(), 1u);
    EXPECT_TRUE(rig.boxes.shown[0].text.contains(QStringLiteral("mm")));

    window.cutterCheck->setChecked(true);
    dialogs.savePath = file("cut.svg");
    window.svgButton->click();
    const std::string svg = readBytes(dialogs.savePath);
    // The cutter's version carries red lines and no text elements.
    EXPECT_NE(svg.find("#FF0000"), std::string::npos);
    EXPECT_EQ(svg.find("<text"), std::string::npos);
}

TEST_F(NetOpenerTest, PrintsThePlannedSheets) {
    // printTo is still empty: the dialog is asked for, but nothing is printed or reported.
    window.printButton->click(); // cancelled
    EXPECT_EQ(dialogs.printsAsked, 1);
    EXPECT_TRUE(rig.boxes.shown.empty());

    dialogs.printTo = file("printed.pdf");
    window.printButton->click();
    const auto sizes = pdfPageSizes(readBytes(dialogs.printTo));
    // The fit box is not ticked in this test, so the plan to compare with is the true-scale one.
    const auto planned = planPages(window.net(), PageFit::TrueScale);
    ASSERT_EQ(sizes.size(), planned.size());
    for (std::size_t i = 0; i < sizes.size(); ++i)
        EXPECT_EQ(sizes[i].first > sizes[i].second, planned[i].landscape) << i;
    // Unlike a save, a successful print shows no box.
    EXPECT_TRUE(rig.boxes.shown.empty());
}

// The holder keeps one window (tests/ui); the opener redraws it for the
// parameters of every opening and every change.
TEST(NetOpener, TheOpenWindowFollowsTheParameters) {
    TestPlatform rig;
    NetOpener opener(rig.platform);
    opener.setDimensions(startup); // nothing open: nothing to do
    EXPECT_EQ(opener.window(), nullptr);
    opener.open(startup);
    NetWindow *first = opener.window();
    ASSERT_TRUE(first);
    // Opening again must redraw the existing window, not make a second one: the pointer stays the
    // same while the radius changes.
    opener.open({130, 260, 115, 60});
    EXPECT_EQ(opener.window(), first);
    EXPECT_EQ(first->net().dimensions.cylRadius, 60);
    opener.setDimensions({130, 260, 115, 50});
    EXPECT_EQ(first->net().dimensions.cylRadius, 50);
    opener.close();
    // After closing, the opener no longer hands out a window, so first is not used from here on.
    EXPECT_EQ(opener.window(), nullptr);
}
