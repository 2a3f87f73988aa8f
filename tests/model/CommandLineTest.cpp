// The command line: good and bad invocations.
#include "model/CommandLine.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

namespace {

// One command line and what parsing it should give. When error is set, only the message is
// compared, so action, file and params in such a row are filler and say nothing of what the parser
// leaves in its result.
struct CommandCase {
    const char *name;
    std::vector<std::string> args;
    CommandAction action;
    std::string file;
    Dimensions params;
    std::string error; // empty: accepted
};

// The expected params of each accepted case that gives no --params, in the order R, H, h, r. The
// help test looks for the same four numbers as text, so a change here needs the same change there.
const Dimensions startup{130, 260, 115, 55};

// Options are tried in both forms, value as the next argument and value joined by an equals sign,
// and before or after each other. The refused sets differ in kind: R = 160 breaks its own range of
// 50 to 150, while r = 73 fails only together with the other three, since the limit is (260 - 115)
// * 130 / 260 = 72.5. The messages are compared whole, so a change of wording in the parser has to
// be repeated here.
const CommandCase commandCases[] = {
    {"no arguments opens the windows", {}, CommandAction::Window, "", startup, ""},
    {"net as svg", {"--net", "out.svg"}, CommandAction::Net, "out.svg", startup, ""},
    {"net as PDF joined by equals", {"--net=a/b.PDF"}, CommandAction::Net, "a/b.PDF", startup, ""},
    {"net with params",
     {"--net", "n.pdf", "--params", "150,300,100,100"},
     CommandAction::Net,
     "n.pdf",
     {150, 300, 100, 100},
     ""},
    {"picture with fractional params",
     {"--params=120.5,250,110,40", "--picture", "v.png"},
     CommandAction::Picture,
     "v.png",
     {120.5, 250, 110, 40},
     ""},
    {"help", {"--help"}, CommandAction::Help, "", startup, ""},
    {"help path", {"--help-path"}, CommandAction::HelpPath, "", startup, ""},
    {"net without a file", {"--net"}, CommandAction::Net, "", startup, "--net には値が必要です。"},
    {"net to a png",
     {"--net", "n.png"},
     CommandAction::Net,
     "",
     startup,
     "--net のファイル名は .svg か .pdf で終わります: n.png"},
    {"picture to a pdf",
     {"--picture", "p.pdf"},
     CommandAction::Picture,
     "",
     startup,
     "--picture のファイル名は .png か .svg で終わります: p.pdf"},
    {"net and picture at once",
     {"--net", "n.svg", "--picture", "p.png"},
     CommandAction::Net,
     "n.svg",
     startup,
     "--picture は --net と一緒には使えません。"},
    {"three params",
     {"--net", "n.svg", "--params", "130,260,115"},
     CommandAction::Net,
     "n.svg",
     startup,
     "--params は R,H,h,r の四つの数です: 130,260,115"},
    {"a word for a param",
     {"--net", "n.svg", "--params", "130,260,abc,55"},
     CommandAction::Net,
     "n.svg",
     startup,
     "--params は R,H,h,r の四つの数です: 130,260,abc,55"},
    {"a param out of its range",
     {"--net", "n.svg", "--params", "160,260,115,55"},
     CommandAction::Net,
     "n.svg",
     startup,
     "--params: R は 50 から 150 の範囲です。"},
    {"a refused set gives the panel's message on one line",
     {"--net", "n.svg", "--params", "130,260,115,73"},
     CommandAction::Net,
     "n.svg",
     startup,
     "--params: 円柱の太さが不正です！ （72.500以下）"},
    {"params without an output",
     {"--params", "130,260,115,55"},
     CommandAction::Window,
     "",
     {130, 260, 115, 55},
     "--params は --net か --picture と一緒に使います。"},
    {"unknown option",
     {"--nett", "n.svg"},
     CommandAction::Window,
     "",
     startup,
     "不明なオプションです: --nett"},
    {"stray word", {"n.svg"}, CommandAction::Window, "", startup, "不明な引数です: n.svg"},
    {"help takes no value",
     {"--help=1"},
     CommandAction::Window,
     "",
     startup,
     "--help は値をとりません。"},
};

// Googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CommandCase. Without it a failing case would be printed as raw bytes instead of by its name.
void PrintTo(const CommandCase &c, std::ostream *out) {
    *out << c.name;
}

// Adds nothing to the base: it gives the table's cases a suite name of their own, apart from the
// plain CommandLine tests below.
class CommandTable : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandTable, ActionFileParametersOrMessage) {
    const CommandCase &c = GetParam();
    const CommandLineResult result = parseCommandLine(c.args);
    EXPECT_EQ(result.error, c.error);
    // A refused command line has no further promise to check.
    if (!c.error.empty())
        return;
    EXPECT_EQ(result.command.action, c.action);
    EXPECT_EQ(result.command.file, c.file);
    // Exact comparison is sound here: the whole numbers and 120.5 have exact binary forms, so
    // reading them from text loses nothing.
    EXPECT_EQ(result.command.params.coneRadius, c.params.coneRadius);
    EXPECT_EQ(result.command.params.coneHeight, c.params.coneHeight);
    EXPECT_EQ(result.command.params.cylHeight, c.params.cylHeight);
    EXPECT_EQ(result.command.params.cylRadius, c.params.cylRadius);
}

// Googletest accepts only letters, digits and underscores in a test's name, and the case names
// hold spaces, so the name goes through caseName.
INSTANTIATE_TEST_SUITE_P(CommandLine, CommandTable, ::testing::ValuesIn(commandCases),
                         [](const auto &p) { return caseName(p); });

// The refused values cover separate reasons: 0.75 and 3.25 are on the quarter grid but one step
// outside the range, 1.3 is inside the range but off the grid, and x is no number.
TEST(CommandLine, ScaleInQuarterStepsFromOneToThree) {
    const struct {
        const char *value;
        bool ok;
    } cases[] = {{"1", true},     {"1.25", true},  {"3", true},    {"2.5", true},
                 {"0.75", false}, {"3.25", false}, {"1.3", false}, {"x", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        const CommandLineResult r = parseCommandLine({"--scale", c.value});
        EXPECT_EQ(r.ok(), c.ok) << r.error;
        // The scale is dereferenced only for values that should pass. Quarters are exact in
        // binary, so equality with std::stod holds without a tolerance.
        if (c.ok)
            EXPECT_EQ(*r.command.scale, std::stod(c.value));
        else
            EXPECT_EQ(r.error,
                      std::string("--scale は 1 から 3 までの 0.25 刻みの数です: ") + c.value);
    }
}

TEST(CommandLine, LanguageIsJapaneseOrEnglish) {
    EXPECT_EQ(parseCommandLine({"--lang", "en"}).command.language, "en");
    EXPECT_EQ(parseCommandLine({"--lang=ja"}).command.language, "ja");
    EXPECT_EQ(parseCommandLine({"--lang", "de"}).error, "--lang は ja か en です: de");
}

TEST(CommandLine, LayoutIsSingleOrWindows) {
    EXPECT_EQ(parseCommandLine({"--layout", "single"}).command.layout, WindowLayout::Single);
    EXPECT_EQ(parseCommandLine({"--layout=windows"}).command.layout, WindowLayout::Windows);
    // With no --layout the field stays empty rather than taking a default, so a caller can tell an
    // absent option from a chosen one.
    EXPECT_FALSE(parseCommandLine({}).command.layout);
    EXPECT_EQ(parseCommandLine({"--layout", "tabs"}).error,
              "--layout は single か windows です: tabs");
}

// The value offscreen has to travel with -platform: taken alone it would be a stray word, which
// the table above expects to be refused. The program's own --lang en stands between the Qt options
// and must drop out without disturbing their order.
TEST(CommandLine, QtOptionsArePassedOnWithTheirValues) {
    const CommandLineResult r =
        parseCommandLine({"-platform", "offscreen", "--lang", "en", "-reverse"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.command.qtArguments,
              (std::vector<std::string>{"-platform", "offscreen", "-reverse"}));
}

// The list of options is kept by hand, so a new option is covered only once its name is added
// here.
TEST(CommandLine, HelpListsEveryOptionWithTheStartupParameters) {
    const std::string help = commandLineHelp();
    for (const char *option : {"--net", "--picture", "--params", "--scale", "--lang", "--layout",
                               "--help-path", "--help"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    EXPECT_NE(help.find("130,260,115,55"), std::string::npos);
}

} // namespace
