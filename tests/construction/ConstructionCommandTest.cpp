// `tobrane --construction`: the real program run with no display, good and
// bad invocations with their exit status, their message and the file they
// leave, in both languages.
#include "tests/support/CaseName.h"
#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

using namespace program_run;

namespace {

// Each row gives a label, the arguments, the exit status, the message and the file left behind,
// then how that file begins and a text it holds. Refused rows have status 2 and nullptr for the
// file. The rows lie close to the limits: 24 planes pass and 2 are refused, where 3 to 24 are
// allowed. A last parameter of 80 fails because the cone's radius at height 115 is 130 * (260 -
// 115) / 260 = 72.5, while 70 passes.
const Invocation invocations[] = {
    {"svg at the start-up values",
     {"--construction", "DIR/c.svg", "--lang", "ja"},
     0,
     "",
     "c.svg",
     "<?xml",
     "作図：切断平面による交線"},
    {"pdf at the start-up values", {"--construction", "DIR/c.pdf"}, 0, "", "c.pdf", "%PDF-"},
    {"english worksheet of ten steps, sticking out, 12 planes",
     {"--construction=DIR/w.SVG", "--params", "130,260,115,70", "--planes", "12", "--steps", "10",
      "--lang", "en"},
     0,
     "",
     "w.SVG",
     "<?xml",
     "Construction: the meeting curve by cutting planes"},
    {"pdf at the largest parameters",
     {"--params=150,300,100,100", "--construction", "DIR/large.pdf", "--planes=24"},
     0,
     "",
     "large.pdf",
     "%PDF-"},
    {"not an svg or a pdf",
     {"--construction", "c.png"},
     2,
     "tobrane: --construction のファイル名は .svg か .pdf で終わります: c.png\n",
     nullptr,
     ""},
    {"too few planes",
     {"--construction", "DIR/c.svg", "--planes", "2"},
     2,
     "tobrane: --planes は 3 から 24 までの整数です: 2\n",
     nullptr,
     ""},
    {"steps not a whole number, in english",
     {"--lang", "en", "--construction", "DIR/c.svg", "--steps", "2.5"},
     2,
     "tobrane: --steps takes a whole number from 1 up: 2.5\n",
     nullptr,
     ""},
    {"planes without a construction",
     {"--net", "DIR/n.svg", "--planes", "5"},
     2,
     "tobrane: --planes は --construction と一緒に使います。\n",
     nullptr,
     ""},
    {"refused parameters",
     {"--construction", "DIR/c.pdf", "--params", "130,260,115,80"},
     2,
     "tobrane: --params: 円柱の太さが不正です！ （72.500以下）\n",
     nullptr,
     ""},
    {"svg into a missing directory",
     {"--construction", "DIR/missing/c.svg", "--lang", "ja"},
     2,
     "tobrane: DIR/missing/c.svg: ﾊﾟｽが見つかりません。(ｺｰﾄﾞ 76)\n",
     nullptr,
     ""},
    {"pdf over a directory",
     {"--construction", "DIR/folder.pdf", "--lang", "ja"},
     2,
     "tobrane: DIR/folder.pdf: ﾊﾟｽはﾌｫﾙﾀﾞです。ﾌｧｲﾙ名を指定してください。(ｺｰﾄﾞ 77)\n",
     nullptr,
     ""},
};

// Adds nothing to the gtest base; it gives TEST_P and INSTANTIATE_TEST_SUITE_P the one suite name
// they must share.
class ConstructionCommand : public testing::TestWithParam<Invocation> {};

} // namespace

TEST_P(ConstructionCommand, ExitStatusMessageAndFile) {
    // "folder.pdf" must match the name in the table's last row, which expects a directory to stand
    // there.
    checkInvocation(TOBRANE_EXECUTABLE, GetParam(), "construction", "folder.pdf");
}

// gtest accepts only letters, digits and underscores in a case name and no name twice, but the
// labels hold spaces and commas, so caseName turns each row into a usable one.
INSTANTIATE_TEST_SUITE_P(Invocations, ConstructionCommand, testing::ValuesIn(invocations),
                         [](const auto &p) { return caseName(p); });

// Without --lang the texts follow the desktop's language.
TEST(ConstructionCommandLanguage, FollowsTheDesktop) {
    // The first pair spells out its type because a bare braced list gives the loop nothing to
    // deduce from.
    for (const auto &[lang, title] :
         {std::pair<const char *, const char *>{"ja_JP.UTF-8", "作図：切断平面による交線"},
          {"en_US.UTF-8", "Construction: the meeting curve by cutting planes"}}) {
        SCOPED_TRACE(lang);
        // The process id keeps test processes running side by side apart. Both rounds use the same
        // path, so the removal below is what gives the second an empty directory.
        const fs::path dir =
            fs::temp_directory_path() / ("tobrane-construction-lang-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        const Outcome o = run(TOBRANE_EXECUTABLE, {"--construction", (dir / "c.svg").string()}, dir,
                              {std::string("LANG=") + lang});
        // EXPECT rather than ASSERT, so that a failure still reaches the removal of both folders.
        EXPECT_EQ(o.status, 0) << o.err;
        EXPECT_NE(contents(dir / "c.svg").find(title), std::string::npos);
        fs::remove_all(dir);
        fs::remove_all(settingsFolder(dir));
    }
}
