#pragma once

// Whether a mesh bounds a solid as a slicer needs it: a closed, oriented
// 2-manifold in one piece, with no degenerate triangle, both as computed and
// as a file holds it in single precision.
#include "model/solid/SolidExport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace mesh_check {

inline Point3 minus(const Point3 &a, const Point3 &b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Point3 cross(const Point3 &a, const Point3 &b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double dot(const Point3 &a, const Point3 &b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The volume the mesh encloses (mm^3), positive when its triangles face
// outward.
inline double signedVolume(const ClosedMesh &m) {
    double six = 0;
    for (const auto &t : m.triangles)
        six += dot(m.vertices[t[0]], cross(m.vertices[t[1]], m.vertices[t[2]]));
    return six / 6;
}

inline double triangleArea(const Point3 &a, const Point3 &b, const Point3 &c) {
    const Point3 n = cross(minus(b, a), minus(c, a));
    return std::sqrt(dot(n, n)) / 2;
}

// The first fault found, or an empty text: an edge not run through exactly
// once each way (so shared by other than two triangles of opposite sense), a
// vertex whose triangles do not close round it in one fan (two sheets
// touching there), a triangle of no area (less than 1e-6 mm^2, or none once
// its corners are rounded to single precision), two vertices that single
// precision makes one, or a mesh in more than one piece.
inline std::string manifoldFault(const ClosedMesh &m) {
    const auto at = [&](int v) {
        const Point3 &p = m.vertices[static_cast<std::size_t>(v)];
        return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) +
               ")";
    };
    const std::size_t n = m.vertices.size();
    for (const auto &t : m.triangles) {
        const Point3 &a = m.vertices[t[0]], &b = m.vertices[t[1]], &c = m.vertices[t[2]];
        if (triangleArea(a, b, c) <= 1e-6)
            return "degenerate triangle at " + at(t[0]);
        const auto single = [](const Point3 &p) {
            return Point3{static_cast<float>(p.x), static_cast<float>(p.y),
                          static_cast<float>(p.z)};
        };
        if (triangleArea(single(a), single(b), single(c)) == 0)
            return "triangle of no area in single precision at " + at(t[0]);
    }
    // Each vertex v with the triangles round it: for the triangle (v, a, b)
    // the edge v a that leaves it and the far edge a b.
    std::vector<std::size_t> first(n + 1, 0);
    for (const auto &t : m.triangles)
        for (const int v : t)
            ++first[static_cast<std::size_t>(v) + 1];
    for (std::size_t v = 0; v < n; ++v)
        first[v + 1] += first[v];
    std::vector<std::pair<int, int>> round(first[n]);
    std::vector<std::size_t> filled(first.begin(), first.end() - 1);
    for (const auto &t : m.triangles)
        for (int i = 0; i < 3; ++i)
            round[filled[static_cast<std::size_t>(t[i])]++] = {t[(i + 1) % 3], t[(i + 2) % 3]};
    const auto leaving = [&](int v, int a) {
        int count = 0;
        for (std::size_t k = first[static_cast<std::size_t>(v)];
             k < first[static_cast<std::size_t>(v) + 1]; ++k)
            count += round[k].first == a ? 1 : 0;
        return count;
    };
    for (std::size_t v = 0; v < n; ++v) {
        const int vi = static_cast<int>(v);
        const std::size_t begin = first[v], end = first[v + 1];
        if (begin == end)
            return "vertex in no triangle " + at(vi);
        for (std::size_t k = begin; k < end; ++k) {
            const int a = round[k].first;
            if (leaving(vi, a) != 1)
                return "edge run through twice the same way " + at(vi) + "-" + at(a);
            if (leaving(a, vi) != 1)
                return "edge not run through once back " + at(vi) + "-" + at(a);
        }
        // The far edges join into one closed loop round v.
        std::size_t loop = 0;
        int w = round[begin].first;
        do {
            std::size_t k = begin;
            while (k < end && round[k].first != w)
                ++k;
            if (k == end)
                return "fan left open at " + at(vi);
            w = round[k].second;
            ++loop;
        } while (w != round[begin].first && loop <= end - begin);
        if (loop != end - begin)
            return "two fans meet at " + at(vi);
    }

    std::vector<std::array<float, 3>> positions;
    positions.reserve(m.vertices.size());
    for (const Point3 &p : m.vertices)
        positions.push_back(
            {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)});
    std::sort(positions.begin(), positions.end());
    if (std::adjacent_find(positions.begin(), positions.end()) != positions.end())
        return "two vertices at one place in single precision";

    // One piece: every triangle reached from the first across its edges.
    std::vector<int> parent(m.vertices.size());
    std::iota(parent.begin(), parent.end(), 0);
    const auto root = [&](int v) {
        while (parent[static_cast<std::size_t>(v)] != v)
            v = parent[static_cast<std::size_t>(v)] =
                parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(v)])];
        return v;
    };
    for (const auto &t : m.triangles)
        for (int i = 1; i < 3; ++i)
            parent[static_cast<std::size_t>(root(t[i]))] = root(t[0]);
    for (std::size_t v = 0; v < m.vertices.size(); ++v)
        if (root(static_cast<int>(v)) != root(0))
            return "more than one piece";
    return {};
}

} // namespace mesh_check
