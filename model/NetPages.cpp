// The sheets of paper the net is printed on.
#include "model/NetPages.h"

#include "model/NumberText.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char *context = "Net";

struct Sheet {
    bool landscape;
    double width, height;
    double areaWidth() const { return width - 2 * pageMargin; }
    double areaHeight() const { return height - 2 * pageMargin; }
    bool holds(double w, double h) const { return w <= areaWidth() && h <= areaHeight(); }
};

Sheet upright(Paper p) {
    return {false, std::min(p.width, p.height), std::max(p.width, p.height)};
}
Sheet lying(Paper p) {
    return {true, std::max(p.width, p.height), std::min(p.width, p.height)};
}

// The smallest denominator, to two decimals, that shrinks w x h into the
// sheet's printed area; 1 when it fits as it is.
double denominatorFor(const Sheet &s, double w, double h) {
    const double need = std::max(w / s.areaWidth(), h / s.areaHeight());
    if (need <= 1)
        return 1;
    return std::ceil(need * 100 - 1e-9) / 100;
}

// Tiles needed along a length on a printed area of `area`.
// Whether a sheet showing `clip` has anything on it: a line or a caption
// crosses it, or it lies within a part, whose paper it must then carry
// although nothing is drawn there.
bool showsAnything(const Net &net, const Box &clip) {
    for (const NetOutline &o : net.outlines)
        for (const Polyline &line : o.paths) {
            const std::size_t n = line.size();
            for (std::size_t i = 0; i + 1 < n + (o.closed ? 1 : 0); ++i)
                if (segmentMeetsBox(line[i], line[(i + 1) % n], clip))
                    return true;
        }
    for (const NetText &t : net.texts) {
        const Point2 end{t.at.x + textWidth(t.text, t.size), t.at.y - t.size};
        if (segmentMeetsBox(t.at, end, clip))
            return true;
    }
    const Point2 middle{(clip.left + clip.right) / 2, (clip.top + clip.bottom) / 2};
    for (const NetOutline &o : net.outlines)
        if (o.closed && !o.filled)
            for (const Polyline &line : o.paths)
                if (encloses(line, middle))
                    return true;
    return false;
}

int tilesAlong(double length, double area) {
    if (length <= area)
        return 1;
    return static_cast<int>(std::ceil((length - tileOverlap) / (area - tileOverlap)));
}

NetPage pageOn(const Sheet &s, double scale, const Box &source, const Box &clip) {
    NetPage p;
    p.landscape = s.landscape;
    p.width = s.width;
    p.height = s.height;
    p.scale = scale;
    p.source = source;
    p.clip = clip;
    return p;
}

// One sheet holding `box` at 1 : denominator, centred on the printed area.
NetPage wholeOn(const Sheet &s, const Box &box, double denominator) {
    NetPage p = pageOn(s, 1 / denominator, box, box);
    p.origin = {pageMargin + (s.areaWidth() - box.width() / denominator) / 2,
                pageMargin + (s.areaHeight() - box.height() / denominator) / 2};
    return p;
}

// The sheet, upright or lying, that holds w x h at the larger scale; upright
// when both do equally.
Sheet bestSheet(Paper paper, double w, double h) {
    const Sheet a = upright(paper), b = lying(paper);
    return denominatorFor(b, w, h) < denominatorFor(a, w, h) ? b : a;
}

// The grid of tiles over a part: rows x columns of printed areas, each the
// overlap short of the one before.
struct TileGrid {
    Box part;
    double width, height; // of a tile
    int rows, columns;
    double stepX() const { return width - tileOverlap; }
    double stepY() const { return height - tileOverlap; }
    Point2 corner(int row, int column) const {
        return {part.left + column * stepX(), part.top + row * stepY()};
    }
    // A mark in the middle of each overlap, level with the middle of each
    // tile along it.
    std::vector<Point2> marks() const {
        std::vector<Point2> m;
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < columns; ++j) {
                const Point2 c = corner(i, j);
                if (j + 1 < columns)
                    m.push_back({c.x + stepX() + tileOverlap / 2, c.y + height / 2});
                if (i + 1 < rows)
                    m.push_back({c.x + width / 2, c.y + stepY() + tileOverlap / 2});
            }
        return m;
    }
};

// A part at true scale in tiles, numbered row by row.
std::vector<NetPage> tiles(const Net &net, const Sheet &s, const NetPart &part,
                           const Translator &tr) {
    const double aw = s.areaWidth(), ah = s.areaHeight();
    const TileGrid grid{part.bounds, aw, ah, tilesAlong(part.bounds.height(), ah),
                        tilesAlong(part.bounds.width(), aw)};
    const std::vector<Point2> marks = grid.marks();
    const int rows = grid.rows, columns = grid.columns;
    // Tiles with nothing on them, beside the part's shape, are left out.
    std::vector<NetPage> pages;
    std::vector<std::pair<int, int>> places;
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j) {
            Box source;
            source.add(grid.corner(i, j));
            source.add(Point2{source.left + aw, source.top + ah});
            Box clip;
            clip.add(Point2{source.left, source.top});
            clip.add(Point2{std::min(source.right, part.bounds.right),
                            std::min(source.bottom, part.bounds.bottom)});
            if (!showsAnything(net, clip))
                continue;
            NetPage p = pageOn(s, 1, source, clip);
            p.origin = {pageMargin, pageMargin};
            for (const Point2 &m : marks)
                if (m.x >= source.left && m.x <= source.right && m.y >= source.top &&
                    m.y <= source.bottom)
                    p.marks.push_back(m);
            p.scaleText = scaleText(1, tr);
            pages.push_back(std::move(p));
            places.push_back({i + 1, j + 1});
        }
    const std::string count = plainText(static_cast<double>(pages.size()));
    for (std::size_t n = 0; n < pages.size(); ++n)
        pages[n].heading = withArgs(
            tr.text(context, QT_TRANSLATE_NOOP("Net", "%1  %2/%3枚目（%4段目・%5列目）  %6  "
                                                      "＋印を重ねて貼り合わせる")),
            {part.name, plainText(static_cast<double>(n + 1)), count, plainText(places[n].first),
             plainText(places[n].second), pages[n].scaleText});
    return pages;
}

int tileCount(const Sheet &s, const Box &b) {
    return tilesAlong(b.width(), s.areaWidth()) * tilesAlong(b.height(), s.areaHeight());
}

// Every part on a sheet of its own, all at the scale the largest needs.
std::vector<NetPage> fittedPages(const Net &net, Paper paper, const Translator &tr) {
    double denominator = 1;
    for (const NetPart &part : net.parts) {
        const Sheet s = bestSheet(paper, part.bounds.width(), part.bounds.height());
        denominator =
            std::max(denominator, denominatorFor(s, part.bounds.width(), part.bounds.height()));
    }
    std::vector<NetPage> pages;
    for (const NetPart &part : net.parts) {
        const Sheet s = bestSheet(paper, part.bounds.width(), part.bounds.height());
        NetPage p = wholeOn(s, part.bounds, denominator);
        p.scaleText = scaleText(denominator, tr);
        p.heading = part.name + "  " + p.scaleText;
        pages.push_back(std::move(p));
    }
    return pages;
}

// Every part at true scale, on one sheet or in tiles, on the sheets, upright
// or lying, that take the fewest.
std::vector<NetPage> trueScalePages(const Net &net, Paper paper, const Translator &tr) {
    std::vector<NetPage> pages;
    for (const NetPart &part : net.parts) {
        const Sheet a = upright(paper), b = lying(paper);
        const Sheet s = tileCount(b, part.bounds) < tileCount(a, part.bounds) ? b : a;
        if (s.holds(part.bounds.width(), part.bounds.height())) {
            NetPage p = wholeOn(s, part.bounds, 1);
            p.scaleText = scaleText(1, tr);
            p.heading = part.name + "  " + p.scaleText;
            pages.push_back(std::move(p));
            continue;
        }
        for (NetPage &p : tiles(net, s, part, tr))
            pages.push_back(std::move(p));
    }
    return pages;
}

} // namespace

std::vector<NetPage> planPages(const Net &net, PageFit fit, const Translator &tr, Paper paper) {
    Box all;
    for (const NetPart &part : net.parts)
        all.add(part.bounds);
    const Sheet allOn = bestSheet(paper, all.width(), all.height());
    if (allOn.holds(all.width(), all.height())) {
        NetPage p = wholeOn(allOn, all, 1);
        p.scaleText = scaleText(1, tr);
        p.heading =
            withArgs(tr.text(context, QT_TRANSLATE_NOOP("Net", "展開図  %1")), {p.scaleText});
        return {p};
    }
    return fit == PageFit::FitToPaper ? fittedPages(net, paper, tr)
                                      : trueScalePages(net, paper, tr);
}

std::string sheetsSummary(const std::vector<NetPage> &pages, const Translator &tr) {
    const std::string count = plainText(static_cast<double>(pages.size()));
    if (!pages.empty() && pages.front().scale < 1)
        return withArgs(tr.text(context, QT_TRANSLATE_NOOP("Net", "PDF・印刷: A4 %1枚（%2）")),
                        {count, pages.front().scaleText});
    return withArgs(tr.text(context, QT_TRANSLATE_NOOP("Net", "PDF・印刷: A4 %1枚")), {count});
}

Point2 onSheet(const NetPage &page, Point2 netPoint) {
    return {page.origin.x + (netPoint.x - page.source.left) * page.scale,
            page.origin.y + (netPoint.y - page.source.top) * page.scale};
}
