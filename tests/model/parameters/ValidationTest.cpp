// The refusal rule and its messages.
#include "model/parameters/Validation.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

namespace {

// Each row's dimensions go through validate, and both the refusal and the exact text that
// refusalMessage makes from the result are compared. The last test checks the width limit that the
// result carries.
struct RefusalCase {
    const char *name;
    Dimensions d;
    Refusal refusal;
    const char *message;
};

// The four dimensions are R, H, h and r. The width limit is (H - h) * R / H: for 130, 260, 200 it
// is 60 * 0.5 = 30, so r = 60 is too thick although h + r only equals H. For 50, 300, 250 it is
// 8.333, below the least radius 10, and the message gains a sentence.
const RefusalCase refusalCases[] = {
    {"start-up values fit", {130, 260, 115, 55}, Refusal::None, ""},
    {"h = r stands on the base", {130, 260, 55, 55}, Refusal::None, ""},
    {"h 50 r 55 reaches below the base",
     {130, 260, 50, 55},
     Refusal::HeightAndRadius,
     "円柱の中心の高さと円柱の太さの関係が不正です！"},
    {"h + r above the apex",
     {130, 260, 250, 20},
     Refusal::HeightAndRadius,
     "円柱の中心の高さと円柱の太さの関係が不正です！"},
    {"h + r = H passes the first test, not the second",
     {130, 260, 200, 60},
     Refusal::TooThick,
     "円柱の太さが不正です！\r\n（30.000以下）"},
    {"r 73 is wider than the cone at the axis",
     {130, 260, 115, 73},
     Refusal::TooThick,
     "円柱の太さが不正です！\r\n（72.500以下）"},
    {"below the least radius at h 250 of a cone 50, 300",
     {50, 300, 250, 10},
     Refusal::TooThick,
     "円柱の太さが不正です！\r\n（8.333以下）\r\n"
     "この中心の高さには太さ 10 以上の円柱は入りません。h か円錐を変えてください。"},
    {"r = (H - h) k passes", {130, 260, 115, 72.5}, Refusal::None, ""},
    {"r 70 sticks out but fits", {130, 260, 115, 70}, Refusal::None, ""},
};

void PrintTo(const RefusalCase &c, std::ostream *out) {
    *out << c.name;
}

class RefusalTable : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTable, RefusalAndItsMessage) {
    const RefusalCase &c = GetParam();
    const Validation v = validate(c.d);
    EXPECT_EQ(v.refusal, c.refusal);
    EXPECT_EQ(refusalMessage(v), c.message);
}

INSTANTIATE_TEST_SUITE_P(Validation, RefusalTable, ::testing::ValuesIn(refusalCases),
                         [](const auto &p) { return caseName(p); });

TEST(Validation, BoundIsTheConeRadiusAtTheAxisHeight) {
    // The limit is filled in for a cylinder that fits, too: 145 * 0.5 = 72.5, exact in binary, so
    // plain equality holds.
    EXPECT_EQ(validate({130, 260, 115, 55}).widthAtAxis, (260.0 - 115) * (130.0 / 260));
}

} // namespace
