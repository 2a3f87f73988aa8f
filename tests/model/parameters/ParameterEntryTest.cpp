// A parameter's value typed in the panel's editor.
#include "model/parameters/ParameterEntry.h"

#include <gtest/gtest.h>

#include <variant>

namespace {

// Each typed text goes through readParameterEntry with the same range, 50 to 150, and the result
// is compared as a whole with the expected number or problem. A second test fixes the sentences
// that entryProblemText builds from a problem, a parameter's name and its range.
struct EntryCase {
    const char *name;
    const char *text;
    char decimalPoint;
    // Variants are equal only when they hold the same alternative, so a number can't match a
    // problem. Write whole numbers as 100.0 so that the row holds a double.
    std::variant<double, EntryProblem> expected;
};

// The cone's radius, 50 to 150.
const EntryCase entryCases[] = {
    {"a whole number", "100", '.', 100.0},
    {"a fraction", "87.5", '.', 87.5},
    {"spaces around it", "  120 ", '.', 120.0},
    {"a plus sign", "+75", '.', 75.0},
    {"the locale's comma", "87,5", ',', 87.5},
    {"a point where the locale has a comma", "87.5", ',', 87.5},
    {"rounded to the tenth shown", "87.46", '.', 87.5},
    {"the range's ends are in", "50", '.', 50.0},
    {"the maximum", "150", '.', 150.0},
    {"above the range", "400", '.', EntryProblem::OutOfRange},
    {"just above the range", "150.04", '.', EntryProblem::OutOfRange},
    {"below the range", "-60", '.', EntryProblem::OutOfRange},
    {"letters", "abc", '.', EntryProblem::NotANumber},
    {"empty", "", '.', EntryProblem::NotANumber},
    {"a number with a unit", "100mm", '.', EntryProblem::NotANumber},
    {"a comma where the locale has a point", "87,5", '.', EntryProblem::NotANumber},
    {"two points", "1.2.3", '.', EntryProblem::NotANumber},
    {"an exponent", "1e2", '.', EntryProblem::NotANumber},
    {"infinity", "inf", '.', EntryProblem::NotANumber},
};

class ParameterEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(ParameterEntryTest, ReadsTheTypedValue) {
    const EntryCase &c = GetParam();
    // The limits apply before rounding: 87.46 comes back as 87.5, but 150.04 is refused although
    // it would round to 150.0.
    EXPECT_EQ(readParameterEntry(c.text, c.decimalPoint, Range{50, 150}), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Entries, ParameterEntryTest, ::testing::ValuesIn(entryCases));

TEST(ParameterEntryText, NamesTheParameterAndItsRange) {
    // The limits appear without decimals, 50 and not 50.0.
    EXPECT_EQ(entryProblemText(EntryProblem::OutOfRange, "R", Range{50, 150}, untranslated()),
              "範囲外です。R は 50 から 150 までの値です。");
    EXPECT_EQ(entryProblemText(EntryProblem::NotANumber, "r", Range{10, 100}, untranslated()),
              "数ではありません。r には 10 から 100 までの数を入力してください。");
}

} // namespace
