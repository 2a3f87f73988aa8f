// Number texts: plain, export, fixed patterns, padding, the shortest text and
// reading a decimal; locale independence; the same digits as the C++
// library's conversions.
#include "model/text/NumberText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <optional>
#include <random>
#include <string>
#include <vector>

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

void expectShortestAndReading() {
    const struct {
        double value;
        const char *text;
    } shortest[] = {
        {130, "130"},
        {0.1 + 0.2, "0.30000000000000004"},
        {-7.25, "-7.25"},
        {1e22, "1e+22"},
        {1e5, "1e+05"},
        {1e4, "10000"},
        {1e-4, "1e-04"},
        {0.001, "0.001"},
        {-0.0, "-0"},
        {5e-324, "5e-324"},
        {1.5e-7, "1.5e-07"},
        {12345678901234567890.0, "12345678901234567168"},
        {2.0 / 3, "0.6666666666666666"},
    };
    for (const auto &c : shortest)
        EXPECT_EQ(shortestText(c.value), c.text) << c.text;

    const struct {
        const char *text;
        std::optional<double> value;
    } readings[] = {
        {"87.5", 87.5},
        {"-.5", -0.5},
        {"3.", 3.0},
        {"0.1", 0.1},
        {"-0", -0.0},
        {"000130.000", 130.0},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"+5", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"87,5", std::nullopt},
        {"1.5.2", std::nullopt},
        {"1e5", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"--1", std::nullopt},
    };
    for (const auto &c : readings) {
        const std::optional<double> v = readDecimal(c.text);
        EXPECT_EQ(v, c.value) << '"' << c.text << '"';
        if (v && c.value) {
            EXPECT_EQ(std::signbit(*v), std::signbit(*c.value)) << c.text;
        }
    }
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

TEST(NumberText, ShortestTextAndReading) {
    expectShortestAndReading();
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
    expectShortestAndReading();

    std::locale::global(previous);
    std::setlocale(LC_ALL, previousC.c_str());
}

// The number texts are built on whole-number arithmetic of their own, so that
// the desktop and the browser write the same bytes. Here they are held
// against the C++ library's own conversions, where it has them for doubles:
// the exact decimal expansion (fixedText with enough decimals for every
// double), the rounding to a few decimals away from ties, the shortest text
// and the reading of a decimal.
#if defined(__cpp_lib_to_chars)
namespace {

std::string libraryText(double v, std::chars_format format, int precision) {
    std::vector<char> buffer(2000);
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), v, format, precision);
    return std::string(buffer.data(), result.ptr);
}

std::string libraryShortest(double v) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

// from_chars as the command line and the panel's editor took it: the whole
// text, fixed notation, finite.
std::optional<double> libraryReading(const std::string &text) {
    double v = 0;
    const char *last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, v, std::chars_format::fixed);
    if (text.empty() || error != std::errc() || end != last || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// Doubles where conversions go wrong: zero, the subnormals, every power of
// two and its neighbours (where the gap below halves), powers of ten, the
// largest double, sums that do not come out even, the parameters' values, and
// random bit patterns.
std::vector<double> awkwardDoubles() {
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> values = {0.0,
                                  -0.0,
                                  std::numeric_limits<double>::denorm_min(),
                                  2 * std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::min(),
                                  std::nextafter(std::numeric_limits<double>::min(), 0.0),
                                  std::numeric_limits<double>::max(),
                                  0.1 + 0.2,
                                  1.0 / 3,
                                  2.0 / 3,
                                  0.57 * 100,
                                  106.25,
                                  2.675,
                                  55.00000000000006,
                                  6.123233995736766e-15};
    for (int k = -1074; k <= 1023; ++k) {
        const double p = std::ldexp(1.0, k);
        values.insert(values.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, inf)});
    }
    for (int k = -323; k <= 308; ++k) {
        const std::string power = "1e" + std::to_string(k);
        double p = 0;
        std::from_chars(power.data(), power.data() + power.size(), p);
        values.insert(values.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, inf)});
    }
    for (int tenths = 0; tenths <= 3000; ++tenths)
        values.push_back(tenths / 10.0);
    std::mt19937_64 random(20260101);
    while (values.size() < 20000) {
        const double v = std::bit_cast<double>(random());
        if (std::isfinite(v))
            values.push_back(v);
        // Values of a few digits at every scale, as lengths and areas are.
        std::uniform_int_distribution<int> digits(1, 999999), scale(-12, 12);
        values.push_back(digits(random) * std::pow(10.0, scale(random)));
    }
    return values;
}

// Whether v lies exactly halfway between two numbers of `decimals` decimals.
bool isTie(double v, int decimals) {
    const std::string exact = libraryText(v, std::chars_format::fixed, 1100);
    const std::size_t cut = exact.find('.') + 1 + static_cast<std::size_t>(decimals);
    return exact[cut] == '5' && exact.find_first_not_of('0', cut + 1) == std::string::npos;
}

} // namespace

TEST(NumberTextAsTheLibrary, ExactDigitsAndRoundingOfEveryKindOfDouble) {
    for (const double v : awkwardDoubles()) {
        // Every double has at most 1074 decimals: these are its exact value.
        const std::string exact = libraryText(v, std::chars_format::fixed, 1100);
        ASSERT_EQ(fixedText(v, 1100), v == 0 ? exact.substr(exact[0] == '-') : exact)
            << exact.substr(0, 40);
        for (const int decimals : {0, 1, 3, 15}) {
            if (isTie(v, decimals))
                continue; // the library rounds a tie to even, the texts away from zero
            std::string expected = libraryText(v, std::chars_format::fixed, decimals);
            if (expected.find_first_not_of("-0.") == std::string::npos && expected[0] == '-')
                expected.erase(0, 1); // no minus zero
            ASSERT_EQ(fixedText(v, decimals), expected) << exact.substr(0, 40);
        }
    }
}

TEST(NumberTextAsTheLibrary, ShortestTextOfEveryKindOfDouble) {
    for (const double v : awkwardDoubles()) {
        ASSERT_EQ(shortestText(v), libraryShortest(v));
        ASSERT_EQ(shortestText(-v), libraryShortest(-v));
    }
    for (const double v :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(shortestText(v), libraryShortest(v));
}

TEST(NumberTextAsTheLibrary, ReadingOfEveryKindOfDecimal) {
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<std::string> texts;
    for (const double v : awkwardDoubles()) {
        // The shortest plain text, and longer ones that round on reading.
        texts.push_back(libraryText(v, std::chars_format::fixed, 0));
        for (const int decimals : {2, 20, 340}) {
            std::string text = libraryText(v, std::chars_format::fixed, decimals);
            texts.push_back(text);
            texts.push_back(text.substr(0, text.size() - 1));
        }
        char buffer[400];
        const auto result =
            std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
        texts.emplace_back(buffer, result.ptr);
        // Exactly halfway to the next double, and just above and below it.
        if (std::fabs(v) < std::numeric_limits<double>::max()) {
            const long double mid =
                (static_cast<long double>(v) + static_cast<long double>(std::nextafter(v, inf))) /
                2;
            std::vector<char> long_buffer(2000);
            const auto r =
                std::to_chars(long_buffer.data(), long_buffer.data() + long_buffer.size(), mid,
                              std::chars_format::fixed, 1100);
            std::string text(long_buffer.data(), r.ptr);
            text.erase(text.find_last_not_of('0') + 1);
            texts.push_back(text);
            texts.push_back(text + "1");
            if (text.back() == '5')
                texts.push_back(text.substr(0, text.size() - 1) + "49");
        }
    }
    // Beyond the largest double and below the least.
    texts.push_back("1" + std::string(400, '0'));
    texts.push_back("0." + std::string(400, '0') + "1");
    texts.push_back("0." + std::string(323, '0') + "247");
    for (const std::string &text : texts) {
        const std::optional<double> expected = libraryReading(text);
        const std::optional<double> v = readDecimal(text);
        ASSERT_EQ(v, expected) << text.substr(0, 60) << " (" << text.size() << " characters)";
        if (v) {
            ASSERT_EQ(std::signbit(*v), std::signbit(*expected)) << text.substr(0, 60);
        }
    }
}
#endif
