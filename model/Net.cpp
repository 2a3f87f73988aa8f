// The net of the pierced cone laid out on one sheet.
#include "model/Net.h"

#include "model/ConeDevelopment.h"
#include "model/NumberText.h"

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
    Box bounds;
    bool inPieces = false;
};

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

PartDrawing coneSide(const Dimensions &d, const Translator &tr) {
    PartDrawing part;
    ConeDevelopment c = developCone(d);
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
    const std::vector<std::string> caption = coneCaption(d, c, tr);
    addPieces(part, c);
    Box shape;
    for (const NetOutline &o : part.outlines)
        shape.add(boundsOf(o.paths.front()));
    for (const Polyline &t : part.tabs)
        shape.add(boundsOf(t));
    addCaption(part, shape, caption, 4);
    return part;
}

PartDrawing tube(const Dimensions &d, const Translator &tr) {
    PartDrawing part;
    TubeDevelopment t = developTube(d);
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
        o.stroke = NetStroke::Meeting;
        o.paths = std::move(*cut);
        part.outlines.push_back(std::move(o));
    }

    const std::vector<std::string> lines{
        tr.text(context, QT_TRANSLATE_NOOP("Net", "円柱")), parameterLine(d, tr),
        withArgs(tr.text(context, QT_TRANSLATE_NOOP("Net", "周の長さ %1 mm  長さ %2 mm")),
                 {fixedText(t.width, 1), fixedText(t.length, 1)}),
        tr.text(context, QT_TRANSLATE_NOOP("Net", "赤線は円錐の側面と交わる線（上が手前）")),
        scaleText(1, tr)};
    addCaption(part, shape, lines, 4);
    return part;
}

// Moves everything of `part` by (dx, dy) into the net.
void place(Net &net, PartDrawing &part, const std::string &name, double dx, double dy,
           NetOutline &tabs, NetOutline &folds) {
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
    Box b;
    b.add(Point2{part.bounds.left + dx - strokeRoom, part.bounds.top + dy - strokeRoom});
    b.add(Point2{part.bounds.right + dx + strokeRoom, part.bounds.bottom + dy + strokeRoom});
    net.parts.push_back({name, b});
}

} // namespace

Net buildNet(const Dimensions &d, const Translator &tr) {
    Net net;
    net.dimensions = d;
    PartDrawing cone = coneSide(d, tr);
    PartDrawing cylinder = tube(d, tr);
    net.inPieces = cone.inPieces;

    NetOutline tabs;
    tabs.id = "tabs";
    tabs.closed = false;
    NetOutline folds;
    folds.id = "folds";
    folds.closed = false;
    folds.stroke = NetStroke::Fold;

    // The two parts side by side, their tops level.
    const double coneLeft = sheetMargin - cone.bounds.left;
    const double coneTop = sheetMargin - cone.bounds.top;
    place(net, cone, tr.text(context, QT_TRANSLATE_NOOP("Net", "円錐の側面")), coneLeft, coneTop,
          tabs, folds);
    const double tubeLeft = net.parts[0].bounds.right + partGap - cylinder.bounds.left;
    const double tubeTop = sheetMargin - cylinder.bounds.top;
    place(net, cylinder, tr.text(context, QT_TRANSLATE_NOOP("Net", "円柱")), tubeLeft, tubeTop,
          tabs, folds);
    net.outlines.push_back(std::move(tabs));
    net.outlines.push_back(std::move(folds));

    net.width = net.parts[1].bounds.right + sheetMargin;
    net.height = std::max(net.parts[0].bounds.bottom, net.parts[1].bounds.bottom) + sheetMargin;
    return net;
}

const NetOutline *findOutline(const Net &net, const std::string &id) {
    for (const NetOutline &o : net.outlines)
        if (o.id == id)
            return &o;
    return nullptr;
}

std::string scaleText(double denominator, const Translator &tr) {
    const std::string ratio = denominator == 1 ? "1" : fixedText(denominator, 2);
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
