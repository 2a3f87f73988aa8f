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

// Runs the built program once per row and holds the outcome against that row: arguments, exit
// status, message, the file left behind and how the output begins. The parameterised suite below
// turns each row into a test of its own and hands it to checkInvocation. Successful rows expect
// status 0 and an empty message; refused ones expect 2, a message starting with the program's
// name, and a null file name.
const Invocation invocations[] = {
    {"svg at the start-up values", {"--net", "DIR/net.svg"}, 0, "", "net.svg", "<?xml"},
    {"pdf at the start-up values", {"--net", "DIR/net.pdf"}, 0, "", "net.pdf", "%PDF-"},
    {"svg of a cone in pieces, option joined by equals",
     {"--net=DIR/pieces.SVG", "--params", "130,260,115,70"},
     0,
     "",
     "pieces.SVG",
     "<?xml",
     "id=\"cone-2\""},
    {"pdf at the largest parameters",
     {"--params=150,300,100,100", "--net", "DIR/large.pdf"},
     0,
     "",
     "large.pdf",
     "%PDF-"},
    {"help lists the net", {"--help"}, 0, "", nullptr, "使い方: tobrane [オプション]"},
    {"not an svg or a pdf",
     {"--net", "net.png"},
     2,
     "tobrane: --net のファイル名は .svg か .pdf か .dxf で終わります: net.png\n",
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
    {"a parameter file with the net",
     {"--net", "DIR/net.svg", "set.tobrane"},
     2,
     "tobrane: set.tobrane はほかのオプションなしで開きます。\n",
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
     "tobrane: DIR/folder.pdf: ﾊﾟｽはﾌｫﾙﾀﾞです。ﾌｧｲﾙ名を指定してください。(ｺｰﾄﾞ 77)\n",
     nullptr,
     ""},
    {"a name whose bytes are not UTF-8 is the file written",
     {"--net", "DIR/\xff\xfe\x80.svg"},
     0,
     "",
     "\xff\xfe\x80.svg",
     "<?xml"},
    {"a name whose bytes are not UTF-8 is shown with them escaped",
     {"--net", "DIR/missing/caf\xe9.svg"},
     2,
     "tobrane: DIR/missing/caf\\xe9.svg: ﾊﾟｽが見つかりません。(ｺｰﾄﾞ 76)\n",
     nullptr,
     ""},
};

class NetCommand : public testing::TestWithParam<Invocation> {};

} // namespace

TEST_P(NetCommand, ExitStatusMessageAndFile) {
    const Invocation &c = GetParam();
    // folder.pdf is the name that the row "pdf over a directory" tries to write to; the two have
    // to stay the same.
    const std::string file = checkInvocation(TOBRANE_EXECUTABLE, c, "net", "folder.pdf");
    // The help and the refused rows have a null file name and skip this. The two PDF rows must
    // come out as several sheets, not one.
    if (c.written && c.begins == "%PDF-") {
        EXPECT_GT(net_test::pdfPageCount(file), 1);
    }
}

// GoogleTest accepts only letters, digits and underscores in a test's name, so the rows' free-text
// names go through caseName.
INSTANTIATE_TEST_SUITE_P(Invocations, NetCommand, testing::ValuesIn(invocations),
                         [](const auto &p) { return caseName(p); });
