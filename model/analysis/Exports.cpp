/*
 * Writes a finished run as text records, either the contact points with outlines of the two bodies
 * or the analysis values. Each export appends to one string through numberRecord, which fixes the
 * separators and line ends in a single place. The coordinate file opens with a count computed
 * before any point is written, so exportRecordCount and the outline functions must agree on the
 * number of records.
 */
#include "model/analysis/Exports.h"

#include "model/text/NumberText.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace {

// 667 in all: the cone gives 5 axis points and 73 angles of 4 levels, the cylinder 5 axis points
// and 73 angles of 5 positions. It has to change together with the loops in coneOutline and
// cylinderOutline.
constexpr int outlineRecords = 5 + 4 * 73 + 5 + 5 * 73;

void numberRecord(std::string &out, std::initializer_list<double> fields) {
    bool first = true;
    for (const double v : fields) {
        if (!first)
            out += ',';
        out += exportText(v);
        first = false;
    }
    out += "\r\n";
}

// The step of the outline circles: 5 degrees, i from 0 to 72 closing the circle.
double outlineAngle(int i) {
    return i * 5.0 / 180.0 * std::numbers::pi;
}

// A point of the face (x right, y down from the cylinder axis, z depth) turned
// a quarter about the vertical: X = z, Y = -y, Z = -x up to the rounding of the
// quarter turn's sine and cosine, which the file keeps (cos(pi/2) is not 0).
void facePoint(std::string &out, const Contact &p, double s, double c) {
    numberRecord(out, {p.z * s + p.x * c, -p.y, p.z * c - p.x * s});
}

void coneOutline(std::string &out, const Dimensions &d) {
    // Heights are measured from the cylinder axis, so the apex lies at 145 for a cone 260 high
    // with the axis at 115.
    const double apex = d.coneHeight - d.cylHeight;
    const double r = d.cylRadius;
    numberRecord(out, {0, apex, 0});
    numberRecord(out, {0, r, 0});
    numberRecord(out, {0, 0, 0});
    numberRecord(out, {0, -r, 0});
    numberRecord(out, {0, -d.cylHeight, 0});

    const double levels[4] = {r, 0, -r, -d.cylHeight};
    for (int i = 0; i <= 72; ++i) {
        const double phi = outlineAngle(i);
        for (const double y : levels) {
            // The cone's radius grows in proportion to the distance below the apex: with apex 145
            // and a ratio of 130/260, level 55 gives 45 and the base at -115 gives 130. A level
            // above the apex would make the product negative, hence fabs.
            const double rho = std::fabs((apex - y) * (d.coneRadius / d.coneHeight));
            numberRecord(out, {rho * std::cos(phi), y, -rho * std::sin(phi)});
        }
    }
}

void cylinderOutline(std::string &out, const Dimensions &d) {
    // The cone's radius at the height of the cylinder axis, 72.5 for the start-up lengths. The
    // axis enters and leaves the cone there, and the two ends lie 20 beyond the base radius.
    const double front = (d.coneHeight - d.cylHeight) * (d.coneRadius / d.coneHeight);
    const double xs[5] = {d.coneRadius + 20, front, 0, -front, -(d.coneRadius + 20)};
    for (const double x : xs)
        numberRecord(out, {x, 0, 0});

    const double r = d.cylRadius;
    for (int i = 0; i <= 72; ++i) {
        const double phi = outlineAngle(i);
        for (const double x : xs)
            numberRecord(out, {x, -r * std::sin(phi), r * std::cos(phi)});
    }
}

} // namespace

std::string contactExport(const Dimensions &d, const RunTable &table) {
    std::string out;
    const std::vector<Contact> &contacts = table.contacts;
    out.reserve((2 * contacts.size() + outlineRecords + 1) * 48);
    // The count leaves out its own record; 181 contacts give 2 * 181 + 667 = 1029. Two more fields
    // bring the record to three columns, like the points after it.
    out += exportText(exportRecordCount(table, SaveKind::ContactCoordinates)) + ",\"\",\"\"\r\n";

    const double s = std::sin(std::numbers::pi / 2);
    const double c = std::cos(std::numbers::pi / 2);
    for (const Contact &contact : contacts)
        facePoint(out, contact, s, c);
    for (const Contact &contact : contacts)
        facePoint(out, contact.mirrored(), s, c);

    coneOutline(out, d);
    cylinderOutline(out, d);
    return out;
}

std::string analysisExport(const RunTable &table) {
    std::string out = "\"Angle(DEG)\",\"Gap(+90DEG)\",\"Insert_Lenght\",\"Head_Point\","
                      "\"Insert_Space1\",\"Insert_Space2\",\"Insert_Space\"\r\n";
    // The field order has to match the column names in the header above.
    for (const AnalysisRow &a : table.analysis)
        numberRecord(out, {a.angle, a.gap, a.insertedLength, a.headPoint, a.sectorArea,
                           a.triangleArea, a.segmentArea});
    return out;
}

std::string exportRecords(const Dimensions &d, const RunTable &table, SaveKind saveKind) {
    return saveKind == SaveKind::ContactCoordinates ? contactExport(d, table)
                                                    : analysisExport(table);
}

int exportRecordCount(const RunTable &table, SaveKind saveKind) {
    // The analysis count is also taken from the contacts, so it relies on the run storing one
    // analysis row per contact.
    const int count = static_cast<int>(table.contacts.size());
    return saveKind == SaveKind::ContactCoordinates ? 2 * count + outlineRecords : count;
}
