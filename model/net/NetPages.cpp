// The sheets of paper the net is printed on.
#include "model/net/NetPages.h"

#include "model/net/NetOrdinates.h"
#include "model/net/NetPaperModel.h"
#include "model/text/NumberText.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr const char *context = "Net";

struct Sheet {
    bool landscape;
    double width, height;
    bool calibrated = false; // keeps the calibration strip
    double areaWidth() const {
        return width - 2 * pageMargin - (calibrated && landscape ? calibrationStrip : 0);
    }
    double areaHeight() const {
        return height - 2 * pageMargin - (calibrated && !landscape ? calibrationStrip : 0);
    }
    bool holds(double w, double h) const { return w <= areaWidth() && h <= areaHeight(); }
};

// The paper's sheets, standing and lying; a paper model's keep the
// calibration strip.
struct Stock {
    Paper paper;
    bool calibrated;
};

Sheet upright(Stock s) {
    const Paper p = s.paper;
    return {false, std::min(p.width, p.height), std::max(p.width, p.height), s.calibrated};
}
Sheet lying(Stock s) {
    const Paper p = s.paper;
    return {true, std::max(p.width, p.height), std::min(p.width, p.height), s.calibrated};
}

// The smallest whole denominator that shrinks w x h into the sheet's printed
// area; 1 when it fits as it is.
double denominatorFor(const Sheet &s, double w, double h) {
    return wholeScaleDenominator(w, h, s.areaWidth(), s.areaHeight());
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

// The sheet, upright or lying, that holds w x h at the larger scale, or
// with more room to spare where both take the same whole scale; upright
// when both hold it as it is.
Sheet bestSheet(Stock paper, double w, double h) {
    const Sheet a = upright(paper), b = lying(paper);
    const auto shrink = [w, h](const Sheet &s) {
        return std::max(1.0, std::max(w / s.areaWidth(), h / s.areaHeight()));
    };
    return shrink(b) < shrink(a) ? b : a;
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
    // Two marks in the middle of each overlap, a quarter and three quarters
    // along it, with the two tiles they join.
    struct Mark {
        Point2 at;
        int tileA, tileB; // row * columns + column
    };
    std::vector<Mark> marks() const {
        std::vector<Mark> m;
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < columns; ++j) {
                const Point2 c = corner(i, j);
                const int here = i * columns + j;
                for (double f : {0.25, 0.75}) {
                    if (j + 1 < columns)
                        m.push_back(
                            {{c.x + stepX() + tileOverlap / 2, c.y + height * f}, here, here + 1});
                    if (i + 1 < rows)
                        m.push_back({{c.x + width * f, c.y + stepY() + tileOverlap / 2},
                                     here,
                                     here + columns});
                }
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
    const int rows = grid.rows, columns = grid.columns;
    // Tiles with nothing on them, beside the part's shape, are left out, and
    // with them the marks they would share.
    std::vector<bool> kept;
    std::vector<Box> sources, clips;
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j) {
            Box source;
            source.add(grid.corner(i, j));
            source.add(Point2{source.left + aw, source.top + ah});
            Box clip;
            clip.add(Point2{source.left, source.top});
            clip.add(Point2{std::min(source.right, part.bounds.right),
                            std::min(source.bottom, part.bounds.bottom)});
            kept.push_back(showsAnything(net, clip));
            sources.push_back(source);
            clips.push_back(clip);
        }
    std::vector<NetPage> pages;
    std::vector<std::pair<int, int>> places;
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j) {
            const int here = i * columns + j;
            if (!kept[here])
                continue;
            NetPage p = pageOn(s, 1, sources[here], clips[here]);
            p.origin = {pageMargin, pageMargin};
            for (const TileGrid::Mark &m : grid.marks())
                if ((m.tileA == here || m.tileB == here) && kept[m.tileA] && kept[m.tileB])
                    p.marks.push_back(m.at);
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
std::vector<NetPage> fittedPages(const Net &net, Stock paper, const Translator &tr) {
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

// `box` whole at true scale on the sheet, upright or lying, that holds it,
// headed with the part's name.
NetPage wholeAtTrueScale(const Sheet &s, const Box &box, const std::string &name,
                         const Translator &tr) {
    NetPage p = wholeOn(s, box, 1);
    p.scaleText = scaleText(1, tr);
    p.heading = name + "  " + p.scaleText;
    return p;
}

// The sheet, upright or lying, that holds `box` at true scale; none where
// neither does.
std::optional<Sheet> holding(Stock paper, const Box &box) {
    for (const Sheet &s : {upright(paper), lying(paper)})
        if (s.holds(box.width(), box.height()))
            return s;
    return std::nullopt;
}

// A part of pieces apart, none larger than a sheet: as many neighbouring
// pieces whole on each sheet as it holds. None where a piece is larger.
std::optional<std::vector<NetPage>> piecesWhole(const NetPart &part, Stock paper,
                                                const Translator &tr) {
    std::vector<NetPage> pages;
    for (std::size_t first = 0; first < part.pieces.size();) {
        Box run = part.pieces[first];
        std::optional<Sheet> s = holding(paper, run);
        if (!s)
            return std::nullopt;
        std::size_t next = first + 1;
        for (; next < part.pieces.size(); ++next) {
            Box wider = run;
            wider.add(part.pieces[next]);
            const std::optional<Sheet> t = holding(paper, wider);
            if (!t)
                break;
            run = wider;
            s = t;
        }
        pages.push_back(wholeAtTrueScale(*s, run, part.name, tr));
        first = next;
    }
    return pages;
}

// Every part at true scale, on one sheet or in tiles, on the sheets, upright
// or lying, that take the fewest; a part of pieces apart that no sheet holds
// whole, its pieces whole on sheets of their own where they fit.
std::vector<NetPage> trueScalePages(const Net &net, Stock paper, const Translator &tr) {
    std::vector<NetPage> pages;
    for (const NetPart &part : net.parts) {
        const Sheet a = upright(paper), b = lying(paper);
        const Sheet s = tileCount(b, part.bounds) < tileCount(a, part.bounds) ? b : a;
        if (s.holds(part.bounds.width(), part.bounds.height())) {
            pages.push_back(wholeAtTrueScale(s, part.bounds, part.name, tr));
            continue;
        }
        if (auto whole = piecesWhole(part, paper, tr); whole && part.pieces.size() > 1) {
            pages.insert(pages.end(), whole->begin(), whole->end());
            continue;
        }
        for (NetPage &p : tiles(net, s, part, tr))
            pages.push_back(std::move(p));
    }
    return pages;
}

// The calibration square, the scale bar and their captions in the sheet's
// strip: on a lying sheet down its right side, the bar upright beside the
// square; on a standing one along its foot, the bar and the captions to the
// right of the square.
void addCalibration(NetPage &p, const Translator &tr) {
    const double side = calibrationSide;
    const Point2 at = p.landscape
                          ? Point2{p.width - pageMargin - calibrationStrip + 4, pageMargin + 2}
                          : Point2{pageMargin, p.height - pageMargin - calibrationStrip + 4};
    InstructionsDrawing c = calibration(at, tr);
    Polyline square = c.square;
    square.push_back(square.front());
    p.sheetLines.push_back(std::move(square));
    if (p.landscape) {
        // The bar from the square's right, turned upright, 100 mm down.
        const double x = at.x + side + 6;
        p.sheetLines.push_back({{x, at.y}, {x, at.y + scaleBarLength}});
        for (int i = 0; i <= 10; ++i) {
            const double y = at.y + scaleBarLength * i / 10;
            p.sheetLines.push_back({{x - (i % 5 == 0 ? 3 : 1.5), y}, {x, y}});
        }
        c.texts[0].at = {at.x, at.y + side + 6};
        c.texts[1].at = {at.x, at.y + scaleBarLength + 6};
        // The caption in two lines, to keep clear of the bar: broken at
        // the last space that lets the first line fit beside it.
        const std::string whole = c.texts[0].text;
        const double size = c.texts[0].size;
        for (std::size_t cut = whole.rfind(' ');
             textWidth(whole, size) > side && cut != std::string::npos && cut > 0;
             cut = whole.rfind(' ', cut - 1)) {
            if (textWidth(whole.substr(0, cut), size) > side)
                continue;
            NetText rest = c.texts[0];
            rest.text = whole.substr(cut + 1);
            rest.at.y += size * 1.5;
            c.texts[0].text = whole.substr(0, cut);
            c.texts.push_back(rest);
            break;
        }
    } else {
        // The bar moved from under the square to beside it.
        for (Polyline &line : c.bar)
            line = shifted(std::move(line), side + 8, 30 - (side + 8));
        p.sheetLines.insert(p.sheetLines.end(), c.bar.begin(), c.bar.end());
        c.texts[0].at = {at.x + side + 8, at.y + 8};
        c.texts[1].at = {at.x + side + 8, at.y + 38};
    }
    p.sheetTexts.insert(p.sheetTexts.end(), c.texts.begin(), c.texts.end());
}

// Whether the sheet shows the instructions' own calibration square at true
// size.
bool showsCalibration(const Net &net, const NetPage &p) {
    return p.scale == 1 && !net.calibration.empty() && p.clip.left <= net.calibration.left &&
           p.clip.right >= net.calibration.right && p.clip.top <= net.calibration.top &&
           p.clip.bottom >= net.calibration.bottom;
}

std::vector<NetPage> planWithoutCalibration(const Net &net, PageFit fit, const Translator &tr,
                                            Stock paper) {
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

} // namespace

int wholeScaleDenominator(double width, double height, double roomWidth, double roomHeight) {
    const double need = std::max(width / roomWidth, height / roomHeight);
    // A hair over a whole number, from rounding, is that number.
    return need <= 1 ? 1 : static_cast<int>(std::ceil(need - 1e-9));
}

std::vector<NetPage> planPages(const Net &net, PageFit fit, const Translator &tr, Paper paper) {
    const bool calibrated = net.options.paperModel;
    std::vector<NetPage> pages = planWithoutCalibration(net, fit, tr, {paper, calibrated});
    if (net.options.ordinateDivisions > 0)
        pages.push_back(ordinatePage(meanSurface(net.dimensions, net.options.thickness),
                                     net.options.ordinateDivisions, net.options.seam, tr));
    if (calibrated)
        for (NetPage &p : pages)
            if (!showsCalibration(net, p))
                addCalibration(p, tr);
    return pages;
}

std::string sheetsSummary(const std::vector<NetPage> &pages, const Translator &tr) {
    const std::string count = plainText(static_cast<double>(pages.size()));
    if (!pages.empty() && pages.front().scale < 1)
        return withArgs(tr.text(context, QT_TRANSLATE_NOOP("Net", "PDF・印刷: A4 %1枚（%2）")),
                        {count, pages.front().scaleText});
    return withArgs(tr.text(context, QT_TRANSLATE_NOOP("Net", "PDF・印刷: A4 %1枚")), {count});
}
