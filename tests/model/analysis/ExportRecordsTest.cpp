/*
 * Checks the text written for a finished run, both as contact coordinates and as analysis data.
 * Each test computes a run, exports it to a string, splits that into lines with records() and
 * compares the lines as text or, through numbers(), as values. The contact export is read by
 * position: a count record, the contact points, as many mirrored points, then the fixed outline of
 * cone and cylinder. The analysis export is a header followed by one record per table row. The
 * last test repeats both exports under a locale with decimal commas and restores the old locale
 * before it judges the result.
 */
#include "model/analysis/Exports.h"
#include "tests/support/ModelAfterRun.h"
#include "tests/support/Records.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <locale>

namespace {

// Splits a record at its commas. strtod follows the C locale, so this needs one with decimal
// points; a field that does not start with a number, such as a quoted text, comes back as 0.
std::vector<double> numbers(const std::string &record) {
    std::vector<double> out;
    std::istringstream fields(record);
    fields.imbue(std::locale::classic());
    std::string field;
    while (std::getline(fields, field, ','))
        out.push_back(std::strtod(field.c_str(), nullptr));
    return out;
}

struct CountCase {
    const char *name;
    double r;
    SaveKind kind;
    // Includes the first line, so it is one more than exportRecordCount gives.
    std::size_t lines;
    const char *firstLine;
};

void PrintTo(const CountCase &c, std::ostream *out) {
    *out << c.name;
}

class RecordCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(RecordCount, LinesFirstLineAndSyntax) {
    const CountCase &c = GetParam();
    const AfterRun m = afterRunWithRadius(c.r);
    const std::string bytes = exportRecords(m.dimensions(), m.table, c.kind);
    const std::vector<std::string> lines = records(bytes);
    ASSERT_EQ(lines.size(), c.lines);
    EXPECT_EQ(lines.front(), c.firstLine);
    EXPECT_EQ(exportRecordCount(m.table, c.kind), static_cast<int>(c.lines) - 1);
    // Read as unsigned because a plain char may be signed, and a byte from 0x80 up would then be
    // negative and pass the test.
    for (const unsigned char ch : bytes)
        ASSERT_TRUE(ch < 0x80 && ch != '\0') << "byte " << int(ch);
    for (const std::string &line : lines) {
        ASSERT_EQ(line.find_first_of("\r\n "), std::string::npos) << line;
        // Two commas make the three coordinates, six make the seven analysis columns.
        ASSERT_EQ(std::count(line.begin(), line.end(), ','),
                  c.kind == SaveKind::ContactCoordinates ? 2 : 6)
            << line;
    }
}

// Compared byte for byte, quotes and spelling included; a change to a column title in the export
// must be made here too.
const char *header = "\"Angle(DEG)\",\"Gap(+90DEG)\",\"Insert_Lenght\",\"Head_Point\","
                     "\"Insert_Space1\",\"Insert_Space2\",\"Insert_Space\"";

// 668 is the count record plus 667 outline records: 5 on the cone's axis, 73 angles times 4 on its
// circles, 5 on the cylinder's axis and 73 times 5 on its circles. The first record holds the rest
// of the count: 2 * 181 + 667 = 1029, and 2 * 137 + 667 = 941 for r = 70.
INSTANTIATE_TEST_SUITE_P(
    ExportRecords, RecordCount,
    ::testing::Values(CountCase{"contact_defaults", 55, SaveKind::ContactCoordinates, 2 * 181 + 668,
                                "1029,\"\",\"\""},
                      CountCase{"contact_r70_sticks_out", 70, SaveKind::ContactCoordinates,
                                2 * 137 + 668, "941,\"\",\"\""},
                      CountCase{"analysis_defaults", 55, SaveKind::AnalysisData, 181 + 1, header},
                      CountCase{"analysis_r70_sticks_out", 70, SaveKind::AnalysisData, 137 + 1,
                                header}),
    [](const auto &p) { return std::string(p.param.name); });

TEST(ContactExport, FirstContactPointKeepsTheTinyDepthOfTheQuarterTurn) {
    const AfterRun m = afterRun();
    const std::vector<std::string> lines = records(contactExport(m.dimensions(), m.table));
    // (x, y, z) = (0, 55, 100) turned: Z = 100 * cos(pi / 2), not 0.
    EXPECT_EQ(lines[1], "100,-55,6.12323399573677E-15");
    // The mirrored points start 181 records later. The first one has the same text as its
    // original, with the tiny depth positive in both.
    EXPECT_EQ(lines[1 + 181], "100,-55,6.12323399573677E-15");
    // The face's highest point, entry 95: (x, y, z) = (r sin(~pi), -55, 45),
    // x tiny because the swept angle ends a hair below pi.
    const std::vector<double> top = numbers(lines[95]);
    EXPECT_NEAR(top[0], 45, 1e-12);
    EXPECT_EQ(top[1], 55);
    EXPECT_NEAR(top[2], 0, 1e-11);
    // Being near 0 is not enough: the rounding remainder must reach the text, so an export that
    // tidied it to 0 would fail.
    EXPECT_NE(top[2], 0);
}

TEST(ContactExport, MirroredPointsLieOnTheOtherSide) {
    const AfterRun m = afterRun();
    const std::vector<std::string> lines = records(contactExport(m.dimensions(), m.table));
    const std::size_t count = m.table.contacts.size();
    // Starts at 1 to pass over the count record; point i and its mirror image are `count` records
    // apart.
    for (std::size_t i = 1; i <= count; ++i) {
        const std::vector<double> point = numbers(lines[i]);
        const std::vector<double> mirror = numbers(lines[i + count]);
        EXPECT_NEAR(mirror[0], point[0], 1e-12) << i;
        EXPECT_EQ(mirror[1], point[1]) << i;
        // A tolerance is needed because the first pair has 6.1E-15 on both sides instead of
        // opposite signs.
        EXPECT_NEAR(mirror[2], -point[2], 1e-12) << i;
    }
}

struct OutlinePoint {
    const char *name;
    int record; // counted from the first record after the mirrored points
    // x runs along the cylinder's axis, y upwards and z in depth, from the point where the two
    // axes cross.
    double x, y, z;
};

void PrintTo(const OutlinePoint &c, std::ostream *out) {
    *out << c.name;
}

class ConeAndCylinderOutline : public ::testing::TestWithParam<OutlinePoint> {};

// Defaults R 130, H 260, h 115, r 55: the apex 145 above the cylinder axis,
// cone radii 45, 72.5, 100 and 130 at the heights 55, 0, -55 and -115.
TEST_P(ConeAndCylinderOutline, PointWorkedOutByHand) {
    const OutlinePoint &p = GetParam();
    const AfterRun m = afterRun();
    const std::vector<std::string> lines = records(contactExport(m.dimensions(), m.table));
    // Skips the count record and both sets of 181 points. at() throws if the export is too short,
    // where [] would read past the end.
    const std::vector<double> v = numbers(lines.at(1 + 2 * 181 + p.record));
    ASSERT_EQ(v.size(), 3u);
    EXPECT_NEAR(v[0], p.x, 1e-12);
    EXPECT_NEAR(v[1], p.y, 1e-12);
    EXPECT_NEAR(v[2], p.z, 1e-12);
}

constexpr double s60 = 0.86602540378443864676; // sin 60 degrees

// Circles advance by 5 degrees, with all points of one angle together. Cone record 5 + 12 * 4 + 1
// is therefore the second height at 60 degrees: radius 72.5 gives x = 72.5 * 0.5 = 36.25 and z =
// -72.5 * sin 60. Cylinder circles start at record 302 with five points per angle.
INSTANTIATE_TEST_SUITE_P(
    ExportRecords, ConeAndCylinderOutline,
    ::testing::Values(
        OutlinePoint{"cone_axis_apex", 0, 0, 145, 0}, OutlinePoint{"cone_axis_base", 4, 0, -115, 0},
        OutlinePoint{"cone_circles_0deg_top", 5, 45, 55, 0},
        OutlinePoint{"cone_circles_0deg_base", 8, 130, -115, 0},
        OutlinePoint{"cone_circles_60deg_axis", 5 + 12 * 4 + 1, 36.25, 0, -72.5 * s60},
        OutlinePoint{"cone_circles_60deg_bottom", 5 + 12 * 4 + 2, 50, -55, -100 * s60},
        OutlinePoint{"cone_circles_90deg_base", 5 + 18 * 4 + 3, 0, -115, -130},
        OutlinePoint{"cone_circles_360deg_last", 5 + 72 * 4 + 3, 130, -115, 0},
        OutlinePoint{"cylinder_axis_right_end", 297, 150, 0, 0},
        OutlinePoint{"cylinder_axis_cone_front", 298, 72.5, 0, 0},
        OutlinePoint{"cylinder_axis_left_end", 301, -150, 0, 0},
        OutlinePoint{"cylinder_circles_0deg_first", 302, 150, 0, 55},
        OutlinePoint{"cylinder_circles_90deg_left_front", 302 + 18 * 5 + 3, -72.5, -55, 0},
        OutlinePoint{"cylinder_circles_150deg_centre", 302 + 30 * 5 + 2, 0, -27.5, -55 * s60},
        OutlinePoint{"cylinder_circles_360deg_last", 302 + 72 * 5 + 4, -150, 0, 55}),
    [](const auto &p) { return std::string(p.param.name); });

// Compares text, not values, so trailing zeros or a zero written as -0 would fail. It covers
// outline records 0 to 8 and 297 to 306.
TEST(ContactExport, FixedBlocksWithExactValuesAsWrittenText) {
    const AfterRun m = afterRun();
    const std::vector<std::string> lines = records(contactExport(m.dimensions(), m.table));
    const std::size_t first = 1 + 2 * 181;
    const std::vector<std::string> expected = {
        "0,145,0", "0,55,0",   "0,0,0",     "0,-55,0",    "0,-115,0",
        "45,55,0", "72.5,0,0", "100,-55,0", "130,-115,0",
    };
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(lines[first + i], expected[i]) << i;
    const std::vector<std::string> cylinder = {
        "150,0,0",  "72.5,0,0",  "0,0,0",  "-72.5,0,0",  "-150,0,0",
        "150,0,55", "72.5,0,55", "0,0,55", "-72.5,0,55", "-150,0,55",
    };
    for (std::size_t i = 0; i < cylinder.size(); ++i)
        EXPECT_EQ(lines[first + 297 + i], cylinder[i]) << i;
}

// For r = 70 the degrees 95 to 138 have no record: 181 - 44 = 137 rows.
TEST(AnalysisExport, RecordsFollowTheAnglesDegreeByDegree) {
    for (const double r : {55.0, 70.0}) {
        const AfterRun m = afterRunWithRadius(r);
        const std::vector<std::string> lines = records(analysisExport(m.table));
        std::vector<int> expected;
        for (int degrees = 0; degrees <= 180; ++degrees)
            if (r == 55 || degrees <= 94 || degrees >= 139)
                expected.push_back(degrees);
        ASSERT_EQ(lines.size(), expected.size() + 1) << "r = " << r;
        // The swept angle carries the rounding of its repeated additions, yet
        // the column reads whole degrees.
        for (std::size_t i = 0; i < expected.size(); ++i)
            ASSERT_EQ(lines[i + 1].substr(0, lines[i + 1].find(',')), std::to_string(expected[i]))
                << "r = " << r;
    }
    const std::vector<std::string> lines = records(analysisExport(afterRun().table));
    EXPECT_EQ(lines[1], "0,17.5,0,0,0,0,0");
    const std::vector<double> at45 = numbers(lines[46]);
    // 45 degrees: x = y = 55 / sqrt 2, depth sqrt(((145 + y) / 2)^2 - x^2).
    const std::vector<double> expected45 = {45,           10.0152416, 16.6845555, 33.3691110,
                                            2375.8294443, 1512.5,     863.3294443};
    for (std::size_t k = 0; k < expected45.size(); ++k)
        EXPECT_NEAR(at45[k], expected45[k], 1e-6) << "field " << k;
}

// Points as decimal marks even where the C library and the C++ library
// would write commas.
TEST(Exports, ACommaLocaleChangesNothing) {
    const AfterRun m = afterRun();
    const std::string contact = contactExport(m.dimensions(), m.table);
    const std::string analysis = analysisExport(m.table);
    // Without a decimal point in the text, the comparison below would prove nothing.
    ASSERT_NE(contact.find('.'), std::string::npos);

    // Copied into a string, since a later setlocale call may overwrite the text that the pointer
    // refers to.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // A failed setlocale leaves the locale as it was, so the test can skip here with nothing to
    // restore.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "locale de_DE.UTF-8 is not installed (localedef -i de_DE -f UTF-8 "
                        "de_DE.UTF-8)";
    const std::locale cppPrevious = std::locale::global(std::locale("de_DE.UTF-8"));
    char buffer[16];
    // Shows that the C library really writes commas at this point; it is checked once the locale
    // is back.
    std::snprintf(buffer, sizeof buffer, "%.1f", 0.5);
    const std::string shown = buffer;
    const std::string contactThere = contactExport(m.dimensions(), m.table);
    const std::string analysisThere = analysisExport(m.table);
    // Setting a named global C++ locale can set the C locale too, so the C locale is restored
    // last. Both come before the assertions, because a failing ASSERT leaves the function and
    // later tests would run with commas.
    std::locale::global(cppPrevious);
    std::setlocale(LC_ALL, previous.c_str());

    ASSERT_EQ(shown, "0,5") << "the locale does not write commas";
    EXPECT_EQ(contactThere, contact);
    EXPECT_EQ(analysisThere, analysis);
}

} // namespace
