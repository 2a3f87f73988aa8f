// Number texts: plain, export, fixed patterns, padding; locale independence.
#include "model/text/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <string>

namespace {

struct Case {
    double value;
    const char *text;
};

void expectPlain() {
    const Case cases[] = {
        {50, "50"},
        {0.57 * 100, "57"}, // 56.99999999999999289...
        {130, "130"},
        {-7.25, "-7.25"},
        {0, "0"},
        {-0.0, "0"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {64.84597134749389, "64.8459713474939"},
        {0.1 + 0.2, "0.3"},
        {1e15, "1000000000000000"},
        {123456789012345678.0, "123456789012346000"},
        {6.123233995736766e-15, "0.00000000000000612323399573677"},
        {-1e-20, "-0.00000000000000000001"},
        {0.0001, "0.0001"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(plainText(c.value), c.text) << c.text;
}

void expectExport() {
    const Case cases[] = {
        {6.123233995736766e-15, "6.12323399573677E-15"},
        {-6.123233995736766e-15, "-6.12323399573677E-15"},
        {1e-5, "1E-05"},
        {0.0001, "0.0001"},
        {9.99999999999999e-5, "9.99999999999999E-05"},
        {1.5e15, "1.5E+15"},
        {1e300, "1E+300"},
        {5e-324, "4.94065645841247E-324"},
        {999999999999999.9, "1000000000000000"}, // below 1e15: plain
        {123.456, "123.456"},
        {0, "0"},
        {-0.0, "0"},
        {0.57 * 100, "57"},
        {55.00000000000006, "55"}, // 55 degrees as the sweep reaches it
        {2.0 / 3, "0.66666666666667"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(exportText(c.value), c.text) << c.text;
}

void expectFixed() {
    struct FixedCase {
        double value;
        int decimals;
        const char *text;
    };
    const FixedCase cases[] = {
        {130, 1, "130.0"},
        {106.25, 1, "106.3"},   // a half, away from zero
        {-106.25, 1, "-106.3"}, // the same for negatives
        {87.5, 1, "87.5"},
        {2.675, 2, "2.67"},    // 2.67499999999999982236431605997495353221893310546875
        {0.0005, 3, "0.001"},  // 0.000500000000000000010408340855860842566...
        {0.0015, 3, "0.002"},  // 0.00150000000000000003122502256758252769...
        {1.0005, 3, "1.000"},  // 1.000499999999999944932938...
        {-0.0004, 3, "0.000"}, // no minus zero
        {-0.0, 3, "0.000"},
        {-0.04, 1, "0.0"},
        {-0.05, 1, "-0.1"}, // -0.05000000000000000277...
        {0, 3, "0.000"},
        {0.25, 0, "0"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {9.9996, 3, "10.000"},
        {306546.62552103, 3, "306546.626"},
        {1e20, 3, "100000000000000000000.000"},
        {0.5, 3, "0.500"},
    };
    for (const FixedCase &c : cases)
        EXPECT_EQ(fixedText(c.value, c.decimals), c.text) << c.text;
    // Patterns with trailing characters are the figure and the characters.
    EXPECT_EQ(fixedText(69.79, 3) + " ", "69.790 ");
    EXPECT_EQ(fixedText(0.123456, 3) + ")", "0.123)");
}

void expectPadding() {
    EXPECT_EQ(padLeft("306546.626", 11), " 306546.626");
    EXPECT_EQ(padLeft("11770.678", 11), "  11770.678");
    EXPECT_EQ(padLeft("0.000", 11), "      0.000");
    EXPECT_EQ(padLeft("12345678.901", 11), "12345678.901");
    EXPECT_EQ(padLeft("45.0", 5), " 45.0");
    EXPECT_EQ(padLeft("-12.5", 5), "-12.5");
    EXPECT_EQ(padLeft("", 2), "  ");
    EXPECT_EQ(padLeft("角度", 4), "  角度"); // characters, not bytes
}

} // namespace

TEST(NumberText, PlainText) {
    expectPlain();
}
TEST(NumberText, ExportText) {
    expectExport();
}
TEST(NumberText, FixedPatterns) {
    expectFixed();
}
TEST(NumberText, Padding) {
    expectPadding();
}

TEST(NumberText, NotANumberIsNamed) {
    EXPECT_EQ(plainText(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(fixedText(-std::numeric_limits<double>::infinity(), 3), "-Infinity");
}

TEST(NumberText, IndependentOfALocaleWithADecimalComma) {
    const std::string previousC = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "locale de_DE.UTF-8 is not installed (the project's set-up generates it)";
    struct CommaPoint : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    // The locale is in force: the C library writes a comma.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", 2.5);
    EXPECT_STREQ(buffer, "2,5");

    expectPlain();
    expectExport();
    expectFixed();
    expectPadding();

    std::locale::global(previous);
    std::setlocale(LC_ALL, previousC.c_str());
}
