// The net of the pierced cone laid out on one sheet.
#include "model/net/Net.h"

#include "model/geometry/ConeDevelopment.h"
#include "model/net/NetPaperModel.h"
#include "model/text/NumberText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr const char *context = "Net";
constexpr double pi = std::numbers::pi;
constexpr double sheetMargin = 10; // mm around the net
constexpr double partGap = 15;     // mm between the parts
constexpr double captionGap = 6;   // mm between a part's shape and its caption
constexpr double titleSize = 6;    // mm
constexpr double lineSize = 3.5;   // mm
constexpr double strokeRoom = 1;   // mm round a part for the width of its lines

// A glue tab along the edge from a to b on the side the unit normal `outward`
// points to: a trapezoid tabWidth wide whose ends slant inwards by insetA
// and insetB along the edge, open, its three outer sides. None along an edge
// too short to hold one.
std::vector<Polyline> tabAlong(Point2 a, Point2 b, Point2 outward, double insetA, double insetB) {
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    if (length < 3)
        return {};
    // A short edge gets a tab whose outer side keeps a third of the edge.
    const double shrink = std::min(1.0, length * 2 / 3 / (insetA + insetB));
    insetA *= shrink;
    insetB *= shrink;
    const Point2 u{(b.x - a.x) / length, (b.y - a.y) / length};
    const Point2 n{outward.x * tabWidth, outward.y * tabWidth};
    return {{a,
             {a.x + u.x * insetA + n.x, a.y + u.y * insetA + n.y},
             {b.x - u.x * insetB + n.x, b.y - u.y * insetB + n.y},
             b}};
}

struct Caption {
    std::vector<NetText> lines;
    Box box;
};

// Lines of text set under each other from `top`, left aligned at `left`; the
// first is the part's title.
Caption setCaption(const std::vector<std::string> &texts, double left, double top,
                   std::size_t scaleLine) {
    Caption c;
    double y = top;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const double size = i == 0 ? titleSize : lineSize;
        NetText t;
        t.text = texts[i];
        t.size = size;
        t.at = {left, y + size};
        t.bold = i == 0;
        t.scaleLine = i == scaleLine;
        c.box.add(Point2{left, y});
        c.box.add(Point2{left + textWidth(t.text, size), y + size * 1.25});
        y += size * 1.5;
        c.lines.push_back(std::move(t));
    }
    return c;
}

std::string parameterLine(const Dimensions &d, const Translator &tr) {
    return withArgs(
        tr.text(context, QT_TRANSLATE_NOOP("Net", "R=%1 mm  H=%2 mm  h=%3 mm  r=%4 mm")),
        {plainText(d.coneRadius), plainText(d.coneHeight), plainText(d.cylHeight),
         plainText(d.cylRadius)});
}

std::string piecesLine(std::size_t pieces, const Translator &tr) {
    if (pieces > 1)
        return withArgs(
            tr.text(context, QT_TRANSLATE_NOOP("Net", "円柱が円錐の側面からはみ出すので、"
                                                      "円錐の側面は%1つに分かれる")),
            {plainText(static_cast<double>(pieces))});
    return tr.text(context, QT_TRANSLATE_NOOP("Net", "円柱が円錐の側面からはみ出すので、"
                                                     "円錐の頂点の側は切り取られてなくなる"));
}

// Everything of one part, drawn about its own origin.
struct PartDrawing {
    std::vector<NetOutline> outlines;
    std::vector<Polyline> tabs;
    std::vector<Polyline> folds;
    std::vector<NetText> texts;
    std::vector<Polyline> marks;
    std::vector<Polyline> leaders;
    std::vector<Point2> thin;
    Box bounds;
    std::vector<Box> pieces; // of paper apart, where there are several
    bool inPieces = false;
};

void addCaption(PartDrawing &part, const Box &shape, const std::vector<std::string> &lines,
                std::size_t scaleLine);

NetOutline outlineOf(const std::string &id, std::vector<Polyline> paths, NetStroke stroke,
                     bool closed) {
    NetOutline o;
    o.id = id;
    o.paths = std::move(paths);
    o.stroke = stroke;
    o.closed = closed;
    return o;
}

// The marks placed on the part: the ticks join its marks, the labels, set
// clear of the part's lines and tabs, its texts, the leaders its marks, and
// all of them its shape.
void addMarks(PartDrawing &part, MarkDrawing m, const std::vector<Polyline> &lines, Box &shape) {
    LabelGround ground;
    ground.lines = lines;
    ground.ticks = m.ticks;
    PlacedLabels placed = placeLabels(m.labels, ground);
    for (Polyline &t : m.ticks) {
        shape.add(boundsOf(t));
        part.marks.push_back(std::move(t));
    }
    for (Polyline &l : placed.leaders) {
        shape.add(boundsOf(l));
        part.leaders.push_back(std::move(l));
    }
    for (NetText &t : placed.texts) {
        shape.add(Point2{t.at.x, t.at.y - t.size});
        shape.add(Point2{t.at.x + textWidth(t.text, t.size), t.at.y});
        part.texts.push_back(std::move(t));
    }
}

// A closed outline as the line it is drawn along, its first point again at
// its end.
Polyline closedLine(Polyline line) {
    if (!line.empty())
        line.push_back(line.front());
    return line;
}

// Texts set after the caption keep their place among the part's texts.
void addCaptionKeeping(PartDrawing &part, const Box &shape, const std::vector<std::string> &lines,
                       std::size_t scaleLine) {
    std::vector<NetText> kept = std::move(part.texts);
    addCaption(part, shape, lines, scaleLine);
    part.texts.insert(part.texts.end(), kept.begin(), kept.end());
}

void addCaption(PartDrawing &part, const Box &shape, const std::vector<std::string> &lines,
                std::size_t scaleLine) {
    Caption c = setCaption(lines, shape.left, shape.bottom + captionGap, scaleLine);
    part.bounds = shape;
    part.bounds.add(c.box);
    part.texts = std::move(c.lines);
}

// The pieces of the cone's side, each with a glue tab on its stretch of the
// first straight edge, the segment from its point 0 to its point 1.
void addPieces(PartDrawing &part, ConeDevelopment &c) {
    // The edge runs from the apex in the direction of sector angle 0; its
    // outer side, away from the sector, takes the tabs.
    const double edge = -pi / 2 - c.sector.angle / 2;
    const Point2 outward{std::sin(edge), std::cos(edge)};
    // Near the apex a tab keeps within the gap the sector leaves open.
    const double gap = 2 * pi - c.sector.angle;
    const double apexReach = 0.8 * gap < pi / 2 ? tabWidth / std::tan(0.8 * gap) : 0;
    const auto insetAt = [&](Point2 p) {
        return std::max(tabWidth, apexReach - std::hypot(p.x, p.y));
    };
    for (std::size_t i = 0; i < c.pieces.size(); ++i) {
        Polyline &piece = c.pieces[i];
        const Point2 a = piece[0], b = piece[1];
        for (Polyline &t : tabAlong(a, b, outward, insetAt(a), insetAt(b)))
            part.tabs.push_back(std::move(t));
        part.folds.push_back({a, b});
        NetOutline o;
        o.id = part.inPieces ? "cone-" + std::to_string(i + 1) : "cone";
        o.foldEdges = {0};
        o.paths.push_back(std::move(piece));
        part.outlines.push_back(std::move(o));
    }
}

std::string thicknessLine(double thickness, const Translator &tr) {
    return withArgs(
        tr.text(context, QT_TRANSLATE_NOOP("Net", "板厚 %1 mm: 板の厚さの中央の面で展開")),
        {plainText(thickness)});
}

// The caption's line under a part with thin places.
std::string thinLine(const Translator &tr) {
    return tr.text(context,
                   QT_TRANSLATE_NOOP("Net", "紙が 2 mm より細くなる部分があります（赤い丸）"));
}

std::vector<std::string> coneCaption(const Dimensions &d, const ConeDevelopment &c,
                                     const Translator &tr) {
    std::vector<std::string> lines{
        tr.text(context, QT_TRANSLATE_NOOP("Net", "円錐の側面")), parameterLine(d, tr),
        withArgs(tr.text(context, QT_TRANSLATE_NOOP("Net", "母線の長さ %1 mm  中心角 %2°")),
                 {fixedText(c.sector.radius, 1), fixedText(c.sector.angle * 180 / pi, 1)}),
        tr.text(context, QT_TRANSLATE_NOOP("Net", "実線で切り、破線で折る")), scaleText(1, tr)};
    if (c.band.present)
        lines.push_back(piecesLine(c.pieces.size(), tr));
    return lines;
}

PartDrawing coneSide(const Dimensions &d, const NetOptions &options, const Translator &tr) {
    PartDrawing part;
    const Dimensions g = meanSurface(d, options.thickness);
    ConeDevelopment c = developCone(g);
    MarkDrawing marks;
    if (options.paperModel) {
        marks = holeMarks(g, c, tr);
        part.thin = thinPlaces(g, c, options.seam);
    }
    if (options.seam != 0) {
        for (Polyline *hole : {&c.holeFront, &c.holeBack})
            for (Point2 &p : *hole)
                p = turnedBySeam(g, p, options.seam);
        for (Polyline &tick : marks.ticks)
            for (Point2 &p : tick)
                p = turnedBySeam(g, p, options.seam);
        // The labels' places turn; the texts stay upright.
        for (LabelRequest &label : marks.labels)
            for (LabelPlace &place : label.places) {
                place.centre = turnedBySeam(g, place.centre, options.seam);
                place.reach = turnedBySeam(g, place.reach, options.seam);
            }
    }
    part.inPieces = c.band.present;
    // The holes first, so that the pieces' cut lines lie over what they share.
    for (Polyline *hole : {&c.holeFront, &c.holeBack}) {
        NetOutline o;
        o.id = hole == &c.holeFront ? "hole-front" : "hole-back";
        o.stroke = part.inPieces ? NetStroke::Removed : NetStroke::Cut;
        o.filled = true;
        o.paths.push_back(std::move(*hole));
        part.outlines.push_back(std::move(o));
    }
    std::vector<std::string> caption = coneCaption(d, c, tr);
    if (options.thickness > 0)
        caption.push_back(thicknessLine(options.thickness, tr));
    if (!part.thin.empty())
        caption.push_back(thinLine(tr));
    addPieces(part, c);
    Box shape;
    std::vector<Polyline> lines;
    for (const NetOutline &o : part.outlines) {
        shape.add(boundsOf(o.paths.front()));
        lines.push_back(closedLine(o.paths.front()));
    }
    for (const Polyline &t : part.tabs) {
        shape.add(boundsOf(t));
        lines.push_back(t);
    }
    if (options.paperModel)
        addMarks(part, std::move(marks), lines, shape);
    addCaptionKeeping(part, shape, caption, 4);
    return part;
}

PartDrawing tube(const Dimensions &d, const NetOptions &options, const Translator &tr) {
    PartDrawing part;
    const Dimensions g = meanSurface(d, options.thickness);
    TubeDevelopment t = developTube(g);
    MarkDrawing marks;
    TabDrawing front, back;
    if (options.paperModel) {
        marks = tubeMarks(g, t, tr);
        front = meetingTabs(t, true);
        back = meetingTabs(t, false);
        part.thin = tubeThinPlaces(t, front, back);
    }
    const Point2 a = t.outline[1], b = t.outline[2];
    part.tabs = tabAlong(a, b, {1, 0}, tabWidth, tabWidth);
    part.folds.push_back({a, b});
    Box shape = boundsOf(t.outline);
    for (const Polyline &tab : part.tabs)
        shape.add(boundsOf(tab));

    NetOutline outline;
    outline.id = "cylinder";
    outline.foldEdges = {1};
    outline.paths.push_back(std::move(t.outline));
    part.outlines.push_back(std::move(outline));
    for (auto *cut : {&t.cutFront, &t.cutBack}) {
        NetOutline o;
        o.id = cut == &t.cutFront ? "cut-front" : "cut-back";
        o.closed = false;
        o.stroke = options.paperModel ? NetStroke::Matching : NetStroke::Meeting;
        o.paths = std::move(*cut);
        part.outlines.push_back(std::move(o));
    }
    if (options.paperModel) {
        for (Polyline &f : front.folds)
            part.folds.push_back(std::move(f));
        for (Polyline &f : back.folds)
            part.folds.push_back(std::move(f));
        part.outlines.push_back(
            outlineOf("tabs-front", std::move(front.cuts), NetStroke::Cut, false));
        part.outlines.push_back(
            outlineOf("tabs-back", std::move(back.cuts), NetStroke::Cut, false));
        std::vector<Polyline> drawn;
        for (const NetOutline &o : part.outlines)
            for (const Polyline &l : o.paths)
                drawn.push_back(o.closed ? closedLine(l) : l);
        for (const Polyline &tab : part.tabs)
            drawn.push_back(tab);
        addMarks(part, std::move(marks), drawn, shape);
    }

    std::vector<std::string> lines{
        tr.text(context, QT_TRANSLATE_NOOP("Net", "円柱")), parameterLine(d, tr),
        withArgs(tr.text(context, QT_TRANSLATE_NOOP("Net", "周の長さ %1 mm  長さ %2 mm")),
                 {fixedText(t.width, 1), fixedText(t.length, 1)}),
        options.paperModel
            ? tr.text(context, QT_TRANSLATE_NOOP("Net", "赤い点線は円錐の側面と交わる線（上が前）"))
            : tr.text(context, QT_TRANSLATE_NOOP("Net", "赤線は円錐の側面と交わる線（上が手前）")),
        scaleText(1, tr)};
    if (options.thickness > 0)
        lines.push_back(thicknessLine(options.thickness, tr));
    if (!part.thin.empty())
        lines.push_back(thinLine(tr));
    addCaptionKeeping(part, shape, lines, 4);
    return part;
}

// The instructions with the calibration square, drawn from the origin.
PartDrawing instructionsPart(const NetOptions &options, const Translator &tr) {
    PartDrawing part;
    InstructionsDrawing in = instructions(options, tr);
    part.outlines.push_back(outlineOf("calibration", {in.square}, NetStroke::Mark, true));
    part.outlines.push_back(outlineOf("scale-bar", std::move(in.bar), NetStroke::Mark, false));
    part.texts = std::move(in.texts);
    part.bounds = in.bounds;
    return part;
}

// Discs with tabs all round: the cone's base, or the tube's two ends.
PartDrawing discs(const std::vector<std::pair<std::string, std::string>> &names, double radius) {
    PartDrawing part;
    Box shape;
    double x = 0;
    for (const auto &[id, title] : names) {
        DiscDrawing disc = discWithTabs(radius);
        const double dx = x + radius + tabWidth;
        const double dy = radius + tabWidth;
        part.outlines.push_back(
            outlineOf(id, {shifted(std::move(disc.cut), dx, dy)}, NetStroke::Cut, true));
        part.folds.push_back(shifted(std::move(disc.fold), dx, dy));
        part.folds.back().push_back(part.folds.back().front());
        part.texts.push_back(centredText(title, {dx, dy}, lineSize));
        x += 2 * (radius + tabWidth) + partGap;
        const Box piece = boundsOf(part.outlines.back().paths.front());
        shape.add(piece);
        if (names.size() > 1)
            part.pieces.push_back(piece);
    }
    part.bounds = shape;
    return part;
}

// Moves everything of `part` by (dx, dy) into the net.
struct Gathered {
    NetOutline tabs, folds, marks, leaders;
};

void place(Net &net, PartDrawing &part, const std::string &name, double dx, double dy,
           Gathered &g) {
    NetOutline &tabs = g.tabs, &folds = g.folds;
    for (Polyline &m : part.marks)
        g.marks.paths.push_back(shifted(std::move(m), dx, dy));
    for (Polyline &l : part.leaders)
        g.leaders.paths.push_back(shifted(std::move(l), dx, dy));
    for (const Point2 &p : part.thin)
        net.thinPlaces.push_back({p.x + dx, p.y + dy});
    for (NetOutline &o : part.outlines) {
        for (Polyline &p : o.paths)
            p = shifted(std::move(p), dx, dy);
        net.outlines.push_back(std::move(o));
    }
    for (Polyline &t : part.tabs)
        tabs.paths.push_back(shifted(std::move(t), dx, dy));
    for (Polyline &f : part.folds)
        folds.paths.push_back(shifted(std::move(f), dx, dy));
    for (NetText &t : part.texts) {
        t.at.x += dx;
        t.at.y += dy;
        net.texts.push_back(std::move(t));
    }
    // The bounds take in the strokes' width as well.
    const auto placed = [&](const Box &box) {
        Box b;
        b.add(Point2{box.left + dx - strokeRoom, box.top + dy - strokeRoom});
        b.add(Point2{box.right + dx + strokeRoom, box.bottom + dy + strokeRoom});
        return b;
    };
    NetPart placedPart{name, placed(part.bounds), {}};
    for (const Box &piece : part.pieces)
        placedPart.pieces.push_back(placed(piece));
    net.parts.push_back(std::move(placedPart));
}

} // namespace

NetOptions paperModelOptions() {
    NetOptions o;
    o.paperModel = true;
    return o;
}

Dimensions meanSurface(const Dimensions &d, double thickness) {
    if (thickness <= 0)
        return d;
    // The cone's side moved out along its normal by half the thickness keeps
    // its half apex angle a: its apex rises by t/2 / sin a, and at the base
    // it is t/2 / cos a wider.
    const double half = thickness / 2;
    const double L = std::hypot(d.coneRadius, d.coneHeight);
    Dimensions m = d;
    m.coneHeight = d.coneHeight + half * L / d.coneRadius;
    m.coneRadius = d.coneRadius + half * L / d.coneHeight;
    m.cylRadius = d.cylRadius + half;
    return m;
}

Net buildNet(const Dimensions &d, const Translator &tr) {
    return buildNet(d, NetOptions{}, tr);
}

Net buildNet(const Dimensions &d, const NetOptions &options, const Translator &tr) {
    Net net;
    net.dimensions = d;
    net.options = options;
    std::vector<std::pair<PartDrawing, std::string>> parts;
    if (options.paperModel)
        parts.push_back({instructionsPart(options, tr),
                         tr.text(context, QT_TRANSLATE_NOOP("Net", "組み立て方"))});
    parts.push_back(
        {coneSide(d, options, tr), tr.text(context, QT_TRANSLATE_NOOP("Net", "円錐の側面"))});
    parts.push_back({tube(d, options, tr), tr.text(context, QT_TRANSLATE_NOOP("Net", "円柱"))});
    const Dimensions g = meanSurface(d, options.thickness);
    if (options.baseDisc)
        parts.push_back(
            {discs({{"base", tr.text(context, QT_TRANSLATE_NOOP("Net", "底面"))}}, g.coneRadius),
             tr.text(context, QT_TRANSLATE_NOOP("Net", "底面"))});
    if (options.endCaps)
        parts.push_back(
            {discs({{"cap-front", tr.text(context, QT_TRANSLATE_NOOP("Net", "前のふた"))},
                    {"cap-back", tr.text(context, QT_TRANSLATE_NOOP("Net", "後のふた"))}},
                   g.cylRadius),
             tr.text(context, QT_TRANSLATE_NOOP("Net", "円柱のふた"))});
    net.inPieces = parts[options.paperModel ? 1 : 0].first.inPieces;

    Gathered g2;
    g2.tabs = outlineOf("tabs", {}, NetStroke::Cut, false);
    g2.folds = outlineOf("folds", {}, NetStroke::Fold, false);
    g2.marks = outlineOf("marks", {}, NetStroke::Mark, false);
    g2.leaders = outlineOf("leaders", {}, NetStroke::Mark, false);

    // The parts side by side, their tops level.
    double left = sheetMargin;
    for (auto &[part, name] : parts) {
        place(net, part, name, left - part.bounds.left, sheetMargin - part.bounds.top, g2);
        left = net.parts.back().bounds.right + partGap;
    }
    net.outlines.push_back(std::move(g2.tabs));
    net.outlines.push_back(std::move(g2.folds));
    if (options.paperModel) {
        net.outlines.push_back(std::move(g2.marks));
        if (!g2.leaders.paths.empty())
            net.outlines.push_back(std::move(g2.leaders));
        net.calibration = boundsOf(findOutline(net, "calibration")->paths.front());
        if (!net.thinPlaces.empty()) {
            std::vector<Polyline> rings;
            for (const Point2 &p : net.thinPlaces) {
                Polyline ring;
                for (int i = 0; i < 24; ++i)
                    ring.push_back(
                        {p.x + 4 * std::cos(i * pi / 12), p.y + 4 * std::sin(i * pi / 12)});
                rings.push_back(std::move(ring));
            }
            net.outlines.push_back(outlineOf("thin", std::move(rings), NetStroke::Meeting, true));
        }
    }

    net.width = net.parts.back().bounds.right + sheetMargin;
    for (const NetPart &p : net.parts)
        net.height = std::max(net.height, p.bounds.bottom + sheetMargin);
    return net;
}

std::string thinWarning(const Net &net, const Translator &tr) {
    if (net.thinPlaces.empty())
        return {};
    return tr.text(context, QT_TRANSLATE_NOOP("Net", "紙が 2 mm より細くなる部分があります"));
}

const NetOutline *findOutline(const Net &net, const std::string &id) {
    for (const NetOutline &o : net.outlines)
        if (o.id == id)
            return &o;
    return nullptr;
}

std::string scaleText(double denominator, const Translator &tr) {
    const std::string ratio = plainText(denominator);
    return withArgs(tr.text(context, QT_TRANSLATE_NOOP("Net", "縮尺 1:%1")), {ratio});
}

double textWidth(const std::string &utf8, double size) {
    double ems = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if ((c & 0xC0) == 0x80)
            continue; // a continuation byte
        // Three- and four-byte sequences are the wide characters here.
        ems += c >= 0xE0 ? 1.0 : 0.6;
    }
    return ems * size;
}
