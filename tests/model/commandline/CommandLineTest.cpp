// The command line: good and bad invocations.
#include "model/commandline/CommandLine.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Feeds argument lists to parseCommandLine and checks the command, or the exact Japanese message,
// that comes back. Table rows cover whole invocations; the tests after them take one option or one
// rule at a time, such as refusing a repeated option or quoting a bad value briefly. An accepted
// line is read from `command`, a refused one is judged by `error`. The quoting, the language
// look-up and the help text are also called directly, without the parser.
struct CommandCase {
    const char *name;
    std::vector<std::string> args;
    CommandAction action;
    std::string file;
    Dimensions params;
    std::string error; // empty: accepted
};

// What the parser is expected to give when no parameters are named. The order is that of --params:
// R, H, h, r.
const Dimensions startup{130, 260, 115, 55};

// Rows with an error still fill in an action, file and parameters, but the test does not compare
// them. The limit of 72.500 in the refused set is the cone's radius at the cylinder's top: 130 ×
// (260 − 115) / 260 = 72.5, so r = 73 is refused while the row with 70 passes. The row
// 150,300,100,100 sits exactly on its limit, 150 × (300 − 100) / 300 = 100, and shows that
// equality is allowed.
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
     "--net のファイル名は .svg か .pdf か .dxf で終わります: n.png"},
    {"net as dxf for cutting",
     {"--net", "n.DXF", "--thickness", "1.5"},
     CommandAction::Net,
     "n.DXF",
     startup,
     ""},
    {"cutter with an svg",
     {"--net", "n.svg", "--cutter"},
     CommandAction::Net,
     "n.svg",
     startup,
     ""},
    {"cutter with a pdf",
     {"--net", "n.pdf", "--cutter"},
     CommandAction::Net,
     "n.pdf",
     startup,
     "--cutter は --net FILE.svg と、--thickness と --seam は --net と一緒に使います。"},
    {"seam moved between the holes",
     {"--net", "n.svg", "--seam", "-20"},
     CommandAction::Net,
     "n.svg",
     startup,
     ""},
    {"seam through a hole",
     {"--net", "n.svg", "--seam", "60"},
     CommandAction::Net,
     "n.svg",
     startup,
     "--seam: この寸法では継ぎ目は -33° から 33° の範囲です。"},
    {"thickness beyond 3 mm",
     {"--net", "n.svg", "--thickness", "3.5"},
     CommandAction::Net,
     "n.svg",
     startup,
     "--thickness は 0 から 3 までの数です: 3.5"},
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
    {"params open the windows with them",
     {"--params", "120,250,100,40"},
     CommandAction::Window,
     "",
     {120, 250, 100, 40},
     ""},
    {"a parameter file with an output",
     {"set.tobrane", "--net", "n.svg"},
     CommandAction::Net,
     "n.svg",
     startup,
     "set.tobrane はほかのオプションなしで開きます。"},
    {"solid as STL with params",
     {"--solid", "s.STL", "--params", "130,260,115,70"},
     CommandAction::Solid,
     "s.STL",
     {130, 260, 115, 70},
     ""},
    {"solid as 3MF", {"--solid=s.3mf"}, CommandAction::Solid, "s.3mf", startup, ""},
    {"solid as OBJ",
     {"--solid", "s.obj"},
     CommandAction::Solid,
     "",
     startup,
     "--solid のファイル名は .stl か .3mf で終わります: s.obj"},
    {"part of no solid",
     {"--solid", "s.stl", "--part", "sphere"},
     CommandAction::Solid,
     "",
     startup,
     "--part は cone、cylinder か both です: sphere"},
    {"part without a solid",
     {"--net", "n.svg", "--part", "cone"},
     CommandAction::Net,
     "",
     startup,
     "--part は --solid と一緒に使います。"},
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

// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure
// instead of the struct's raw bytes, so it has to stay in the namespace of CommandCase.
void PrintTo(const CommandCase &c, std::ostream *out) {
    *out << c.name;
}

// `text` with every `from` made `to`.
std::string replaced(std::string text, const std::string &from, const std::string &to) {
    // The search resumes behind the inserted text, so a `to` that contains `from` is not replaced
    // again without end. `from` must not be empty: an empty string is found at every position and
    // the loop would never finish.
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

class CommandTable : public ::testing::TestWithParam<CommandCase> {};

// The message is compared first, for accepted rows too: there it must be empty, so an unexpected
// refusal shows its text in the failure.
TEST_P(CommandTable, ActionFileParametersOrMessage) {
    const CommandCase &c = GetParam();
    const CommandLineResult result = parseCommandLine(c.args);
    EXPECT_EQ(result.error, c.error);
    // A refused line promises nothing about its command, so the comparison ends with the message.
    if (!c.error.empty())
        return;
    EXPECT_EQ(result.command.action, c.action);
    EXPECT_EQ(result.command.file, c.file);
    EXPECT_EQ(result.command.params.coneRadius, c.params.coneRadius);
    EXPECT_EQ(result.command.params.coneHeight, c.params.coneHeight);
    EXPECT_EQ(result.command.params.cylHeight, c.params.cylHeight);
    EXPECT_EQ(result.command.params.cylRadius, c.params.cylRadius);
}

// The row names contain spaces, which GoogleTest does not allow in a test name, so they go through
// caseName first. The resulting names have to differ from one another, or the suite cannot be
// registered.
INSTANTIATE_TEST_SUITE_P(CommandLine, CommandTable, ::testing::ValuesIn(commandCases),
                         [](const auto &p) { return caseName(p); });

// The refused values fail in different ways but share one message: 0.75 and 3.25 are quarter steps
// outside the range, 1.3 is in the range but off the steps, and x is no number.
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
        // Quarters are exact in binary floating point, so plain equality is enough here. The scale
        // is read only for an accepted value, as there is none to read after a refusal.
        if (c.ok)
            EXPECT_EQ(*r.command.scale, std::stod(c.value));
        else
            EXPECT_EQ(r.error,
                      std::string("--scale は 1 から 3 までの 0.25 刻みの数です: ") + c.value);
    }
}

TEST(CommandLine, SolidPartIsBothUnlessGiven) {
    EXPECT_EQ(parseCommandLine({"--solid", "s.stl"}).command.part, SolidPart::Both);
    // Here --part comes before the --solid it belongs to. Whether the two go together can
    // therefore be decided only once the whole line has been read, not at the moment --part is
    // met.
    EXPECT_EQ(parseCommandLine({"--part", "cone", "--solid", "s.stl"}).command.part,
              SolidPart::Cone);
    EXPECT_EQ(parseCommandLine({"--solid", "s.stl", "--part=cylinder"}).command.part,
              SolidPart::Cylinder);
}

// The words given to --contents replace the default choice and do not add to it: after
// construction,net the questions and quantities, on by default, are off.
TEST(CommandLine, WorksheetContentsAreTheWordsListed) {
    const CommandLineResult plain =
        parseCommandLine({"--worksheet", "s.pdf", "--answers", "k.pdf"});
    EXPECT_TRUE(plain.command.contents.questions && plain.command.contents.quantities);
    EXPECT_FALSE(plain.command.contents.net || plain.command.contents.construction);
    const CommandLineResult chosen = parseCommandLine(
        {"--worksheet", "s.pdf", "--answers", "k.pdf", "--contents=construction,net"});
    // Stops the test on a refusal, since the contents checked below would then mean nothing.
    ASSERT_TRUE(chosen.ok()) << chosen.error;
    const SheetContents &c = chosen.command.contents;
    EXPECT_TRUE(c.construction && c.net);
    EXPECT_FALSE(c.questions || c.quantities);
    const std::string words = "--contents は questions、quantities、net、construction をコンマで"
                              "区切って並べます: ";
    // Each word between commas has to match exactly, so an empty list, the empty word after a
    // trailing comma and a capital letter are all refused. The message quotes the whole list and
    // not just the word at fault: for questions,values it ends in questions,values.
    const struct {
        std::string value;
        std::string error;
    } refused[] = {{"questions,values", words + "questions,values"},
                   {"", words},
                   {"net,", words + "net,"},
                   {"Construction", words + "Construction"}};
    for (const auto &r : refused)
        EXPECT_EQ(
            parseCommandLine({"--worksheet", "s.pdf", "--answers", "k.pdf", "--contents", r.value})
                .error,
            r.error);
    // The value net is a good one, so this message can only come from the missing --worksheet.
    EXPECT_EQ(parseCommandLine({"--net", "n.svg", "--contents", "net"}).error,
              "--contents は --worksheet と一緒に使います。");
}

TEST(CommandLine, TheConstructionsPaperIsA4UnlessA3IsNamed) {
    const std::vector<std::string> sheets = {"--worksheet", "s.pdf",      "--answers",
                                             "k.pdf",       "--contents", "net,construction"};
    EXPECT_EQ(parseCommandLine(sheets).command.contents.constructionPaper, PaperSize::A4);
    // The paper is put once before --worksheet and once after --contents. Both have to work, so
    // the parser may not demand that the construction be known by the time it reads the paper.
    for (const bool first : {true, false}) {
        std::vector<std::string> args = sheets;
        args.insert(first ? args.begin() : args.end(), {"--construction-paper", "a3"});
        const CommandLineResult r = parseCommandLine(args);
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(r.command.contents.constructionPaper, PaperSize::A3);
        EXPECT_TRUE(r.command.contents.construction && r.command.contents.net);
    }
    // One message serves two situations: a worksheet whose contents lack the construction, and a
    // line with no worksheet at all. Naming no contents counts as lacking it, since the default
    // leaves the construction out.
    const std::string without = "--construction-paper は --worksheet の --contents に "
                                "construction があるときに使います。";
    // The first row breaks two rules at once, a capital in A3 and no construction in the contents.
    // The message about the value is the one expected, so the value is checked before the pairing.
    const struct {
        std::vector<std::string> args;
        std::string error;
    } refused[] = {
        {{"--worksheet", "s.pdf", "--answers", "k.pdf", "--construction-paper", "A3"},
         "--construction-paper は a4 か a3 です: A3"},
        {{"--worksheet", "s.pdf", "--answers", "k.pdf", "--construction-paper", "a3"}, without},
        {{"--construction", "c.pdf", "--construction-paper", "a3"}, without},
    };
    for (const auto &r : refused)
        EXPECT_EQ(parseCommandLine(r.args).error, r.error);
}

TEST(CommandLine, AParameterFileOpensTheWindows) {
    // The extension is recognised in capitals too, and the name comes back with its case, folder
    // and space unchanged. --lang is allowed beside a parameter file, unlike an output option such
    // as --net.
    const CommandLineResult r = parseCommandLine({"--lang", "en", "lessons/Set 1.TOBRANE"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.command.action, CommandAction::Window);
    EXPECT_EQ(r.command.lessonFile, "lessons/Set 1.TOBRANE");
    // Only one parameter file can be opened, so the second counts as a stray argument and is the
    // one named.
    EXPECT_EQ(parseCommandLine({"a.tobrane", "b.tobrane"}).error, "不明な引数です: b.tobrane");
}

TEST(CommandLine, LanguageIsJapaneseOrEnglish) {
    EXPECT_EQ(parseCommandLine({"--lang", "en"}).command.language, "en");
    EXPECT_EQ(parseCommandLine({"--lang=ja"}).command.language, "ja");
    EXPECT_EQ(parseCommandLine({"--lang", "de"}).error, "--lang は ja か en です: de");
}

TEST(CommandLine, LayoutIsSingleOrWindows) {
    EXPECT_EQ(parseCommandLine({"--layout", "single"}).command.layout, WindowLayout::Single);
    EXPECT_EQ(parseCommandLine({"--layout=windows"}).command.layout, WindowLayout::Windows);
    // With no --layout the field stays unset, so a caller can tell that nothing was chosen from
    // either of the two layouts.
    EXPECT_FALSE(parseCommandLine({}).command.layout);
    EXPECT_EQ(parseCommandLine({"--layout", "tabs"}).error,
              "--layout は single か windows です: tabs");
}

// Options for Qt are collected in the order given, in the same spelling: a joined value stays
// joined and a separate one stays a separate argument. The program's own --lang is left out of
// that list.
TEST(CommandLine, QtOptionsArePassedOnWithTheirValues) {
    const CommandLineResult r =
        parseCommandLine({"-platform", "offscreen", "--lang", "en", "-reverse", "-style=fusion",
                          "-display", ":1", "-qmljsdebugger=port:1234", "-widgetcount"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.command.qtArguments,
              (std::vector<std::string>{"-reverse", "-style=fusion", "-display", ":1",
                                        "-qmljsdebugger=port:1234", "-widgetcount"}));
    // -platform is taken out of the passed arguments and kept in a field of its own, so whoever
    // starts Qt has to apply it from there.
    EXPECT_EQ(r.command.platform, "offscreen");
}

// A single dash is not a short form of the program's own options, so -net is unknown. The spelling
// matters for Qt's options as well: -platform takes its value only as the next argument,
// -qmljsdebugger only after an equals sign. A known option such as -style at the end of the line
// is told that its value is missing.
TEST(CommandLine, OtherSingleDashArgumentsAreRefused) {
    const struct {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{"-x"}, "不明なオプションです: -x"},
        {{"-net", "x.svg"}, "不明なオプションです: -net"},
        {{"-platform=offscreen"}, "不明なオプションです: -platform=offscreen"},
        {{"-qmljsdebugger"}, "不明なオプションです: -qmljsdebugger"},
        {{"-style"}, "-style には値が必要です。"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args[0]);
        EXPECT_EQ(parseCommandLine(c.args).error, c.error);
    }
}

TEST(CommandLine, ArgumentsAreQuotedOnOneLineAndShort) {
    const std::string forty(40, 'x');
    std::string kana;
    // Each of these kana takes three bytes in UTF-8. The 45 of them make 135 bytes, and the
    // expected cut after 40 characters falls at byte 120; a limit counted in bytes would stop much
    // earlier.
    for (int i = 0; i < 45; ++i)
        kana += "あ";
    const struct {
        const char *name;
        std::string arg;
        std::string quoted;
    } cases[] = {
        {"short", "n.svg", "n.svg"},
        {"line breaks and a tab", "a\nb\r\nc\td", "a\\nb\\r\\nc\\td"},
        {"other control characters", std::string("e\x1b[0m\x7f"), "e\\x1b[0m\\x7f"},
        {"a control character of Latin-1 and a line separator", "a\xc2\x85z\xe2\x80\xa8",
         "a\\x85z\\u2028"},
        {"bytes that are not UTF-8", "caf\xe9 \xff\xfe.pdf", "caf\\xe9 \\xff\\xfe.pdf"},
        {"a character cut short", "\xe5\x86", "\\xe5\\x86"},
        {"an encoded surrogate", "\xed\xb3\xa9", "\\xed\\xb3\\xa9"},
        {"forty characters", forty, forty},
        {"forty-one characters", forty + "y", forty + "…"},
        {"kana count as characters", kana, kana.substr(0, 40 * 3) + "…"},
        {"an escaped byte counts as one", std::string(39, 'x') + "\xff\xff",
         std::string(39, 'x') + "\\xff…"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(quotedArgument(c.arg), c.quoted);
    }
}

// Every option that takes a value shows a bad one as the one rule quotes it:
// on one line, and no longer than 40 characters.
TEST(CommandLine, EveryOptionQuotesItsValueOnOneLineAndShort) {
    const std::string huge(100000, 'x');
    // An unknown option is quoted with its two dashes, which leaves 38 of the 40 characters for
    // the value. A value quoted alone shows 40, and the last 38 of those with the ellipsis match
    // this text just as well.
    const std::string cut = std::string(38, 'x') + "…"; // after "--" too
    // Where an option depends on others, its row supplies them, as --planes does with
    // --construction c.svg. Without them the refusal could be about the missing partner, and the
    // bad value would not appear in the message. A new option that takes a value needs a row here.
    const struct {
        std::string name;
        std::vector<std::string> args; // VALUE stands for the bad value
    } options[] = {
        {"--net", {"--net", "VALUE"}},
        {"--net joined", {"--net=VALUE"}},
        {"--picture", {"--picture", "VALUE"}},
        {"--construction", {"--construction", "VALUE"}},
        {"--solid", {"--solid", "VALUE"}},
        {"--worksheet", {"--worksheet", "VALUE", "--answers", "k.pdf"}},
        {"--answers", {"--worksheet", "s.pdf", "--answers", "VALUE"}},
        {"--planes", {"--construction", "c.svg", "--planes", "VALUE"}},
        {"--steps", {"--construction", "c.svg", "--steps", "VALUE"}},
        {"--part", {"--solid", "s.stl", "--part", "VALUE"}},
        {"--params", {"--params", "VALUE"}},
        {"--params-from-code", {"--params-from-code", "VALUE"}},
        {"--variants", {"--worksheet", "s.pdf", "--answers", "k.pdf", "--variants", "VALUE"}},
        {"--seed", {"--worksheet", "s.pdf", "--answers", "k.pdf", "--seed", "VALUE"}},
        {"--contents", {"--worksheet", "s.pdf", "--answers", "k.pdf", "--contents", "VALUE"}},
        {"--construction-paper",
         {"--worksheet", "s.pdf", "--answers", "k.pdf", "--contents", "construction",
          "--construction-paper", "VALUE"}},
        {"--scale", {"--scale", "VALUE"}},
        {"--lang", {"--lang", "VALUE"}},
        {"--thickness", {"--net", "n.svg", "--thickness", "VALUE"}},
        {"--seam", {"--net", "n.svg", "--seam", "VALUE"}},
        {"--layout", {"--layout", "VALUE"}},
        {"an unknown option", {"--VALUE"}},
        {"a stray argument", {"VALUE"}},
        {"a parameter file with an option",
         {"VALUE.tobrane", "--lang", "en", "--scale", "2", "--params-from-code", "K7Q2-05"}},
        {"an output file name", {"--net", "VALUE.svg"}},
        {"a parameter file name", {"VALUE.tobrane"}},
    };
    const struct {
        const char *name;
        std::string value;
        std::string shown;
    } values[] = {
        {"a line break", "x\ny", "x\\ny"},
        {"100 kB", huge, cut},
    };
    for (const auto &o : options)
        for (const auto &v : values) {
            // Names both loop variables in a failure, as the message alone would not tell which
            // pairing went wrong.
            SCOPED_TRACE(o.name + " with " + v.name);
            std::vector<std::string> args;
            for (const std::string &a : o.args)
                args.push_back(replaced(a, "VALUE", v.value));
            const CommandLineResult r = parseCommandLine(args);
            // A file's name may hold a line break; only too long a name is refused.
            if ((o.name == "an output file name" || o.name == "a parameter file name") &&
                v.value.size() < 100) {
                EXPECT_TRUE(r.ok()) << r.error;
                continue;
            }
            // Everything from here on reads the message, so a line accepted by mistake ends the
            // test at once.
            ASSERT_FALSE(r.ok());
            EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
            // The size is in bytes, and the Japanese text takes three for each character. The
            // bound therefore leaves room for the fixed wording around 40 quoted characters, yet
            // is far below the 100000 bytes put in. A failure prints only the first 200 bytes, so
            // the log stays readable.
            EXPECT_LT(r.error.size(), 200u) << r.error.substr(0, 200);
            EXPECT_NE(r.error.find(v.shown), std::string::npos) << r.error;
        }
}

// An option given twice is refused, as only one of its values could count;
// so are Qt's own options.
TEST(CommandLine, EveryOptionIsGivenOnce) {
    // Some of these, such as --cutter, --planes and --answers, are refused on their own for want
    // of a partner. Doubled, they must still give the message about repetition, so that check has
    // to come ahead of the pairing checks.
    const std::vector<std::vector<std::string>> once = {
        {"--help"},
        {"--help-path"},
        {"--cutter"},
        {"--net", "a.svg"},
        {"--picture", "a.png"},
        {"--construction", "a.pdf"},
        {"--solid", "a.stl"},
        {"--worksheet", "a.pdf"},
        {"--answers", "k.pdf"},
        {"--planes", "8"},
        {"--steps", "3"},
        {"--part", "cone"},
        {"--params", "130,260,115,55"},
        {"--params-from-code", "K7Q2-05"},
        {"--variants", "3"},
        {"--seed", "K7Q2"},
        {"--contents", "net"},
        {"--construction-paper", "a3"},
        {"--scale", "2"},
        {"--lang", "en"},
        {"--thickness", "1"},
        {"--seam", "10"},
        {"--layout", "single"},
        {"-platform", "offscreen"},
        {"-style", "fusion"},
        {"-reverse"},
    };
    for (const std::vector<std::string> &option : once) {
        SCOPED_TRACE(option[0]);
        std::vector<std::string> twice = option;
        twice.insert(twice.end(), option.begin(), option.end());
        EXPECT_EQ(parseCommandLine(twice).error, option[0] + " は一度だけ指定できます。");
    }
    // The joined and the separate spelling count as the same option, for the program's options and
    // for Qt's, and the message names the option without its value.
    EXPECT_EQ(parseCommandLine({"--net", "a.svg", "--net=b.svg"}).error,
              "--net は一度だけ指定できます。");
    EXPECT_EQ(parseCommandLine({"-style=fusion", "-style", "windows"}).error,
              "-style は一度だけ指定できます。");
}

// A name that is only an extension would be a hidden file, not the file asked
// for.
TEST(CommandLine, AnOutputFileNeedsANameBeforeItsExtension) {
    // The option under test and its file have to be the last two entries of a row, because the
    // loop takes them from the end. That is why --answers precedes --worksheet in the row that
    // tests the worksheet's name.
    const std::vector<std::vector<std::string>> refused = {
        {"--net", ".svg"},
        {"--net", "out/.DXF"},
        {"--picture", ".png"},
        {"--construction", "a/b/.pdf"},
        {"--solid", ".3mf"},
        {"--answers", "k.pdf", "--worksheet", ".pdf"},
        {"--worksheet", "s.pdf", "--answers", "keys/.pdf"},
    };
    for (const std::vector<std::string> &args : refused) {
        const std::string &name = args[args.size() - 2], &file = args.back();
        SCOPED_TRACE(name + " " + file);
        EXPECT_EQ(parseCommandLine(args).error, name + " のファイル名が拡張子だけです: " + file);
    }
    // Only the part after the last slash counts, and it needs at least one character before the
    // extension. In ..svg that character is a dot, and in .a.svg the name is .a, so both pass; the
    // dot that begins the folder .hidden does not matter.
    for (const char *file : {"a.svg", ".hidden/a.svg", "..svg", ".a.svg"})
        EXPECT_TRUE(parseCommandLine({"--net", file}).ok()) << file;
}

// The language is looked up apart from the parser and is found even on lines the parser refuses,
// such as one with an unknown option or with --lang given twice, where the last one counts. An
// unsupported language or a missing value gives an empty string.
TEST(CommandLine, LanguageOptionOfAnyCommandLine) {
    const struct {
        std::vector<std::string> args;
        std::string language;
    } cases[] = {
        {{"--net", "x.png", "--lang", "en"}, "en"},
        {{"--bogus", "--lang=en"}, "en"},
        {{"--lang", "en", "--lang", "ja"}, "ja"},
        {{"--lang", "de"}, ""},
        {{"--lang"}, ""},
        {{}, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(languageOption(c.args), c.language);
}

// The help lists every option, in groups apart by blank lines: each option
// in the group of the file it changes.
TEST(CommandLine, HelpGroupsEveryOptionWithWhatItWrites) {
    const std::string help = commandLineHelp();
    // Starts with one empty group, so that back() is valid for the lines before the first blank
    // one.
    std::vector<std::string> groups{""};
    for (std::size_t start = 0, end; start < help.size(); start = end + 1) {
        // The help has to end with a line break. Without it `end` would be npos, end + 1 would
        // wrap round to 0 and the loop would begin again from the start.
        end = help.find('\n', start);
        const std::string line = help.substr(start, end - start);
        if (line.empty())
            groups.emplace_back();
        else
            groups.back() += line + "\n";
    }
    // The group holding `option` at the start of one of its lines.
    const auto groupOf = [&groups](const std::string &option) {
        // The two spaces in front tie the match to an option's own entry, and the space behind
        // keeps --params from matching --params-from-code or --help from matching --help-path. A
        // change to the help's indent has to be made here too.
        for (std::size_t g = 0; g < groups.size(); ++g)
            if (groups[g].find("  " + option + " ") != std::string::npos)
                return static_cast<int>(g);
        return -1;
    };
    const std::pair<const char *, const char *> together[] = {
        {"FILE.tobrane", "--scale"},
        {"--layout", "--scale"},
        {"--params", "--params-from-code"},
        {"--net", "--cutter"},
        {"--net", "--thickness"},
        {"--net", "--seam"},
        {"--construction", "--planes"},
        {"--construction", "--steps"},
        {"--solid", "--part"},
        {"--worksheet", "--variants"},
        {"--worksheet", "--seed"},
        {"--worksheet", "--contents"},
        {"--worksheet", "--construction-paper"},
        {"--lang", "--help"},
        {"--lang", "--help-path"},
    };
    for (const auto &[first, second] : together) {
        SCOPED_TRACE(std::string(first) + " and " + second);
        // Two options that are both missing would agree on -1 and pass the comparison below, so
        // the first must be found.
        EXPECT_NE(groupOf(first), -1);
        EXPECT_EQ(groupOf(first), groupOf(second));
    }
    // Each file written, the windows, the parameters and the rest a group of
    // its own.
    std::set<int> apart;
    // A set keeps equal group numbers once, so two of these eight options sharing a group would
    // leave fewer than 8 entries.
    for (const char *option : {"--net", "--picture", "--construction", "--solid", "--worksheet",
                               "--params", "--scale", "--lang"})
        apart.insert(groupOf(option));
    EXPECT_EQ(apart.size(), 8u);
    EXPECT_NE(help.find("FILE.dxf"), std::string::npos);
    EXPECT_NE(help.find("--answers FILE.pdf"), std::string::npos);
    EXPECT_NE(help.find("130,260,115,55"), std::string::npos);
}

} // namespace
