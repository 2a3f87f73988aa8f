/*
 * Gives views their picture menus and carries out what those menus ask for: saving one view,
 * saving all shown views as one sheet, or printing one view with a caption. The menus are held by
 * QPointer because each belongs to its view and may vanish with it, so an entry can be null at any
 * time. Both ways of saving meet in save, which asks for a path, checks its format, writes the
 * file and reports the outcome. Captions take the dimensions from a callback at the moment a sheet
 * is made.
 */
#include "pictures/Pictures.h"

#include "model/run/Picture.h"
#include "pictures/PictureFiles.h"
#include "pictures/PictureMenu.h"
#include "pictures/PictureSheet.h"
#include "pictures/SurfacePicture.h"
#include "ui/DrawingSurface.h"
#include "ui/FileErrorBox.h"
#include "ui/Platform.h"
#include "ui/QtTranslator.h"
#include "ui/SaveFolders.h"

#include <QPageLayout>
#include <QPrinter>
#include <algorithm>

namespace {

QStringList captionLines(const QString &title, const Dimensions &d) {
    QStringList lines;
    for (const std::string &line : pictureCaption(title.toStdString(), d, QtTranslator()))
        lines.push_back(QString::fromStdString(line));
    return lines;
}

// Where a view's window stands: frame left, then top.
bool standsBefore(const PictureMenu *a, const PictureMenu *b) {
    // For a top-level window pos() includes the frame. Corners at (500, 0), (0, 300) and (0, 0)
    // sort as (0, 0), (0, 300), (500, 0).
    const QPoint pa = a->view()->window()->pos();
    const QPoint pb = b->view()->window()->pos();
    return pa.x() != pb.x() ? pa.x() < pb.x() : pa.y() < pb.y();
}

} // namespace

Pictures::Pictures(Platform &platform, std::function<Dimensions()> dimensions)
    : m_platform(platform), m_dimensions(std::move(dimensions)) {}

Pictures::~Pictures() {
    // The menus stay in their views, which may outlive the pictures: they go
    // first, so that none of their entries reaches the pictures gone.
    for (const QPointer<PictureMenu> &menu : m_menus)
        delete menu.data();
}

PictureMenu *Pictures::attach(QWidget *view, std::unique_ptr<PictureSource> source) {
    auto *menu = new PictureMenu(view, std::move(source), *this);
    // Entries whose menu went with its view have turned null; they are dropped here so that the
    // list does not keep growing.
    m_menus.erase(std::remove(m_menus.begin(), m_menus.end(), nullptr), m_menus.end());
    m_menus.push_back(menu);
    return menu;
}

PictureMenu *Pictures::attachSurface(DrawingSurface *surface, std::function<QString()> title,
                                     std::vector<const QWidget *> extras) {
    return attach(surface,
                  std::make_unique<SurfacePicture>(*surface, std::move(title), std::move(extras)));
}

const PictureMenu *Pictures::menuOf(const QWidget *view) const {
    for (const QPointer<PictureMenu> &menu : m_menus)
        if (menu && menu->view() == view)
            return menu;
    return nullptr;
}

std::vector<const PictureMenu *> Pictures::shownViews() const {
    std::vector<const PictureMenu *> found;
    // A minimised window still counts as visible in Qt, so its view is included.
    for (const QPointer<PictureMenu> &menu : m_menus)
        if (menu && menu->view()->window()->isVisible())
            found.push_back(menu);
    std::stable_sort(found.begin(), found.end(), standsBefore);
    return found;
}

// The sheet only borrows the sources owned by the menus, so those menus must outlive it. The views
// are sorted here too, so a caller may pass them in any order.
std::unique_ptr<PictureSheet> Pictures::sheet(std::vector<const PictureMenu *> views) const {
    std::stable_sort(views.begin(), views.end(), standsBefore);
    std::vector<const PictureSource *> sources;
    for (const PictureMenu *menu : views)
        sources.push_back(&menu->source());
    const QString title = QString::fromStdString(allViewsTitle(QtTranslator()));
    return std::make_unique<PictureSheet>(std::move(sources), true,
                                          captionLines(title, m_dimensions()));
}

void Pictures::save(QWidget *parent, const PictureSource &picture, const QString &name,
                    qreal pixelRatio) {
    const QString path =
        askSavePath(m_platform.dialogs, parent, FileKind::Picture, tr("画像として保存"),
                    name + QStringLiteral(".png"), tr("PNG 画像 (*.png);;SVG 画像 (*.svg)"),
                    QStringLiteral("png"));
    if (path.isEmpty())
        return;
    // Checked before savePicture, so that a wrong ending gets a message naming the two formats
    // instead of a general file error.
    if (pictureFormat(path.toStdString()) == PictureFormat::None) {
        m_platform.boxes.show(QStringLiteral("error"),
                              tr("画像は .png か .svg のファイルに保存します。\r\n%1").arg(path),
                              MessageIcon::Error);
        return;
    }
    const std::optional<FileError> failure = savePicture(path, picture, pixelRatio);
    if (failure) {
        showSaveError(m_platform, path, *failure);
        return;
    }
    m_platform.boxes.show(QStringLiteral("Information"), tr("画像を保存しました。\r\n%1").arg(path),
                          MessageIcon::Information);
}

// Twice the screen's density for a PNG: at a ratio of 1.5 a view of 400 by 300 becomes 1200 by 900
// pixels. An SVG takes no notice of the ratio.
void Pictures::saveView(const PictureMenu &menu) {
    save(menu.view()->window(), menu.source(), menu.source().pictureTitle(),
         2 * menu.view()->devicePixelRatioF());
}

void Pictures::saveAllViews(QWidget *parent) {
    // Made before the dialog opens, so the choice of views and the caption are those of that
    // moment, while the views themselves are painted only after a path is chosen.
    const std::unique_ptr<PictureSheet> views = sheet(shownViews());
    save(parent, *views, tr("すべての図"), 2 * parent->devicePixelRatioF());
}

void Pictures::printView(const PictureMenu &menu) {
    const PictureSource &view = menu.source();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(view.pictureTitle());
    // printPicture fits the page inside these margins: A4 upright, 210 by 297 mm, leaves 180 by
    // 267 mm.
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    if (!m_platform.dialogs.choosePrinter(menu.view()->window(), printer))
        return;
    // Built only once a printer is chosen, so the caption holds the dimensions in force then.
    const PictureSheet page({&view}, false, captionLines(view.pictureTitle(), m_dimensions()));
    if (!printPicture(printer, page))
        m_platform.boxes.show(QStringLiteral("error"), tr("印刷できませんでした。"),
                              MessageIcon::Error);
}
