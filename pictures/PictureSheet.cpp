/*
 * Lays out several views, their names and the caption lines as one picture, which can be saved or
 * printed like a single view. The constructor measures everything and gets the rectangles from
 * planSheet; paintPicture later fills them. Views, names and caption lines are matched to their
 * rectangles by index, so none of these lists may change once the plan is made. The views are held
 * by pointer and painted anew each time.
 */
#include "pictures/PictureSheet.h"

#include "pictures/ControlPainting.h"
#include "ui/Layout.h"
#include "ui/PageFont.h"

#include <QFontMetricsF>

namespace {

// A font of the program at a size in pixels, the same on every device.
QFont sheetFont(int pixels, bool bold) {
    // The 9 does not last: pictureFont settles the face found for it, and the size in pixels then
    // replaces the size.
    QFont font = pictureFont(proportionalFont(9, bold));
    font.setPixelSize(pixels);
    return font;
}

// The room a line of text takes, with a pixel to spare for the difference
// between the screen's glyphs and another device's.
PictureSize textSize(const QFont &font, const QString &text) {
    const QFontMetricsF metrics(font);
    return {metrics.horizontalAdvance(text) + 1, metrics.height()};
}

QRectF rectOf(const PictureRect &r) {
    return QRectF(r.left, r.top, r.width, r.height);
}

} // namespace

PictureSheet::PictureSheet(std::vector<const PictureSource *> views, bool namesUnderViews,
                           const QStringList &caption)
    : m_views(std::move(views)), m_caption(caption), m_nameFont(sheetFont(12, true)),
      m_titleFont(sheetFont(15, true)), m_textFont(sheetFont(12, false)) {
    std::vector<PictureSize> sizes, names, lines;
    for (const PictureSource *view : m_views) {
        const QSizeF size = view->pictureSize();
        sizes.push_back({size.width(), size.height()});
        if (namesUnderViews) {
            m_names.push_back(view->pictureTitle());
            names.push_back(textSize(m_nameFont, m_names.back()));
        }
    }
    for (qsizetype i = 0; i < m_caption.size(); ++i)
        lines.push_back(textSize(lineFont(static_cast<std::size_t>(i)), m_caption[i]));
    // The texts were measured with the fonts that paintPicture sets, so the planned places suit
    // what is drawn in them.
    m_plan = planSheet(sizes, names, lines);
}

const QFont &PictureSheet::lineFont(std::size_t line) const {
    return line == 0 ? m_titleFont : m_textFont;
}

QString PictureSheet::pictureTitle() const {
    return m_caption.isEmpty() ? QString() : m_caption.front();
}

QSizeF PictureSheet::pictureSize() const {
    return QSizeF(m_plan.size.width, m_plan.size.height);
}

// One view that does not paint vectors decides for the whole sheet; a sheet without views counts
// as vectors.
bool PictureSheet::paintsVectors() const {
    for (const PictureSource *view : m_views)
        if (!view->paintsVectors())
            return false;
    return true;
}

void PictureSheet::paintPicture(QPainter &painter, const QRectF &target) const {
    const QSizeF size = pictureSize();
    painter.save();
    painter.translate(target.topLeft());
    // From here on all coordinates are the plan's: a sheet of 800 by 600 painted into 1600 by 1200
    // is drawn at scale 2, text included. The two directions scale separately, so a target of
    // other proportions stretches the sheet.
    painter.scale(target.width() / size.width(), target.height() / size.height());
    painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    // Each view in a thin grey frame just outside it, as on the screen it
    // lies in its sunken border.
    painter.setPen(QColor(160, 160, 160));
    // A brush set by the caller would fill each frame and cover the view just painted. Pen and
    // brush are set once for all frames, so a view's paintPicture has to leave the painter as it
    // found it.
    painter.setBrush(Qt::NoBrush);
    for (std::size_t i = 0; i < m_views.size(); ++i) {
        const QRectF place = rectOf(m_plan.views[i]);
        m_views[i]->paintPicture(painter, place);
        // The pen is one unit wide and centred on the rectangle: for a view whose left is 10 the
        // line runs at 9.5 and covers 9 to 10, touching the view without hiding its edge.
        painter.drawRect(place.adjusted(-0.5, -0.5, 0.5, 0.5));
    }
    painter.setPen(Qt::black);
    setPageFont(painter, m_nameFont);
    // TextDontClip lets a text run past its measured place on a device whose glyphs are wider,
    // instead of being cut.
    for (std::size_t i = 0; i < m_plan.names.size(); ++i)
        painter.drawText(rectOf(m_plan.names[i]), Qt::AlignCenter | Qt::TextDontClip,
                         m_names[static_cast<qsizetype>(i)]);
    for (std::size_t i = 0; i < m_plan.lines.size(); ++i) {
        setPageFont(painter, lineFont(i));
        painter.drawText(rectOf(m_plan.lines[i]),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                         m_caption[static_cast<qsizetype>(i)]);
    }
    painter.restore();
}
