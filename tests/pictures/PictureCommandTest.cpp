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
    // Reads four bytes, most significant first, as PNG stores its integers; at() throws if the
    // file is too short to hold them.
    const auto word = [&png](std::size_t at) {
        unsigned v = 0;
        // The cast stops a byte from 0x80 up being sign-extended where char is signed, which would
        // set all the higher bits. Bytes 00 00 05 BC give 5, then 5 << 8 | 0xBC = 1468.
        for (std::size_t i = 0; i < 4; ++i)
            v = v << 8 | static_cast<unsigned char>(png.at(at + i));
        return v;
    };
    // The 8-byte signature, the first chunk's 4-byte length and its 4-byte type come before the
    // width.
    return {word(16), word(20)};
}

// The three views at the start-up values: 349 and 349 pixels wide with 12
// pixels round and between them, at twice the offscreen screen's ratio.
constexpr unsigned startupWidth = 2 * (12 + 349 + 12 + 349 + 12);

// Rows that exit with 2 have a null file name and an empty beginning; the test relies on that null
// to skip the size check.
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
     {"--picture", "views.jpg"},
     2,
     "tobrane: --picture のファイル名は .png か .svg で終わります: views.jpg\n",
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
     "tobrane: DIR/folder.svg: ﾊﾟｽはﾌｫﾙﾀﾞです。ﾌｧｲﾙ名を指定してください。(ｺｰﾄﾞ 77)\n",
     nullptr,
     ""},
    {"a name whose bytes are not UTF-8 is the file written",
     {"--picture", "DIR/\xff\xfe\x80.png"},
     0,
     "",
     "\xff\xfe\x80.png",
     "\x89PNG"},
};

class PictureCommand : public testing::TestWithParam<Invocation> {};

} // namespace

TEST_P(PictureCommand, ExitStatusMessageAndFile) {
    const Invocation &c = GetParam();
    const std::string file = checkInvocation(TOBRANE_EXECUTABLE, c, "picture", "folder.svg");
    // The null test must come first: an empty beginning has no second character to read. 'P'
    // follows \x89 in the PNG rows, while the SVG row has '?' there.
    if (c.written && c.begins[1] == 'P') {
        const auto [width, height] = pngSize(file);
        // The row at the largest parameters must match too: the width may not vary with the
        // parameters.
        EXPECT_EQ(width, startupWidth);
        // Only a lower bound, 890 pixels.
        EXPECT_GT(height, 2u * (12 + 421 + 12));
    }
}

// GoogleTest wants unique test names without spaces or punctuation, so the rows' names cannot
// serve as they stand.
INSTANTIATE_TEST_SUITE_P(Invocations, PictureCommand, testing::ValuesIn(invocations),
                         [](const auto &p) { return caseName(p); });
