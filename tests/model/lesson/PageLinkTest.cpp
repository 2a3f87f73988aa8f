// The web page's address for a set and for a worksheet's variant.
#include "model/lesson/PageLink.h"

#include <gtest/gtest.h>

namespace {

TEST(PageLink, TheFragmentNamesTheFourLengthsAsTheProgramWritesThem) {
    EXPECT_EQ(pageFragment({130, 260, 115, 55}), "#R=130&H=260&h=115&r=55");
    // 100.3 and 33.3 have no exact binary value, so these hold only if the lengths are written as
    // short decimals and not with all their digits.
    EXPECT_EQ(pageFragment({87.5, 200.5, 100.3, 33.3}), "#R=87.5&H=200.5&h=100.3&r=33.3");
    EXPECT_EQ(pageFragmentForCode("K7Q2-05"), "#code=K7Q2-05");
}

TEST(PageLink, TheBaseLosesItsOwnFragmentAndAnEmptyBaseGivesNoLink) {
    // A base is expected to end at its "#" before the new fragment is joined on, or the second
    // case would carry two. "#R=130" is nothing but a fragment: what remains of it is empty, so it
    // gives no link, just as the empty base does, and not a bare "#code=K7Q2-05".
    const struct {
        const char *base;
        const char *link;
    } cases[] = {
        {"https://school.example/tobrane/", "https://school.example/tobrane/#code=K7Q2-05"},
        {"https://school.example/tobrane/#R=1&H=2", "https://school.example/tobrane/#code=K7Q2-05"},
        {"file:///home/t/site/index.html", "file:///home/t/site/index.html#code=K7Q2-05"},
        {"", ""},
        {"#R=130", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.base);
        EXPECT_EQ(pageLink(c.base, pageFragmentForCode("K7Q2-05")), c.link);
    }
}

} // namespace
