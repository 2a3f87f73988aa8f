#pragma once

#include "model/run/PictureLayout.h"
#include "ui/PictureSource.h"

#include <QFont>
#include <QStringList>
#include <vector>

// Views side by side, each with its name under it when `namesUnderViews`,
// and the caption below them all: its first line the title, then the
// parameters. One view with its caption is a printed page; all views with
// their names the picture of all views together. The views live as long as
// the sheet.
class PictureSheet : public PictureSource {
public:
    PictureSheet(std::vector<const PictureSource *> views, bool namesUnderViews,
                 const QStringList &caption);

    QString pictureTitle() const override;
    QSizeF pictureSize() const override;
    void paintPicture(QPainter &painter, const QRectF &target) const override;
    bool paintsVectors() const override;

    const std::vector<const PictureSource *> &views() const { return m_views; }
    const SheetPlan &plan() const { return m_plan; }

private:
    const QFont &lineFont(std::size_t line) const;

    std::vector<const PictureSource *> m_views;
    QStringList m_names;
    QStringList m_caption;
    QFont m_nameFont;
    QFont m_titleFont;
    QFont m_textFont;
    SheetPlan m_plan;
};
