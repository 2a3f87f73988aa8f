#pragma once

#include "model/Dimensions.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class DrawingSurface;
class PictureMenu;
class PictureSheet;
class PictureSource;
class QWidget;
struct Platform;

// The program's pictures of its views: each view's context menu, saving a
// view or all of them through the file dialog, printing a view through the
// print dialog. A PNG has twice the device pixel ratio of the view's screen,
// so that it stays sharp when printed. Failures are shown in boxes.
class Pictures {
    Q_DECLARE_TR_FUNCTIONS(Pictures)
public:
    // `dimensions` gives the parameters in force, for the captions.
    Pictures(Platform &platform, std::function<Dimensions()> dimensions);
    ~Pictures();
    Pictures(const Pictures &) = delete;
    Pictures &operator=(const Pictures &) = delete;

    // The context menu for `view`, whose picture `source` paints; both go
    // with the view, or with the pictures when they go first.
    PictureMenu *attach(QWidget *view, std::unique_ptr<PictureSource> source);
    // The same for a drawing surface whose name `title` gives in the
    // interface's language, with `extras` of its window beside it in its
    // picture.
    PictureMenu *attachSurface(DrawingSurface *surface, std::function<QString()> title,
                               std::vector<const QWidget *> extras = {});

    // The menu attached to `view`, or null.
    const PictureMenu *menuOf(const QWidget *view) const;
    // The views attached and still there whose windows are shown, in the
    // order their windows stand on the screen, left to right.
    std::vector<const PictureMenu *> shownViews() const;
    // Those `views` side by side in the order their windows stand on the
    // screen, each with its name, and the title and the parameters under them.
    std::unique_ptr<PictureSheet> sheet(std::vector<const PictureMenu *> views) const;

    // 画像として保存… of a view's menu: the file dialog, then the file.
    void saveView(const PictureMenu &menu);
    // 印刷… of a view's menu: the print dialog, then the page with the
    // view's name and the parameters under it.
    void printView(const PictureMenu &menu);
    // ファイル → 図を画像で保存…: all shown views in one picture.
    void saveAllViews(QWidget *parent);

private:
    // `name` is the file name offered, without its extension.
    void save(QWidget *parent, const PictureSource &picture, const QString &name, qreal pixelRatio);

    Platform &m_platform;
    std::function<Dimensions()> m_dimensions;
    std::vector<QPointer<PictureMenu>> m_menus;
};
