// The keyboard's steps on a parameter.
#include "model/parameters/ParameterKeys.h"

#include <gtest/gtest.h>

namespace {

// One key press at a time goes through keyedValue, which returns the new value, or an empty
// optional when the key changes nothing. The table's rows run against the range 50 to 150, with
// none marking the empty result. requestedValue takes a wanted value instead of a key and is
// checked separately for the same clamping and the same empty result.
constexpr double none = -1; // the key leaves the value as it is

struct KeyCase {
    const char *name;
    ParameterKey key;
    double value;
    double expected;
};

// The cone's radius, 50 to 150.
const KeyCase keyCases[] = {
    {"up from the start-up value", ParameterKey::Up, 130, 131},
    {"right is up", ParameterKey::Right, 130, 131},
    {"down from the start-up value", ParameterKey::Down, 130, 129},
    {"left is down", ParameterKey::Left, 130, 129},
    {"page up", ParameterKey::PageUp, 130, 140},
    {"page down", ParameterKey::PageDown, 130, 120},
    {"home", ParameterKey::Home, 130, 50},
    {"end", ParameterKey::End, 130, 150},
    {"a fraction keeps its fraction", ParameterKey::Up, 87.5, 88.5},
    {"up stops at the maximum", ParameterKey::Up, 149.5, 150},
    {"page up stops at the maximum", ParameterKey::PageUp, 145, 150},
    {"page down stops at the minimum", ParameterKey::PageDown, 55, 50},
    {"down stops at the minimum", ParameterKey::Down, 50.25, 50},
    {"up at the maximum does not wrap", ParameterKey::Up, 150, none},
    {"page up at the maximum", ParameterKey::PageUp, 150, none},
    {"end at the maximum", ParameterKey::End, 150, none},
    {"down at the minimum does not wrap", ParameterKey::Down, 50, none},
    {"page down at the minimum", ParameterKey::PageDown, 50, none},
    {"home at the minimum", ParameterKey::Home, 50, none},
    {"home from the maximum", ParameterKey::Home, 150, 50},
    {"end from the minimum", ParameterKey::End, 50, 150},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in KeyCase's namespace.
// Without it a failure would show the struct's raw bytes.
void PrintTo(const KeyCase &c, std::ostream *out) {
    *out << c.name;
}

class KeyedValueTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyedValueTest, StepsClampedToTheRange) {
    const KeyCase &c = GetParam();
    const std::optional<double> v = keyedValue(c.key, c.value, Range{50, 150});
    // The marker -1 lies outside 50 to 150, so no clamped result can be mistaken for it.
    if (c.expected == none) {
        EXPECT_FALSE(v.has_value());
    } else {
        // ASSERT ends the test here, because reading an empty optional on the next line would be
        // undefined.
        ASSERT_TRUE(v.has_value());
        EXPECT_EQ(*v, c.expected);
    }
}

// GoogleTest needs unique names without spaces, so "page up" becomes "page_up". Two rows differing
// only in punctuation would collide.
INSTANTIATE_TEST_SUITE_P(Keys, KeyedValueTest, ::testing::ValuesIn(keyCases), [](const auto &p) {
    std::string name = p.param.name;
    for (char &ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
});

TEST(RequestedValue, ClampedToTheRangeAndEmptyWhenNothingChanges) {
    const Range range{10, 100};
    const std::pair<double, double> cases[] = {{55.5, 55.5}, {5, 10}, {120, 100}, {10, 10}};
    // The current value is 40, so a request of 5 gives 10 and a request of 120 gives 100.
    for (const auto &[requested, expected] : cases)
        EXPECT_EQ(requestedValue(requested, 40, range), std::optional<double>(expected))
            << requested;
    EXPECT_FALSE(requestedValue(40, 40, range).has_value());
    // The comparison comes after clamping: 150 becomes 100, which is already the current value.
    EXPECT_FALSE(requestedValue(150, 100, range).has_value());
}

} // namespace
