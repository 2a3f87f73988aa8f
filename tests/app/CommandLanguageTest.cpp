// The commands without a window speak the interface's language, chosen as
// the windows choose it: --lang, else the kept choice, else the desktop's;
// and every argument that is not the program's or Qt's is refused on one line.
#include "tests/support/CaseName.h"
#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace program_run;

namespace {

// One run of a command: what it is given, from args to kept, and what it must leave behind, from
// status to holds. The order of the fields is the order of the initializers in cases.
struct LanguageCase {
    const char *name;
    std::vector<std::string> args; // DIR stands for the test's directory
    std::string desktop;           // LANG
    std::string kept;              // the language kept in the settings, or empty
    // 0 where the command did its work, 2 where it refused or failed.
    int status;
    // Compared in full, so an empty one means that nothing may be printed there.
    std::string error;   // the whole of standard error, DIR as above
    // Null also sends the search for holds to standard output.
    const char *written; // the file left in DIR, or null
    std::string holds;   // what the file, or standard output, holds
};

// GoogleTest finds this by the namespace of its argument and prints the name in failure messages
// in place of the bytes of the struct.
void PrintTo(const LanguageCase &c, std::ostream *out) {
    *out << c.name;
}

// These two stand above cases because globals of one file are built in order of definition and
// cases copies them.
const std::string japaneseHelp = "使い方: tobrane [オプション]";
const std::string englishHelp = "Usage: tobrane [options]";

// The language cases set the sources against each other: with LANG=en_US.UTF-8, en kept and --lang
// ja, help must be Japanese, as --lang wins. "--bogus --lang en" on a Japanese desktop is refused
// in English, so --lang counts even after the bad argument. Other cases fix how an argument is
// quoted in a message: 100000 characters are cut to 40 and an ellipsis, the byte e9 comes out as
// \xe9, and a line break as \n, which keeps the message on one line.
const LanguageCase cases[] = {
    {"help on an English desktop", {"--help"}, "en_US.UTF-8", "", 0, "", nullptr, englishHelp},
    {"help on a C desktop", {"--help"}, "C.UTF-8", "", 0, "", nullptr, englishHelp},
    {"help on a Japanese desktop", {"--help"}, "ja_JP.UTF-8", "", 0, "", nullptr, japaneseHelp},
    {"help kept English on a Japanese desktop",
     {"--help"},
     "ja_JP.UTF-8",
     "en",
     0,
     "",
     nullptr,
     englishHelp},
    {"help kept Japanese on an English desktop",
     {"--help"},
     "en_US.UTF-8",
     "ja",
     0,
     "",
     nullptr,
     japaneseHelp},
    {"help lang before the kept choice",
     {"--help", "--lang", "ja"},
     "en_US.UTF-8",
     "en",
     0,
     "",
     nullptr,
     japaneseHelp},
    {"help path of the English interface",
     {"--help-path"},
     "C.UTF-8",
     "",
     0,
     "",
     nullptr,
     "/help-en.txt\n"},
    {"help path of the Japanese interface",
     {"--help-path"},
     "en_US.UTF-8",
     "ja",
     0,
     "",
     nullptr,
     "/help-ja.txt\n"},
    {"net svg captions on an English desktop",
     {"--net", "DIR/net.svg"},
     "en_US.UTF-8",
     "",
     0,
     "",
     "net.svg",
     "Side of the cone"},
    {"net svg captions on a Japanese desktop",
     {"--net", "DIR/net.svg"},
     "ja_JP.UTF-8",
     "",
     0,
     "",
     "net.svg",
     "円錐の側面"},
    {"net pdf failure in English",
     {"--lang", "en", "--net", "DIR/missing/a.pdf"},
     "ja_JP.UTF-8",
     "",
     2,
     "tobrane: DIR/missing/a.pdf: The path was not found. (code 76)\n",
     nullptr,
     ""},
    {"net svg failure kept English",
     {"--net", "DIR/missing/a.svg"},
     "ja_JP.UTF-8",
     "en",
     2,
     "tobrane: DIR/missing/a.svg: The path was not found. (code 76)\n",
     nullptr,
     ""},
    {"picture svg titles on a C desktop",
     {"--picture", "DIR/views.svg"},
     "C.UTF-8",
     "",
     0,
     "",
     "views.svg",
     "Plan and side views"},
    {"picture svg titles kept Japanese",
     {"--picture", "DIR/views.svg"},
     "en_US.UTF-8",
     "ja",
     0,
     "",
     "views.svg",
     "平面図・側面図"},
    {"bad argument on an English desktop",
     {"--net", "net.png"},
     "en_US.UTF-8",
     "",
     2,
     "tobrane: The file name for --net must end in .svg, .pdf or .dxf: net.png\n",
     nullptr,
     ""},
    {"bad argument before the lang",
     {"--bogus", "--lang", "en"},
     "ja_JP.UTF-8",
     "",
     2,
     "tobrane: Unknown option: --bogus\n",
     nullptr,
     ""},
    {"single dash option without a display",
     {"-x"},
     "ja_JP.UTF-8",
     "",
     2,
     "tobrane: 不明なオプションです: -x\n",
     nullptr,
     ""},
    {"single dash net option",
     {"-net", "DIR/x.svg"},
     "en_US.UTF-8",
     "",
     2,
     "tobrane: Unknown option: -net\n",
     nullptr,
     ""},
    {"qt option with a command",
     {"-platform", "offscreen", "-reverse", "--net", "DIR/net.svg"},
     "ja_JP.UTF-8",
     "",
     0,
     "",
     "net.svg",
     "<svg"},
    {"a 100 kB value cut short",
     {"--net", "DIR/net.svg", "--thickness", std::string(100000, 'x')},
     "en_US.UTF-8",
     "",
     2,
     "tobrane: --thickness is a number from 0 to 3: " + std::string(40, 'x') + "…\n",
     nullptr,
     ""},
    {"an option given twice",
     {"--net", "DIR/a.svg", "--net", "DIR/b.svg"},
     "en_US.UTF-8",
     "",
     2,
     "tobrane: --net can be given only once.\n",
     nullptr,
     ""},
    {"a name that is only an extension",
     {"--net", ".svg"},
     "en_US.UTF-8",
     "",
     2,
     "tobrane: The file name for --net is only an extension: .svg\n",
     nullptr,
     ""},
    {"worksheet named in Latin-1 into a missing folder",
     {"--lang", "en", "--worksheet", "DIR/none/caf\xe9.pdf", "--answers", "DIR/k.pdf"},
     "ja_JP.UTF-8",
     "",
     2,
     "tobrane: DIR/none/caf\\xe9.pdf: The path was not found. (code 76)\n",
     nullptr,
     ""},
    {"worksheet named in Latin-1 gone again when its key fails",
     {"--lang", "en", "--worksheet", "DIR/caf\xe9.pdf", "--answers", "DIR/none/k.pdf"},
     "ja_JP.UTF-8",
     "",
     2,
     "tobrane: DIR/none/k.pdf: The path was not found. (code 76)\n",
     nullptr,
     ""},
    {"argument with a line break",
     {"--lang", "en", "bad\nword"},
     "ja_JP.UTF-8",
     "",
     2,
     "tobrane: Unknown argument: bad\\nword\n",
     nullptr,
     ""},
};

class CommandLanguage : public testing::TestWithParam<LanguageCase> {};

} // namespace

// A run has to match in four ways: exit status, standard error, the files left and the text. All
// are EXPECT checks, so one failure does not hide the others and removeScratch() is still reached
// at the end.
TEST_P(CommandLanguage, MessagesAndTextsInTheChosenLanguage) {
    const LanguageCase &c = GetParam();
    const ScratchRun r = runInScratch(TOBRANE_EXECUTABLE, "language", "folder", c.args,
                                      testing::UnitTest::GetInstance()->random_seed(),
                                      {"LANG=" + c.desktop}, c.kept);
    EXPECT_EQ(r.outcome.status, c.status);
    EXPECT_EQ(r.outcome.err, r.expectedError(c.error));
    std::set<std::string> expected{"folder"};
    if (c.written)
        expected.insert(c.written);
    // The set is compared as a whole, so a file too many fails as much as one missing. When
    // --answers fails after --worksheet, the worksheet must not be there, and with --net given
    // twice neither a.svg nor b.svg.
    EXPECT_EQ(entries(r.dir), expected);
    // For --net DIR/net.svg the caption is looked for in net.svg, for --help the usage line in
    // standard output.
    const std::string text = c.written ? contents(r.dir / c.written) : r.outcome.out;
    // An empty holds is found at 0 in any text, so it asks nothing. A failure shows the first 200
    // bytes only, as an SVG file can be long.
    EXPECT_NE(text.find(c.holds), std::string::npos) << text.substr(0, 200);
    removeScratch(r);
}

// Each case becomes a test of its own in the suite Commands/CommandLanguage. GoogleTest wants
// names of letters, digits and underscores, each used once, so two cases must not come out alike
// from caseName().
INSTANTIATE_TEST_SUITE_P(Commands, CommandLanguage, testing::ValuesIn(cases),
                         [](const auto &p) { return caseName(p); });

// Where Qt could not start a window system it would abort with several lines:
// without a display, on a display nobody serves or on a platform Qt does not
// have, the program says so on one line in the interface's language. A
// command writes offscreen whatever -platform or QT_QPA_PLATFORM names, and
// refuses only a platform there is not.
TEST(CommandLanguage, WithoutAWindowSystemOneLineInsteadOfAnAbort) {
    const struct {
        const char *name;
        std::vector<std::string> args;        // DIR stands for the test's directory
        std::vector<std::string> environment; // besides no display and LANG=en_US.UTF-8
        int status;
        // Only a beginning, because the rest can depend on the machine: the list after "there are"
        // names the platforms of the Qt installed.
        std::string error;   // how standard error begins; it is one line
        const char *written; // the file left in DIR, or null
    } cases[] = {
        {"windows without a display",
         {},
         {},
         2,
         "tobrane: There is no display to open the windows on (not set: DISPLAY, "
         "WAYLAND_DISPLAY).\n",
         nullptr},
        {"windows on xcb without a display",
         {"-platform", "xcb"},
         {},
         2,
         "tobrane: There is no display to open the windows on (not set: DISPLAY).\n",
         nullptr},
        {"windows on xcb from the environment, in Japanese",
         {"--lang", "ja"},
         {"QT_QPA_PLATFORM=xcb"},
         2,
         "tobrane: ウィンドウを開くディスプレイがありません (設定されていないもの: DISPLAY)。\n",
         nullptr},
        {"windows on a platform there is not",
         {"-platform", "bogus"},
         {},
         2,
         "tobrane: There is no Qt platform bogus (there are ",
         nullptr},
        {"windows on a display nobody serves",
         {},
         {"DISPLAY=:999999"},
         2,
         "tobrane: The windows cannot open: could not connect to display :999999\n",
         nullptr},
        {"net on xcb", {"-platform", "xcb", "--net", "DIR/net.svg"}, {}, 0, "", "net.svg"},
        {"net with xcb from the environment",
         {"--net", "DIR/net.svg"},
         {"QT_QPA_PLATFORM=xcb"},
         0,
         "",
         "net.svg"},
        {"net on a platform there is not",
         {"-platform", "bogus", "--net", "DIR/net.svg"},
         {},
         2,
         "tobrane: There is no Qt platform bogus (there are ",
         nullptr},
    };
    // One test runs the whole table; SCOPED_TRACE adds the case's name to a failure, which the
    // checks alone would not show.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> environment{"LANG=en_US.UTF-8"};
        environment.insert(environment.end(), c.environment.begin(), c.environment.end());
        const ScratchRun r =
            runInScratch(TOBRANE_EXECUTABLE, "platform", "folder", c.args,
                         testing::UnitTest::GetInstance()->random_seed(), environment);
        EXPECT_EQ(r.outcome.status, c.status);
        // rfind() from position 0 can match only at the start, so this asks whether standard error
        // begins with the text. An empty text matches any output, and the commands that succeed
        // are judged by status and file.
        EXPECT_EQ(r.outcome.err.rfind(r.expectedError(c.error), 0), 0u) << r.outcome.err;
        // A success may print nothing, hence at most one line break and not exactly one.
        EXPECT_LE(std::count(r.outcome.err.begin(), r.outcome.err.end(), '\n'), 1) << r.outcome.err;
        std::set<std::string> expected{"folder"};
        if (c.written)
            expected.insert(c.written);
        // A refused platform must leave no net.svg: with -platform bogus, only folder may be
        // there.
        EXPECT_EQ(entries(r.dir), expected);
        removeScratch(r);
    }
}
