// The DXF drawing of the net.
#include "model/net/NetDxf.h"

#include "model/net/NetSvg.h"

#include <algorithm>
#include <cstdio>

namespace {

// A group: its code on one line, its value on the next.
void group(std::string &out, const char *code, const std::string &value) {
    // A reader takes the file strictly as pairs of lines, so a value must hold no line break, or
    // every pair after it would shift by one.
    out += code;
    out += '\n';
    out += value;
    out += '\n';
}

// A length to the micrometre, as the SVG writes it.
void coordinate(std::string &out, const char *code, double v) {
    group(out, code, svgNumber(v));
}

// A vertex or a point: x, y flipped upward within `height`, z 0.
void point(std::string &out, const char *x, const char *y, const char *z, Point2 p, double height) {
    coordinate(out, x, p.x);
    // Net y runs downward and DXF y upward: on a sheet 297 high, y 10 becomes 287.
    coordinate(out, y, height - p.y);
    group(out, z, "0");
}

// UTF-8 to ASCII with \U+XXXX for every other character, as R12 reads it.
std::string dxfText(const std::string &utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
        // The shift keeps just the payload bits of the lead byte. 紙 is E7 B4 99: two more bytes,
        // mask 0x0F, so 7; six bits from each of the others make 0x7D19, written \U+7D19.
        unsigned code = c & (0x3F >> extra);
        // The size check stops at the end of the text when a sequence is cut short; the step below
        // then passes the end and the loop finishes.
        for (int k = 1; k <= extra && i + k < utf8.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += static_cast<std::size_t>(extra) + 1;
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "\\U+%04X", code);
        out += buffer;
    }
    return out;
}

// Line types come before the layers that name them. Each table's group 70 states its number of
// entries, so it changes together with the calls below it.
void layerTable(std::string &out) {
    group(out, "0", "TABLE");
    group(out, "2", "LTYPE");
    group(out, "70", "2");
    const auto ltype = [&](const char *name, const char *text, int count, double length,
                           std::initializer_list<double> dashes) {
        group(out, "0", "LTYPE");
        group(out, "2", name);
        group(out, "70", "0");
        group(out, "3", text);
        group(out, "72", "65");
        group(out, "73", std::to_string(count));
        coordinate(out, "40", length);
        for (double d : dashes)
            coordinate(out, "49", d);
    };
    ltype("CONTINUOUS", "Solid line", 0, 0, {});
    // The pattern's length is the sum of its parts without sign, 2 drawn and 1.5 of gap making
    // 3.5, and the count is the number of dashes passed.
    ltype("DASHED", "__ __ __", 2, 3.5, {2, -1.5});
    group(out, "0", "ENDTAB");

    group(out, "0", "TABLE");
    group(out, "2", "LAYER");
    group(out, "70", "4");
    const auto layer = [&](const char *name, int colour, const char *type) {
        group(out, "0", "LAYER");
        group(out, "2", name);
        group(out, "70", "0");
        group(out, "62", std::to_string(colour));
        group(out, "6", type);
    };
    layer("CUT", 1, "CONTINUOUS");  // red
    layer("FOLD", 5, "DASHED");     // blue
    layer("MARK", 3, "CONTINUOUS"); // green
    layer("TEXT", 7, "CONTINUOUS"); // black or white
    group(out, "0", "ENDTAB");
}

// Needs at least two points, as strokedRuns delivers. The entities carry only a layer, so colour
// and line type come from the layer table.
void polyline(std::string &out, const Polyline &line, const char *layer, double height) {
    if (line.size() == 2) {
        group(out, "0", "LINE");
        group(out, "8", layer);
        coordinate(out, "10", line[0].x);
        coordinate(out, "20", height - line[0].y);
        coordinate(out, "30", 0);
        coordinate(out, "11", line[1].x);
        coordinate(out, "21", height - line[1].y);
        coordinate(out, "31", 0);
        return;
    }
    group(out, "0", "POLYLINE");
    group(out, "8", layer);
    // Announces that VERTEX entities follow, up to the SEQEND that must end them.
    group(out, "66", "1");
    coordinate(out, "10", 0);
    coordinate(out, "20", 0);
    coordinate(out, "30", 0);
    // Flag 0 leaves the polyline open; a closed shape closes by repeating its first point.
    group(out, "70", "0");
    // The same two groups begin each vertex, so they are joined once, in the format group()
    // writes.
    const std::string vertexHead = std::string("0\nVERTEX\n8\n") + layer + "\n";
    for (const Point2 &p : line) {
        out += vertexHead;
        point(out, "10", "20", "30", p, height);
    }
    group(out, "0", "SEQEND");
    group(out, "8", layer);
}

} // namespace

std::vector<Polyline> strokedRuns(const NetOutline &o) {
    std::vector<Polyline> runs;
    for (const Polyline &line : o.paths) {
        if (line.size() < 2)
            continue;
        if (!o.closed) {
            runs.push_back(line);
            continue;
        }
        const std::size_t n = line.size();
        const auto fold = [&](std::size_t i) {
            // Fold edges count for the first path alone, told by its address, so `line` has to
            // stay a reference: a copy would never match.
            return &line == &o.paths.front() &&
                   std::find(o.foldEdges.begin(), o.foldEdges.end(), i) != o.foldEdges.end();
        };
        // Start after a fold edge, so that no run is broken at point 0.
        std::size_t start = 0;
        for (std::size_t i = 0; i < n; ++i)
            if (fold(i)) {
                // In a square with fold edge 1 the walk starts at point 2 and gives the single run
                // 2, 3, 0, 1. The remainder wraps to 0 when the last edge is the fold.
                start = (i + 1) % n;
                break;
            }
        Polyline run;
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t i = (start + k) % n;
            if (fold(i)) {
                // Neighbouring folds leave the run empty between them, and nothing is added.
                if (run.size() > 1)
                    runs.push_back(std::move(run));
                // A moved-from vector has no specified content, so it is emptied before reuse.
                run.clear();
                continue;
            }
            if (run.empty())
                run.push_back(line[i]);
            run.push_back(line[(i + 1) % n]);
        }
        // Reached with points only when no edge is a fold, since otherwise the walk ends on the
        // fold before its start. The run is then the whole outline, first point repeated.
        if (run.size() > 1)
            runs.push_back(std::move(run));
    }
    return runs;
}

const char *dxfLayer(const NetOutline &o) {
    switch (o.stroke) {
    case NetStroke::Cut:
        return "CUT";
    case NetStroke::Fold:
        return "FOLD";
    case NetStroke::Removed:
    case NetStroke::Meeting:
    case NetStroke::Matching:
    case NetStroke::Mark:
        return "MARK";
    }
    // The switch has no default, so a compiler can warn of a stroke left out; this return serves
    // values outside the enumeration.
    return "MARK";
}

std::string netDxf(const Net &net) {
    std::string out;
    out.reserve(1 << 20);
    group(out, "999", "Tobrane net: lengths in millimetres; set the importing program to mm");
    group(out, "0", "SECTION");
    group(out, "2", "HEADER");
    group(out, "9", "$ACADVER");
    group(out, "1", "AC1009");
    group(out, "9", "$EXTMIN");
    coordinate(out, "10", 0);
    coordinate(out, "20", 0);
    coordinate(out, "30", 0);
    group(out, "9", "$EXTMAX");
    // The flip within the sheet's height keeps the sheet between 0 and these two lengths.
    coordinate(out, "10", net.width);
    coordinate(out, "20", net.height);
    coordinate(out, "30", 0);
    group(out, "0", "ENDSEC");
    group(out, "0", "SECTION");
    group(out, "2", "TABLES");
    layerTable(out);
    group(out, "0", "ENDSEC");
    group(out, "0", "SECTION");
    group(out, "2", "ENTITIES");
    // Only the strokes are written; an outline's `filled` has no effect here.
    for (const NetOutline &o : net.outlines)
        for (const Polyline &run : strokedRuns(o))
            polyline(out, run, dxfLayer(o), net.height);
    for (const NetText &t : net.texts) {
        group(out, "0", "TEXT");
        group(out, "8", "TEXT");
        coordinate(out, "10", t.at.x);
        // A TEXT entity's default insertion point is the left end of its baseline, just as `at`
        // is, so only y needs turning.
        coordinate(out, "20", net.height - t.at.y);
        coordinate(out, "30", 0);
        coordinate(out, "40", t.size);
        group(out, "1", dxfText(t.text));
    }
    group(out, "0", "ENDSEC");
    group(out, "0", "EOF");
    return out;
}
