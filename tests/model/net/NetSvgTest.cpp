// The SVG of the net, read back: units, ids, straight segments, values.
#include "model/net/NetSvg.h"
#include "model/net/Net.h"
#include "tests/support/PaperMeasures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const double pi = std::numbers::pi;

// The attributes of every start tag named `tag`, in document order. The
// writer puts no ">" into attribute values.
std::vector<std::map<std::string, std::string>> elements(const std::string &svg,
                                                         const std::string &tag) {
    std::vector<std::map<std::string, std::string>> found;
    // The trailing space ends the tag name, so a longer name that starts the same way does not
    // match. A tag without attributes is not found.
    const std::string open = "<" + tag + " ";
    for (std::size_t at = svg.find(open); at != std::string::npos; at = svg.find(open, at + 1)) {
        const std::size_t end = svg.find('>', at);
        std::map<std::string, std::string> attributes;
        // Each turn reads one name="value" pair and moves p past its closing quote. Once the next
        // =" lies beyond this tag's ">", it belongs to a later element and the loop stops.
        for (std::size_t p = at + open.size();;) {
            const std::size_t equals = svg.find("=\"", p);
            if (equals == std::string::npos || equals > end)
                break;
            // The name runs back from the equals sign to the nearest space, so attributes must be
            // separated by spaces.
            const std::size_t name = svg.find_last_of(' ', equals) + 1;
            const std::size_t close = svg.find('"', equals + 2);
            attributes[svg.substr(name, equals - name)] =
                svg.substr(equals + 2, close - equals - 2);
            p = close + 1;
        }
        found.push_back(attributes);
    }
    return found;
}

// The contents of every text element.
std::vector<std::string> texts(const std::string &svg) {
    std::vector<std::string> found;
    for (std::size_t at = svg.find("<text "); at != std::string::npos;
         at = svg.find("<text ", at + 1)) {
        // The contents come back as written: entities are not decoded and nested markup would stay
        // in.
        const std::size_t begin = svg.find('>', at) + 1;
        found.push_back(svg.substr(begin, svg.find("</text>", begin) - begin));
    }
    return found;
}

// The subpaths of path data made of M, L and Z only; fails on anything else.
std::vector<Polyline> subpaths(const std::string &d) {
    std::vector<Polyline> paths;
    std::istringstream in(d);
    char command = 0;
    while (in >> std::ws && in.peek() != EOF) {
        // A pair without a letter reuses the last command, so "L 1 2 3 4" gives two points.
        // Coordinates are separated by white space; a comma makes the read fail.
        if (std::isalpha(in.peek())) {
            in >> command;
            // Z adds no point, so the closing edge is implied and the length check further down
            // has to count it.
            if (command == 'Z')
                continue;
            EXPECT_TRUE(command == 'M' || command == 'L') << command;
        }
        Point2 p;
        in >> p.x >> p.y;
        EXPECT_FALSE(in.fail()) << d.substr(0, 80);
        if (in.fail())
            break;
        if (command == 'M')
            paths.emplace_back();
        // An L extends the subpath that the latest M opened, so the data must begin with M.
        paths.back().push_back(p);
    }
    return paths;
}

// Reading stops at the first token that is not a number: "0 5,3" yields 0 and 5.
std::vector<double> numbers(const std::string &list) {
    std::vector<double> values;
    std::istringstream in(list);
    for (double v; in >> v;)
        values.push_back(v);
    return values;
}

} // namespace

TEST(NetSvg, NumbersToTheMicrometre) {
    EXPECT_EQ(svgNumber(0), "0");
    EXPECT_EQ(svgNumber(1.5), "1.5");
    EXPECT_EQ(svgNumber(12.3456), "12.346");
    EXPECT_EQ(svgNumber(-2.05), "-2.05");
    // Rounding to three decimals leaves zero, which must lose its minus sign.
    EXPECT_EQ(svgNumber(-0.0004), "0");
    EXPECT_EQ(svgNumber(0.007), "0.007");
    // Six significant digits, the stream default, would turn this into an exponent.
    EXPECT_EQ(svgNumber(1234567), "1234567");
}

TEST(NetSvg, ElementsUnitsAndValues) {
    struct Case {
        Dimensions d;
        std::set<std::string> ids;
        const char *caption; // a caption line that must be there
    };
    // Beside the cylinder the cone keeps at least 72.5 - 1.118 r mm: 11.0 for r = 55, but -5.8 for
    // r = 70, which splits the side in two.
    const Case cases[] = {
        {{130, 260, 115, 55},
         {"cone", "hole-front", "hole-back", "cylinder", "cut-front", "cut-back", "tabs", "folds"},
         "R=130 mm  H=260 mm  h=115 mm  r=55 mm"},
        {{130, 260, 115, 70},
         {"cone-1", "cone-2", "hole-front", "hole-back", "cylinder", "cut-front", "cut-back",
          "tabs", "folds"},
         "円柱が円錐の側面からはみ出すので、円錐の側面は2つに分かれる"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.d.cylRadius);
        const Net net = buildNet(c.d);
        const std::string svg = netSvg(net);

        const auto root = elements(svg, "svg");
        ASSERT_EQ(root.size(), 1u);
        // With the viewBox equal to the size in mm, one user unit is one millimetre, so path
        // coordinates below can be read as lengths on paper.
        const std::string w = svgNumber(net.width), h = svgNumber(net.height);
        EXPECT_EQ(root[0].at("width"), w + "mm");
        EXPECT_EQ(root[0].at("height"), h + "mm");
        EXPECT_EQ(root[0].at("viewBox"), "0 0 " + w + " " + h);

        std::map<std::string, std::map<std::string, std::string>> byId;
        // emplace reports false for a repeated id, which the map would otherwise hide.
        for (const auto &path : elements(svg, "path"))
            EXPECT_TRUE(byId.emplace(path.at("id"), path).second) << path.at("id");
        std::set<std::string> ids;
        for (const auto &[id, attributes] : byId)
            ids.insert(id);
        EXPECT_EQ(ids, c.ids);
        // A line drawn as a polyline would escape the id check above.
        EXPECT_TRUE(elements(svg, "polyline").empty());

        // The sector as written, and the tube's rectangle 2 pi r around.
        const double R = c.d.coneRadius, L = std::hypot(R, c.d.coneHeight);
        // Holes in a whole cone lie inside its outline and are not added; for a cone in pieces
        // they are needed to complete the sector.
        double paper = 0;
        for (const std::string id : {"cone", "cone-1", "cone-2", "hole-front", "hole-back"})
            if (byId.count(id) && (id.rfind("hole", 0) != 0 || ids.count("cone-1")))
                paper += enclosedArea(subpaths(byId[id].at("d")).at(0));
        // For R = 130 and H = 260 the sector is about 118,720 mm², so the tolerance is about 6
        // mm².
        EXPECT_NEAR(paper, pi * R * L, 5e-5 * pi * R * L);
        const auto tube = subpaths(byId["cylinder"].at("d"));
        ASSERT_EQ(tube.size(), 1u);
        // Two coordinates, each rounded by up to 0.0005, can shift the width by 0.001.
        EXPECT_NEAR(boundsOf(tube[0]).width(), 2 * pi * c.d.cylRadius, 1e-3);

        // The first piece's cut stroke leaves out its fold edge, which the
        // dashed fold lines draw: the pattern adds up to the outline, and its
        // gap is the stretch of the straight edge.
        const std::string first = ids.count("cone") ? "cone" : "cone-1";
        // The fold edge must be the outline's first segment, from piece[0] to piece[1].
        const Polyline piece = subpaths(byId[first].at("d")).at(0);
        const auto dashes = numbers(byId[first].at("stroke-dasharray"));
        ASSERT_GE(dashes.size(), 2u);
        double total = 0;
        for (double v : dashes)
            total += v;
        EXPECT_NEAR(total, lengthOf(piece, true), 0.01);
        const double edge = std::hypot(piece[1].x - piece[0].x, piece[1].y - piece[0].y);
        // Entries alternate dash and gap from the path's start, so a zero dash followed by the
        // edge's length leaves just that edge blank.
        EXPECT_EQ(dashes[0], 0);
        EXPECT_NEAR(dashes[1], edge, 0.01);
        EXPECT_NE(byId["folds"].at("stroke-dasharray"), "");

        const std::vector<std::string> lines = texts(svg);
        for (const std::string line : {"円錐の側面", "円柱", "縮尺 1:1"})
            EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
        // The caption must be the whole content of one text element; a substring does not count.
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.caption), lines.end()) << c.caption;
    }
}
