// `tobrane --picture`: the real program run with no display, good and bad
// invocations with their exit status, their message and the file they leave.
#include "tests/support/CaseName.h"
#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace program_run;

namespace {

// Width and height from a PNG's header.
std::pair<unsigned, unsigned> pngSize(const std::string &png) {
    const auto word = [&png](std::size_t at) {
        unsigned v = 0;
        for (std::size_t i = 0; i < 4; ++i)
            v = v << 8 | static_cast<unsigned char>(png.at(at + i));
        return v;
    };
    return {word(16), word(20)};
}

struct Invocation {
    const char *name;
    std::vector<std::string> args; // DIR stands for the test's directory
    int status;
    std::string error;         // the whole of standard error, DIR as above
    const char *written;       // the file left in DIR, or null
    std::string begins;        // how the file, or standard output, begins
    const char *contains = ""; // what the file also holds
};

// The three views at the start-up values: 349 and 349 pixels wide with 12
// pixels round and between them, at twice the offscreen screen's ratio.
constexpr unsigned startupWidth = 2 * (12 + 349 + 12 + 349 + 12);

const Invocation invocations[] = {
    {"png at the start-up values",
     {"--picture", "DIR/views.png"},
     0,
     "",
     "views.png",
     "\x89PNG\r\n"},
    {"svg of a cylinder that sticks out, option joined by equals",
     {"--picture=DIR/out.SVG", "--params", "130,260,115,70"},
     0,
     "",
     "out.SVG",
     "<?xml",
     "z1=69.790 y1=120.420"},
    {"png at the largest parameters",
     {"--params=150,300,100,100", "--picture", "DIR/large.png"},
     0,
     "",
     "large.png",
     "\x89PNG\r\n"},
    {"not a png or an svg",
     {"--picture", "DIR/views.jpg"},
     2,
     "tobrane: --picture のファイル名は .png か .svg で終わります: DIR/views.jpg\n",
     nullptr,
     ""},
    {"refused parameters",
     {"--picture", "DIR/views.png", "--params", "130,260,115,80"},
     2,
     "tobrane: --params: 円柱の太さが不正です！ （72.500以下）\n",
     nullptr,
     ""},
    {"picture and net at once",
     {"--picture", "DIR/views.png", "--net", "DIR/net.svg"},
     2,
     "tobrane: --net は --picture と一緒には使えません。\n",
     nullptr,
     ""},
    {"png into a missing directory",
     {"--picture", "DIR/missing/views.png"},
     2,
     "tobrane: DIR/missing/views.png: ﾊﾟｽが見つかりません。(ｺｰﾄﾞ 76)\n",
     nullptr,
     ""},
    {"svg over a directory",
     {"--picture", "DIR/folder.svg"},
     2,
     "tobrane: DIR/folder.svg: ﾊﾟｽが無効です。(ｺｰﾄﾞ 75)\n",
     nullptr,
     ""},
};

class PictureCommand : public testing::TestWithParam<Invocation> {};

void PrintTo(const Invocation &i, std::ostream *out) {
    *out << i.name;
}

} // namespace

TEST_P(PictureCommand, ExitStatusMessageAndFile) {
    const Invocation &c = GetParam();
    const ScratchRun r = runInScratch(TOBRANE_EXECUTABLE, "picture", "folder.svg", c.args,
                                      testing::UnitTest::GetInstance()->random_seed());
    const fs::path &dir = r.dir;
    const Outcome &o = r.outcome;
    EXPECT_EQ(o.status, c.status);
    EXPECT_EQ(o.err, r.expectedError(c.error));
    std::set<std::string> expected{"folder.svg"};
    if (c.written)
        expected.insert(c.written);
    // Nothing else is left behind: no temporary file either.
    EXPECT_EQ(entries(dir), expected);
    const std::string file = c.written ? contents(dir / c.written) : o.out;
    EXPECT_EQ(file.rfind(c.begins, 0), 0u) << file.substr(0, 40);
    EXPECT_NE(file.find(c.contains), std::string::npos);
    if (c.written && c.begins[1] == 'P') {
        const auto [width, height] = pngSize(file);
        EXPECT_EQ(width, startupWidth);
        EXPECT_GT(height, 2u * (12 + 421 + 12));
    }
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Invocations, PictureCommand, testing::ValuesIn(invocations),
                         [](const auto &p) { return caseName(p); });
