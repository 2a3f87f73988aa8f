// The views' context menus, saving through the file dialog with its outcomes,
// and the picture of all views as they stand on the screen.
#include "pictures/PictureSheet.h"
#include "pictures/Pictures.h"
#include "tests/pictures/PictureRig.h"
#include "tests/support/CaseName.h"
#include "tests/support/SaveErrorText.h"
#include "ui/FileErrorBox.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>

namespace {

void closeMenus(PictureRig &rig) {
    for (QMenu *menu : {menuOf(rig.program.draw.planSideDrawing())->contextMenu,
                        menuOf(rig.program.draw2.frontDrawing())->contextMenu})
        menu->hide();
}

} // namespace

TEST(PictureMenus, RightClickAndMenuKeyOpenTheViewsMenu) {
    PictureRig rig;
    GraphWindow &graph = rig.openGraph();
    const std::pair<const char *, DrawingSurface *> views[] = {
        {"plan and side view", rig.program.draw.planSideDrawing()},
        {"front view", rig.program.draw2.frontDrawing()},
        {"graph", graph.graphDrawing},
    };
    for (const auto &[name, view] : views) {
        SCOPED_TRACE(name);
        PictureMenu *menu = menuOf(view);
        ASSERT_NE(menu, nullptr);
        const QList<QAction *> actions = menu->contextMenu->actions();
        ASSERT_EQ(actions.size(), 2);
        EXPECT_EQ(actions[0]->text(), QStringLiteral("画像として保存(&S)…"));
        EXPECT_EQ(actions[1]->text(), QStringLiteral("印刷(&P)…"));

        const QPoint inside(view->width() / 3, view->height() / 3);
        QContextMenuEvent click(QContextMenuEvent::Mouse, inside, view->mapToGlobal(inside));
        QCoreApplication::sendEvent(view, &click);
        EXPECT_TRUE(menu->contextMenu->isVisible());
        menu->contextMenu->hide();

        // The Menu key goes to the control with the focus and on to its window.
        QWidget *focus =
            view->window()->focusWidget() ? view->window()->focusWidget() : view->window();
        QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(0, 0),
                              focus->mapToGlobal(QPoint(0, 0)));
        QCoreApplication::sendEvent(focus, &key);
        EXPECT_TRUE(menu->contextMenu->isVisible());
        menu->contextMenu->hide();
    }
    // A right click beside the drawing, on the front view's readouts, opens nothing.
    QLabel *readout = rig.program.draw2.volumeReadout();
    QContextMenuEvent beside(QContextMenuEvent::Mouse, QPoint(2, 2),
                             readout->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(readout, &beside);
    EXPECT_FALSE(menuOf(rig.program.draw2.frontDrawing())->contextMenu->isVisible());
    closeMenus(rig);
}

namespace {

struct SaveCase {
    const char *name;
    const char *answer; // the file dialog's answer in the test's folder; null: cancelled
    const char *begins; // how the file written begins; null: none written
    QString box;        // the text of the box shown after, FILE for the path; empty: none
};

class SaveOutcomes : public testing::TestWithParam<SaveCase> {};

void PrintTo(const SaveCase &c, std::ostream *out) {
    *out << c.name;
}

const SaveCase saveCases[] = {
    {"cancelled", nullptr, nullptr, QString()},
    {"png", "a.png", "\x89PNG", QStringLiteral("画像を保存しました。\r\nFILE")},
    {"svg named in capitals", "a.SVG", "<?xml", QStringLiteral("画像を保存しました。\r\nFILE")},
    {"into a missing folder", "missing/a.png", nullptr,
     saveErrorText(QStringLiteral("FILE"), FileFailure::PathNotFound, ENOENT)},
    {"neither png nor svg", "a.jpg", nullptr,
     QStringLiteral("画像は .png か .svg のファイルに保存します。\r\nFILE")},
};

} // namespace

TEST_P(SaveOutcomes, FileAndBox) {
    const SaveCase &c = GetParam();
    PictureRig rig;
    const QString path = c.answer ? rig.file(c.answer) : QString();
    rig.test.dialogs.savePath = path;
    menuOf(rig.program.draw2.frontDrawing())->saveImageAction->trigger();

    ASSERT_EQ(rig.test.dialogs.saves.size(), 1u);
    const auto &asked = rig.test.dialogs.saves.front();
    EXPECT_EQ(asked.title, QStringLiteral("画像として保存"));
    EXPECT_EQ(QFileInfo(asked.suggested).fileName(), QStringLiteral("正面図.png"));
    EXPECT_EQ(asked.filter, QStringLiteral("PNG 画像 (*.png);;SVG 画像 (*.svg)"));
    EXPECT_EQ(asked.suffix, QStringLiteral("png"));

    QFile written(path);
    EXPECT_EQ(written.exists(), c.begins != nullptr);
    if (c.begins && written.open(QIODevice::ReadOnly)) {
        EXPECT_TRUE(written.readAll().startsWith(c.begins));
    }
    if (c.box.isEmpty()) {
        EXPECT_TRUE(rig.test.boxes.shown.empty());
    } else {
        ASSERT_EQ(rig.test.boxes.shown.size(), 1u);
        EXPECT_EQ(rig.test.boxes.shown[0].text, QString(c.box).replace("FILE", path));
    }
    EXPECT_EQ(QDir(rig.dir.path()).entryList(QDir::Files).size(), c.begins ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Pictures, SaveOutcomes, testing::ValuesIn(saveCases),
                         [](const auto &p) { return caseName(p); });

TEST(PictureMenus, AllViewsSideBySideInTheOrderTheyStandOnTheScreen) {
    PictureRig rig;
    const auto names = [&rig] {
        std::vector<QString> found;
        for (const PictureMenu *menu : rig.program.pictures.shownViews())
            found.push_back(menu->view()->objectName());
        return found;
    };
    using Names = std::vector<QString>;
    EXPECT_EQ(names(), (Names{"planSideDrawing", "frontDrawing"}));
    // A click on the front view puts its window below the panel, left of the
    // plan and side view.
    rig.program.draw2.frontDrawingClick();
    rig.program.draw2.frontDrawingClick();
    EXPECT_EQ(names(), (Names{"frontDrawing", "planSideDrawing"}));
    rig.openGraph();
    EXPECT_EQ(names(), (Names{"frontDrawing", "graphDrawing", "planSideDrawing"}));

    rig.test.dialogs.savePath = rig.file("all.png");
    rig.program.menus.pictureAction->trigger();
    EXPECT_EQ(QFileInfo(rig.test.dialogs.saves.back().suggested).fileName(),
              QStringLiteral("すべての図.png"));
    Pictures &pictures = rig.program.pictures;
    const std::unique_ptr<PictureSheet> sheet = pictures.sheet(pictures.shownViews());
    ASSERT_EQ(sheet->plan().views.size(), 3u);
    EXPECT_EQ(sheet->plan().lines.size(), 3u); // the title and two lines of parameters
    const QImage image(rig.test.dialogs.savePath);
    const qreal ratio = 2 * rig.program.config.devicePixelRatioF();
    EXPECT_EQ(image.size(), (sheet->pictureSize() * ratio).toSize());
    QImage logical = image;
    logical.setDevicePixelRatio(ratio);
    // The plan and side view, third from the left, painted in its place.
    const PictureRect place = sheet->plan().views[2];
    expectDrawnIn(logical, lastDrawing(rig.plan), planSideControls(rig.program.draw),
                  QPointF(place.left, place.top));

    // The windows closed are left out; the solid view shown is taken in.
    rig.program.graph.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    rig.program.draw.hide();
    rig.program.solid.moveTo(0, 0);
    rig.program.solid.show();
    EXPECT_EQ(names(), (Names{"SolidWindow", "frontDrawing"}));
}

TEST(PictureMenus, TheSolidViewsPictureIsRenderedAtTwiceTheScreenRatio) {
    PictureRig rig;
    SolidWindow &solid = rig.program.solid;
    solid.show();
    // The drawing, or the notice without OpenGL, comes once the window has
    // been painted.
    for (int i = 0; i < 200 && !solid.solidDrawing && !solid.noOpenGLNotice; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(solid.solidDrawing || solid.noOpenGLNotice);
    const QPoint inside(solid.width() / 2, solid.height() / 2);
    QContextMenuEvent click(QContextMenuEvent::Mouse, inside, solid.mapToGlobal(inside));
    QCoreApplication::sendEvent(solid.childAt(inside) ? solid.childAt(inside) : &solid, &click);
    PictureMenu *menu = menuOf(&solid);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->contextMenu->isVisible());
    menu->contextMenu->hide();

    rig.test.dialogs.savePath = rig.file("solid.png");
    menu->saveImageAction->trigger();
    const QImage image(rig.test.dialogs.savePath);
    EXPECT_EQ(image.size(), solid.size() * 2 * solid.devicePixelRatioF());
    // The solid, or where there is no OpenGL the notice: not a white page.
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    int marked = 0;
    for (int y = 0; y < grey.height(); y += 2)
        for (int x = 0; x < grey.width(); x += 2)
            marked += qGray(grey.pixel(x, y)) < 200 ? 1 : 0;
    EXPECT_GT(marked, 50);
}
