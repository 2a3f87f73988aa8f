/*
 * Flattens the model's results into lists of names and numbers, so that a test can loop over them
 * with one check and report a failure by name. One function does this for the single values of a
 * Characteristics, another turns the rows of a RunTable into columns, and a small conversion gives
 * angles in degrees. The functions share no state and return fresh copies, so they can be called
 * in any order.
 */
#pragma once

// Helpers shared by the model tests.

#include "model/geometry/Characteristics.h"
#include "model/run/RunTable.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace model_test {

// Dividing before multiplying makes pi come out as exactly 180, since pi / pi is 1.
inline double degrees(double radians) {
    return radians / std::numbers::pi * 180;
}

// Every number the characteristics hold, by name, for the checks that none
// is NaN or infinite.
inline std::vector<std::pair<std::string, double>> numberFields(const Characteristics &c) {
    // Listed by hand: a number added to Characteristics escapes the checks until it is added here
    // too.
    std::vector<std::pair<std::string, double>> fields = {
        {"halfApexAngle", c.halfApexAngle},
        {"minGap", c.minGap},
        {"maxRadius", c.maxRadius},
        {"fullContactAngle", c.fullContactAngle},
        {"topContactAngle", c.topContactAngle},
        {"crossing x1", c.crossings.x1},
        {"crossing y1", c.crossings.y1},
        {"crossing x2", c.crossings.x2},
        {"crossing y2", c.crossings.y2},
    };
    // The volumes and areas exist only when inserted is set. The result then has 18 entries,
    // otherwise the 9 above, so callers should look entries up by name or loop, not count on a
    // fixed size.
    if (const auto &j = c.inserted)
        fields.insert(fields.end(), {{"V1", j->v1},
                                     {"V2", j->v2},
                                     {"V3", j->v3},
                                     {"V4", j->v4},
                                     {"V5", j->v5},
                                     {"V", j->volume},
                                     {"S1", j->s1},
                                     {"S2", j->s2},
                                     {"S", j->area}});
    return fields;
}

// The run's data column by column, by name: the contacts' coordinates and
// the analysis rows' seven values.
inline std::vector<std::pair<std::string, std::vector<double>>> tables(const RunTable &table) {
    std::vector<std::pair<std::string, std::vector<double>>> t;
    // Pulls one value out of each row, in row order, so index i means the same row in each column
    // of one table. No rows still give a named column, with no values.
    const auto column = [&](const std::string &name, const auto &rows, auto value) {
        std::vector<double> values;
        for (const auto &row : rows)
            values.push_back(value(row));
        t.push_back({name, values});
    };
    const std::vector<Contact> &c = table.contacts;
    column("contact x", c, [](const Contact &p) { return p.x; });
    column("contact y", c, [](const Contact &p) { return p.y; });
    column("contact z", c, [](const Contact &p) { return p.z; });
    // Contacts and analysis rows are separate lists, so a column from here on need not be as long
    // as the three contact columns.
    const std::vector<AnalysisRow> &a = table.analysis;
    column("angle", a, [](const AnalysisRow &row) { return row.angle; });
    column("gap", a, [](const AnalysisRow &row) { return row.gap; });
    column("inserted length", a, [](const AnalysisRow &row) { return row.insertedLength; });
    column("head point", a, [](const AnalysisRow &row) { return row.headPoint; });
    column("sector area", a, [](const AnalysisRow &row) { return row.sectorArea; });
    column("triangle area", a, [](const AnalysisRow &row) { return row.triangleArea; });
    column("segment area", a, [](const AnalysisRow &row) { return row.segmentArea; });
    return t;
}

} // namespace model_test
