// The SVG document of the net.
#include "model/net/NetSvg.h"

#include "model/net/NetDxf.h"

#include <cmath>

namespace {

// The stroke of each kind of outline.
const char *strokeAttributes(const NetOutline &o) {
    // Widths and dashes are in mm, as svgHead makes one user unit 1 mm. Only a Cut outline heeds
    // `filled`.
    switch (o.stroke) {
    case NetStroke::Cut:
        return o.filled ? R"( fill="#e8e8e8" stroke="#000" stroke-width="0.3")"
                        : R"( fill="none" stroke="#000" stroke-width="0.3")";
    case NetStroke::Removed:
        return R"( fill="#e8e8e8" stroke="#808080" stroke-width="0.15")";
    case NetStroke::Meeting:
        return R"( fill="none" stroke="#d00000" stroke-width="0.3")";
    case NetStroke::Fold:
        return R"( fill="none" stroke="#000" stroke-width="0.3" stroke-dasharray="2 1.5")";
    case NetStroke::Matching:
        // The round caps that netSvg sets on the group add half the stroke width at both ends of a
        // dash: 0.3 becomes 0.6 long with gaps of 0.7, which reads as dots.
        return R"( fill="none" stroke="#d00000" stroke-width="0.3" stroke-dasharray="0.3 1")";
    case NetStroke::Mark:
        return R"( fill="none" stroke="#000" stroke-width="0.2")";
    }
    return "";
}

void appendPoint(std::string &out, char command, Point2 p) {
    out += command;
    out += svgNumber(p.x);
    out += ' ';
    out += svgNumber(p.y);
}

// Each path becomes a subpath of its own. Z draws the edge back to the start, so a closed line
// need not repeat its first point.
std::string pathData(const NetOutline &o) {
    std::string d;
    for (const Polyline &line : o.paths) {
        for (std::size_t i = 0; i < line.size(); ++i)
            appendPoint(d, i == 0 ? 'M' : 'L', line[i]);
        if (o.closed)
            d += 'Z';
    }
    return d;
}

// A dash pattern that strokes every edge of the closed outline except its
// fold edges, which the dashed fold lines draw: alternating lengths of
// stroked and left out edges, starting at point 0.
std::string foldGaps(const NetOutline &o) {
    // Only the first path is measured, so the outline must have one.
    const Polyline &line = o.paths.front();
    std::string pattern;
    double run = 0;
    bool stroked = true;
    const auto flush = [&] {
        if (!pattern.empty())
            pattern += ' ';
        pattern += svgNumber(run);
        run = 0;
        stroked = !stroked;
    };
    for (std::size_t i = 0; i < line.size(); ++i) {
        const Point2 a = line[i], b = line[(i + 1) % line.size()];
        bool fold = false;
        for (std::size_t e : o.foldEdges)
            fold = fold || e == i;
        // The edge is of the other kind than the current run, so the run ends here. If edge 0 is a
        // fold, this writes a stroked length of 0 first, which keeps the order of dash and gap.
        if (fold == stroked)
            flush();
        run += std::hypot(b.x - a.x, b.y - a.y);
    }
    flush();
    // SVG repeats an odd list of dashes to make it even, which would swap dashes and gaps, so a
    // gap of 0 evens it. A square of side 10 with fold edge 1 gives "10 10 20 0".
    if (!stroked)
        pattern += " 0";
    return pattern;
}

// Meant for text between tags, where quotes may stand as they are. Working by bytes is fine for
// UTF-8, whose multi-byte characters contain none of these three.
std::string escaped(const std::string &text) {
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

} // namespace

std::string svgNumber(double v) {
    // Integer micrometres; far cheaper than an exact decimal conversion, and
    // a coordinate needs no more.
    if (!std::isfinite(v))
        return "0";
    const long long units = std::llround(v * 1000);
    const bool negative = units < 0;
    // Negating as unsigned stays defined even for the least long long.
    const unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(units) : units;
    std::string text = std::to_string(magnitude / 1000);
    unsigned long long fraction = magnitude % 1000;
    if (fraction != 0) {
        // Trailing zeros go, and leading ones are put back: 12.05 is 12050 units, its fraction 50
        // shrinks to 5 with two digits left, so one zero is padded before it.
        int digits = 3;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        std::string f = std::to_string(fraction);
        text += '.' + std::string(static_cast<std::size_t>(digits) - f.size(), '0') + f;
    }
    // The sign is added last because the whole part of -0.5 is 0 and would lose it; -0.0004 rounds
    // to plain "0".
    return negative && magnitude != 0 ? "-" + text : text;
}

namespace {

// Leaves the svg element open; the callers close it.
std::string svgHead(const Net &net) {
    const std::string w = svgNumber(net.width), h = svgNumber(net.height);
    std::string svg;
    svg.reserve(1 << 20);
    svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + w +
           "mm\" height=\"" + h + "mm\" viewBox=\"0 0 " + w + " " + h + "\">\n";
    return svg;
}

} // namespace

// Outlines only, without the net's texts; colour alone tells cuts, folds and all other lines
// apart.
std::string netCutterSvg(const Net &net) {
    std::string svg = svgHead(net);
    svg += "<g fill=\"none\" stroke-width=\"0.1\">\n";
    for (const NetOutline &o : net.outlines) {
        if (o.stroke == NetStroke::Removed)
            continue;
        const char *colour = o.stroke == NetStroke::Cut    ? "#FF0000"
                             : o.stroke == NetStroke::Fold ? "#0000FF"
                                                           : "#000000";
        std::string d;
        // No Z is written, so a run closes only where its last point meets its first.
        for (const Polyline &run : strokedRuns(o))
            for (std::size_t i = 0; i < run.size(); ++i)
                appendPoint(d, i == 0 ? 'M' : 'L', run[i]);
        svg += "<path id=\"" + o.id + "\" stroke=\"" + colour + "\" d=\"" + d + "\"/>\n";
    }
    svg += "</g>\n</svg>\n";
    return svg;
}

std::string netSvg(const Net &net) {
    std::string svg = svgHead(net);
    svg += "<g stroke-linejoin=\"round\" stroke-linecap=\"round\">\n";
    // SVG paints in document order, so a filled outline covers those listed before it.
    for (const NetOutline &o : net.outlines) {
        svg += "<path id=\"" + o.id + "\"";
        svg += strokeAttributes(o);
        if (!o.foldEdges.empty() && o.closed)
            svg += " stroke-dasharray=\"" + foldGaps(o) + "\"";
        svg += " d=\"" + pathData(o) + "\"/>\n";
    }
    svg += "</g>\n";
    svg += "<g font-family=\"Noto Sans CJK JP, IPAGothic, sans-serif\" fill=\"#000\">\n";
    for (const NetText &t : net.texts) {
        // x and y give the left end of the text's baseline, not its top corner.
        svg += "<text x=\"" + svgNumber(t.at.x) + "\" y=\"" + svgNumber(t.at.y) +
               "\" font-size=\"" + svgNumber(t.size) + "\"";
        if (t.bold)
            svg += " font-weight=\"bold\"";
        svg += ">" + escaped(t.text) + "</text>\n";
    }
    svg += "</g>\n</svg>\n";
    return svg;
}
