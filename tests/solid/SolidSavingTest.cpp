// ファイル → 立体を書き出す…: the file dialog's outcomes, the boxes that tell
// of them and the file left behind; 円柱を隠す and 円錐を隠す in the solid
// view's context menu and on the keys C and K.
#include "app/Program.h"
#include "model/SolidExport.h"
#include "pictures/PictureMenu.h"
#include "tests/support/TestPlatform.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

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
        test.dialogs.savePath = path;
        program.menus.solidAction->trigger();
    }
};

TEST(SolidSaving, TheMenuWritesBothBodiesAsStlOr3mf) {
    SavingRig rig;
    EXPECT_EQ(rig.program.menus.solidAction->text(), QStringLiteral("立体を書き出す(&S)…"));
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
    EXPECT_EQ(static_cast<std::size_t>(stl.size()), 84 + 50 * triangles);
    ASSERT_EQ(rig.test.boxes.shown.size(), 1u);
    EXPECT_EQ(rig.test.boxes.shown[0].icon, MessageIcon::Information);
    EXPECT_TRUE(rig.test.boxes.shown[0].text.endsWith(rig.file("solid.stl")));

    rig.save(rig.file("solid.3mf"));
    QFile package(rig.file("solid.3mf"));
    ASSERT_TRUE(package.open(QIODevice::ReadOnly));
    EXPECT_EQ(package.read(2), QByteArray("PK"));
    // The next dialog opens where the last file went.
    EXPECT_TRUE(rig.test.dialogs.saves[1].suggested.startsWith(rig.dir.path()));
}

TEST(SolidSaving, CancelledWrongTypeOrUnwritable) {
    SavingRig rig;
    rig.save(QString());
    EXPECT_TRUE(rig.test.boxes.shown.empty());

    rig.save(rig.file("solid.obj"));
    ASSERT_EQ(rig.test.boxes.shown.size(), 1u);
    EXPECT_EQ(rig.test.boxes.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(rig.test.boxes.shown[0].text,
              QStringLiteral("立体は .stl か .3mf のファイルに書き出します。\r\n") +
                  rig.file("solid.obj"));

    rig.save(rig.file("missing/solid.stl"));
    ASSERT_EQ(rig.test.boxes.shown.size(), 2u);
    EXPECT_EQ(rig.test.boxes.shown[1].icon, MessageIcon::Error);
    EXPECT_TRUE(rig.test.boxes.shown[1].text.contains(QStringLiteral("76")));
    EXPECT_FALSE(QFile::exists(rig.file("solid.obj")));
}

TEST(SolidHiding, ContextMenuAndKeysHideTheCylinderAndTheCone) {
    SavingRig rig;
    SolidWindow &solid = rig.program.solid;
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
    QTest::keyClick(&solid, Qt::Key_C);
    EXPECT_FALSE(solid.hideCylinderAction->isChecked());
    EXPECT_TRUE(solid.hideConeAction->isChecked());
}

} // namespace
