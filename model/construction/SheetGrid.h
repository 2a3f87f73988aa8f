#pragma once

#include "model/geometry/Polyline.h"

#include <algorithm>
#include <cstddef>
#include <vector>

// Things on the sheet by the cells of a grid their boxes cover, to find
// what lies near a place without looking at everything.
class SheetGrid {
public:
    SheetGrid(double width, double height)
        : m_columns(cellIndex(width) + 1), m_rows(cellIndex(height) + 1),
          m_cells(static_cast<std::size_t>(m_columns * m_rows)) {}

    void insert(std::size_t item, const Box &box) {
        forCells(box, [&](std::vector<std::size_t> &cell) { cell.push_back(item); });
        m_seen.resize(std::max(m_seen.size(), item + 1), 0);
    }

    void clear() {
        for (std::vector<std::size_t> &cell : m_cells)
            cell.clear();
    }

    // Calls f once with each item whose box may meet `box`, until f
    // returns true; whether it did.
    template <class F> bool any(const Box &box, F f) const {
        ++m_stamp;
        bool found = false;
        forCells(box, [&](const std::vector<std::size_t> &cell) {
            for (std::size_t item : cell) {
                if (found || m_seen[item] == m_stamp)
                    continue;
                m_seen[item] = m_stamp;
                found = f(item);
            }
        });
        return found;
    }

private:
    static constexpr double cellSize = 20;

    // The cell of a coordinate, mm from the sheet's edge; the grid's edge
    // cells hold what lies beyond it.
    static int cellIndex(double x) {
        return x > 0 ? static_cast<int>(std::min(x, 1e6) / cellSize) : 0;
    }

    template <class Cells, class F>
    static void visit(Cells &cells, int columns, int rows, const Box &box, F f) {
        const int left = std::min(columns - 1, cellIndex(box.left));
        const int right = std::min(columns - 1, cellIndex(box.right));
        const int top = std::min(rows - 1, cellIndex(box.top));
        const int bottom = std::min(rows - 1, cellIndex(box.bottom));
        for (int row = top; row <= bottom; ++row)
            for (int column = left; column <= right; ++column)
                f(cells[static_cast<std::size_t>(row * columns + column)]);
    }
    template <class F> void forCells(const Box &box, F f) {
        visit(m_cells, m_columns, m_rows, box, f);
    }
    template <class F> void forCells(const Box &box, F f) const {
        visit(m_cells, m_columns, m_rows, box, f);
    }

    int m_columns, m_rows;
    std::vector<std::vector<std::size_t>> m_cells;
    mutable std::vector<unsigned> m_seen;
    mutable unsigned m_stamp = 0;
};
