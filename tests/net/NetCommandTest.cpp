// `tobrane --net`: the real program run with no display, good and bad
// invocations with their exit status, their message and the file they leave.
#include "tests/net/PdfPages.h"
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

struct Invocation {
    const char *name;
    std::vector<std::string> args; // DIR stands for the test's directory
    int status;
    std::string error;   // the whole of standard error, DIR as above
    const char *written; // the file left in DIR, or null
    const char *begins;  // how the file, or standard output, begins
};

const Invocation invocations[] = {
    {"svg at the start-up values", {"--net", "DIR/net.svg"}, 0, "", "net.svg", "<?xml"},
    {"pdf at the start-up values", {"--net", "DIR/net.pdf"}, 0, "", "net.pdf", "%PDF-"},
    {"svg of a cone in pieces, option joined by equals",
     {"--net=DIR/pieces.SVG", "--params", "130,260,115,70"},
     0,
     "",
     "pieces.SVG",
     "<?xml"},
    {"pdf at the largest parameters",
     {"--params=150,300,100,100", "--net", "DIR/large.pdf"},
     0,
     "",
     "large.pdf",
     "%PDF-"},
    {"help lists the net", {"--help"}, 0, "", nullptr, "使い方: tobrane [オプション]"},
    {"not an svg or a pdf",
     {"--net", "DIR/net.png"},
     2,
     "tobrane: --net のファイル名は .svg か .pdf で終わります: DIR/net.png\n",
     nullptr,
     ""},
    {"refused parameters",
     {"--net", "DIR/net.svg", "--params", "130,260,115,80"},
     2,
     "tobrane: --params: 円柱の太さが不正です！ （72.500以下）\n",
     nullptr,
     ""},
    {"parameters out of range",
     {"--net", "DIR/net.pdf", "--params", "130,400,115,55"},
     2,
     "tobrane: --params: H は 100 から 300 の範囲です。\n",
     nullptr,
     ""},
    {"malformed parameters",
     {"--net", "DIR/net.svg", "--params", "130,260"},
     2,
     "tobrane: --params は R,H,h,r の四つの数です: 130,260\n",
     nullptr,
     ""},
    {"parameters without a file",
     {"--params", "130,260,115,55"},
     2,
     "tobrane: --params は --net か --picture と一緒に使います。\n",
     nullptr,
     ""},
    {"svg into a missing directory",
     {"--net", "DIR/missing/net.svg"},
     2,
     "tobrane: DIR/missing/net.svg: ﾊﾟｽが見つかりません。(ｺｰﾄﾞ 76)\n",
     nullptr,
     ""},
    {"pdf over a directory",
     {"--net", "DIR/folder.pdf"},
     2,
     "tobrane: DIR/folder.pdf: ﾊﾟｽが無効です。(ｺｰﾄﾞ 75)\n",
     nullptr,
     ""},
};

class NetCommand : public testing::TestWithParam<Invocation> {};

void PrintTo(const Invocation &i, std::ostream *out) {
    *out << i.name;
}

} // namespace

TEST_P(NetCommand, ExitStatusMessageAndFile) {
    const Invocation &c = GetParam();
    const ScratchRun r = runInScratch(TOBRANE_EXECUTABLE, "net", "folder.pdf", c.args,
                                      testing::UnitTest::GetInstance()->random_seed());
    const fs::path &dir = r.dir;
    const Outcome &o = r.outcome;
    EXPECT_EQ(o.status, c.status);
    EXPECT_EQ(o.err, r.expectedError(c.error));
    std::set<std::string> expected{"folder.pdf"};
    if (c.written)
        expected.insert(c.written);
    // Nothing else is left behind: no temporary file either.
    EXPECT_EQ(entries(dir), expected);
    const std::string begins = c.written ? contents(dir / c.written) : o.out;
    EXPECT_EQ(begins.rfind(c.begins, 0), 0u) << begins.substr(0, 40);
    if (c.written && std::string(c.begins) == "%PDF-") {
        EXPECT_GT(net_test::pdfPageCount(begins), 1);
    }
    if (c.written && std::string(c.written) == "pieces.SVG") {
        EXPECT_NE(begins.find("id=\"cone-2\""), std::string::npos);
    }
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Invocations, NetCommand, testing::ValuesIn(invocations),
                         [](const auto &p) { return caseName(p); });
