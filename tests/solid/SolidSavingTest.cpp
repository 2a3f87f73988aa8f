// ファイル → 立体を書き出す…: the file dialog's outcomes, the boxes that tell
// of them and the file left behind; 円柱を隠す and 円錐を隠す in the solid
// view's context menu and on the keys C and K.
#include "app/Program.h"
#include "model/solid/SolidExport.h"
#include "pictures/PictureMenu.h"
#include "tests/support/SaveErrorText.h"
#include "tests/support/TestPlatform.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Drives the program's export action and hide keys on a TestPlatform whose dialogs are given their
// answers beforehand and whose recorded dialogs and boxes are read afterwards. A test sets a path,
// and where needed a part, save() triggers the action, and the records and the file on disk tell
// the outcome. readStl and enclosedVolume bring a written STL back to numbers that can be held
// against solidBodies. `test` must be declared before `program`, which is built from its platform.
// Records and the last chosen part build up within one rig, so a new session means a new rig.
struct SavingRig {
    TestPlatform test;
    Program program{test.platform};
    QTemporaryDir dir;

    SavingRig() {
        program.start();
        program.solid.hide();
    }
    QString file(const char *name) const { return dir.filePath(QString::fromUtf8(name)); }
    // The menu entry chosen with the dialog answering `path`.
    void save(const QString &path) {
        // The answer has to be in place before trigger(), which runs the export within the call;
        // the tests look at the results right after it.
        test.dialogs.savePath = path;
        program.menus.solidAction->trigger();
    }
};

TEST(SolidSaving, TheMenuWritesBothBodiesAsStlOr3mf) {
    SavingRig rig;
    EXPECT_EQ(rig.program.menus.solidAction->text(), QStringLiteral("立体を書き出す(&I)…"));
    rig.save(rig.file("solid.stl"));
    ASSERT_EQ(rig.test.dialogs.saves.size(), 1u);
    EXPECT_EQ(rig.test.dialogs.saves[0].filter,
              QStringLiteral("STL ファイル (*.stl);;3MF ファイル (*.3mf)"));
    const std::vector<ClosedMesh> both =
        solidBodies(rig.program.model.parameters.dimensions(), SolidPart::Both);
    std::size_t triangles = 0;
    for (const ClosedMesh &b : both)
        triangles += b.triangles.size();
    QFile stl(rig.file("solid.stl"));
    // A binary STL is an 80-byte header, a 4-byte count and 50 bytes per triangle: twelve floats
    // and a 2-byte attribute. Twelve triangles would give 84 + 600 = 684 bytes.
    EXPECT_EQ(static_cast<std::size_t>(stl.size()), 84 + 50 * triangles);
    ASSERT_EQ(rig.test.boxes.shown.size(), 1u);
    EXPECT_EQ(rig.test.boxes.shown[0].icon, MessageIcon::Information);
    EXPECT_TRUE(rig.test.boxes.shown[0].text.endsWith(rig.file("solid.stl")));

    rig.save(rig.file("solid.3mf"));
    QFile package(rig.file("solid.3mf"));
    ASSERT_TRUE(package.open(QIODevice::ReadOnly));
    // A 3MF file is a ZIP package, which begins with these two letters.
    EXPECT_EQ(package.read(2), QByteArray("PK"));
    // The next dialog opens where the last file went.
    EXPECT_TRUE(rig.test.dialogs.saves[1].suggested.startsWith(rig.dir.path()));
}

// The enclosed volume (mm^3) of triangles given by their corners.
double enclosedVolume(const std::vector<std::array<std::array<double, 3>, 3>> &triangles) {
    // Each term is a · (b × c), six times the signed volume of the tetrahedron from the origin to
    // the triangle. On a closed, evenly wound mesh the parts outside the body cancel, so it does
    // not matter where the origin lies. The corners (1,0,0), (0,1,0), (0,0,1) add 1, a volume of
    // 1/6.
    double six = 0;
    for (const auto &[a, b, c] : triangles)
        six += a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
               a[2] * (b[0] * c[1] - b[1] * c[0]);
    // The sign depends on the winding, so a mesh turned inside out gives the same result.
    return std::fabs(six) / 6;
}

// The triangles of a binary STL file.
std::vector<std::array<std::array<double, 3>, 3>> readStl(const QString &path) {
    QFile file(path);
    // A file that cannot be opened reads as no triangles, which the callers' size comparisons then
    // show.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    std::uint32_t count = 0;
    std::memcpy(&count, bytes.constData() + 80, 4);
    std::vector<std::array<std::array<double, 3>, 3>> triangles(count);
    for (std::uint32_t t = 0; t < count; ++t)
        for (int v = 0; v < 3; ++v)
            for (int k = 0; k < 3; ++k) {
                float f = 0;
                // `v + 1` steps over the normal, which comes before the corners. For t = 1, v = 2,
                // k = 1 the offset is 84 + 50 + 36 + 4 = 174. memcpy is used because such offsets
                // need not be aligned for a float.
                std::memcpy(&f, bytes.constData() + 84 + 50 * t + 12 * (v + 1) + 4 * k, 4);
                triangles[t][v][k] = f;
            }
    return triangles;
}

// The part chosen before the file is the part written: its triangles and
// the volume they enclose; the choice starts at both, then keeps the last.
TEST(SolidSaving, ThePartChosenIsThePartWritten) {
    // One rig serves all three choices, because the check after the loop needs the part written
    // last.
    SavingRig rig;
    const Dimensions d = rig.program.model.parameters.dimensions();
    // `chosen` is the position in the offered list, whose order is checked after the loop.
    const struct {
        int chosen;
        SolidPart part;
    } choices[] = {{0, SolidPart::Both}, {1, SolidPart::Cone}, {2, SolidPart::Cylinder}};
    for (const auto &c : choices) {
        SCOPED_TRACE(c.chosen);
        rig.test.dialogs.chosen = c.chosen;
        rig.save(rig.file("part.stl"));
        // Indices are resolved into corner coordinates, the form readStl returns, so one volume
        // function serves both sides.
        std::vector<std::array<std::array<double, 3>, 3>> made;
        for (const ClosedMesh &body : solidBodies(d, c.part))
            for (const auto &t : body.triangles)
                made.push_back(
                    {{{body.vertices[t[0]].x, body.vertices[t[0]].y, body.vertices[t[0]].z},
                      {body.vertices[t[1]].x, body.vertices[t[1]].y, body.vertices[t[1]].z},
                      {body.vertices[t[2]].x, body.vertices[t[2]].y, body.vertices[t[2]].z}}});
        const auto written = readStl(rig.file("part.stl"));
        ASSERT_EQ(written.size(), made.size());
        // The file holds single-precision coordinates, so the volumes agree only nearly; the
        // tolerance scales with the volume.
        EXPECT_NEAR(enclosedVolume(written), enclosedVolume(made), 1e-5 * enclosedVolume(made));
    }
    ASSERT_EQ(rig.test.dialogs.choicesOffered.size(), 3u);
    EXPECT_EQ(rig.test.dialogs.choicesOffered[0],
              QStringList(
                  {QStringLiteral("円錐と円柱"), QStringLiteral("円錐"), QStringLiteral("円柱")}));
    // The choice keeps the part last written, the cylinder; a new session
    // starts at both.
    rig.test.dialogs.chosen = -2;
    // With -2 the dialog keeps the entry already selected, where 0 to 2 pick one and -1 cancels.
    rig.save(rig.file("first.stl"));
    EXPECT_EQ(readStl(rig.file("first.stl")).size(), readStl(rig.file("part.stl")).size());
    SavingRig fresh;
    fresh.save(fresh.file("first.stl"));
    // `d` comes from the first rig, so this count relies on both sessions starting with the same
    // dimensions.
    std::size_t both = 0;
    for (const ClosedMesh &body : solidBodies(d, SolidPart::Both))
        both += body.triangles.size();
    EXPECT_EQ(readStl(fresh.file("first.stl")).size(), both);
    // Cancelling the choice asks for no file.
    fresh.test.dialogs.chosen = -1;
    fresh.save(fresh.file("never.stl"));
    // The one entry is from the save before: a cancelled choice ends the export ahead of the file
    // dialog.
    EXPECT_EQ(fresh.test.dialogs.saves.size(), 1u);
    EXPECT_FALSE(QFile::exists(fresh.file("never.stl")));
}

TEST(SolidSaving, CancelledWrongTypeOrUnwritable) {
    SavingRig rig;
    // An empty path is how a cancelled file dialog answers; it must end quietly, without a box.
    rig.save(QString());
    EXPECT_TRUE(rig.test.boxes.shown.empty());

    rig.save(rig.file("solid.obj"));
    ASSERT_EQ(rig.test.boxes.shown.size(), 1u);
    EXPECT_EQ(rig.test.boxes.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(rig.test.boxes.shown[0].text,
              QStringLiteral("立体は .stl か .3mf のファイルに書き出します。\r\n") +
                  rig.file("solid.obj"));

    // The type is accepted here, so the error comes from writing into a directory that was never
    // made. The box is the second, as the rig keeps the earlier one.
    rig.save(rig.file("missing/solid.stl"));
    ASSERT_EQ(rig.test.boxes.shown.size(), 2u);
    EXPECT_EQ(rig.test.boxes.shown[1].icon, MessageIcon::Error);
    EXPECT_EQ(rig.test.boxes.shown[1].text,
              saveErrorText(rig.file("missing/solid.stl"), FileFailure::PathNotFound, ENOENT));
    EXPECT_FALSE(QFile::exists(rig.file("solid.obj")));
}

TEST(SolidHiding, ContextMenuAndKeysHideTheCylinderAndTheCone) {
    SavingRig rig;
    SolidWindow &solid = rig.program.solid;
    // An empty name matches any child of that type; the search stays with the window's direct
    // children.
    const PictureMenu *menu = solid.findChild<PictureMenu *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(menu, nullptr);
    const QList<QAction *> actions = menu->contextMenu->actions();
    EXPECT_TRUE(actions.contains(solid.hideCylinderAction));
    EXPECT_TRUE(actions.contains(solid.hideConeAction));
    EXPECT_EQ(solid.hideCylinderAction->text(), QStringLiteral("円柱を隠す(&C)"));
    EXPECT_EQ(solid.hideConeAction->text(), QStringLiteral("円錐を隠す(&K)"));
    EXPECT_FALSE(solid.hideCylinderAction->isChecked());
    QTest::keyClick(&solid, Qt::Key_C);
    EXPECT_TRUE(solid.hideCylinderAction->isChecked());
    QTest::keyClick(&solid, Qt::Key_K);
    EXPECT_TRUE(solid.hideConeAction->isChecked());
    // A second C brings the cylinder back while the cone stays hidden: the two switches do not
    // affect one another.
    QTest::keyClick(&solid, Qt::Key_C);
    EXPECT_FALSE(solid.hideCylinderAction->isChecked());
    EXPECT_TRUE(solid.hideConeAction->isChecked());
}

} // namespace
