// Reading the command line: options, their values and their checks.
#include "model/commandline/CommandLine.h"

#include "model/commandline/InterfaceChoice.h"
#include "model/lesson/Worksheet.h"
#include "model/net/NetPaperModel.h"
#include "model/parameters/Startup.h"
#include "model/parameters/Validation.h"
#include "model/run/Picture.h"
#include "model/text/FileName.h"
#include "model/text/NumberText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <set>

namespace {

// Turns the argument list into one command. A Parser walks the arguments once, left to right; the
// handler found for each option checks its value and writes it into the shared result, and the
// first error ends the walk. Rules about options used together wait until the walk is over, so
// options can come in any order. A separate, lenient scan finds the language alone, and the help
// text is put together from translated groups.
constexpr const char *context = "CommandLine";

// The options Qt's documentation lists for every Qt program: those whose
// value is the next argument, those without a value, and those whose value
// is joined to them.
constexpr std::array<const char *, 12> qtValueOptions = {
    "-platform",        "-platformpluginpath", "-platformtheme", "-plugin",
    "-qwindowgeometry", "-qwindowicon",        "-qwindowtitle",  "-session",
    "-style",           "-stylesheet",         "-display",       "-geometry"};
constexpr std::array<const char *, 5> qtFlagOptions = {"-reverse", "-widgetcount", "-nograb",
                                                       "-dograb", "-sync"};
// "-style" and "-stylesheet" are also in qtValueOptions, so both "-style NAME" and "-style=NAME"
// are taken.
constexpr std::array<const char *, 3> qtJoinedOptions = {
    "-style=", "-stylesheet=", "-qmljsdebugger="};

template <std::size_t n>
bool isOneOf(const std::array<const char *, n> &options, const std::string &arg) {
    for (const char *option : options)
        if (arg == option)
            return true;
    return false;
}

// A prefix test that also wants something after the "=": "-style=x" has 8 characters against the
// prefix's 7 and passes, while a bare "-style=" does not and ends up refused as unknown.
bool isJoinedQtOption(const std::string &arg) {
    for (const char *option : qtJoinedOptions)
        if (arg.rfind(option, 0) == 0 && arg.size() > std::strlen(option))
            return true;
    return false;
}

// The options that name a file to write: the action each chooses (Window for
// none), the extensions it takes and its refusal of any other.
struct OutputOption {
    const char *name;
    CommandAction action;
    std::array<const char *, 3> extensions; // null after the last
    // Its %1 is the option's name and its %2 the file as messages quote it.
    const char *otherExtension;
};

// Each name here also needs a row in Parser::optionNamed with outputFile as its handler. --answers
// keeps the action Window because it only accompanies --worksheet; finish() checks that the two
// come together.
const OutputOption outputOptions[] = {
    {"--net",
     CommandAction::Net,
     {"svg", "pdf", "dxf"},
     QT_TRANSLATE_NOOP("CommandLine", "%1 のファイル名は .svg か .pdf か .dxf で終わります: %2")},
    {"--picture",
     CommandAction::Picture,
     {"png", "svg", nullptr},
     QT_TRANSLATE_NOOP("CommandLine", "%1 のファイル名は .png か .svg で終わります: %2")},
    {"--construction",
     CommandAction::Construction,
     {"svg", "pdf", nullptr},
     QT_TRANSLATE_NOOP("CommandLine", "%1 のファイル名は .svg か .pdf で終わります: %2")},
    {"--solid",
     CommandAction::Solid,
     {"stl", "3mf", nullptr},
     QT_TRANSLATE_NOOP("CommandLine", "%1 のファイル名は .stl か .3mf で終わります: %2")},
    {"--worksheet",
     CommandAction::Worksheet,
     {"pdf", nullptr, nullptr},
     QT_TRANSLATE_NOOP("CommandLine", "%1 のファイル名は .pdf で終わります: %2")},
    {"--answers",
     CommandAction::Window,
     {"pdf", nullptr, nullptr},
     QT_TRANSLATE_NOOP("CommandLine", "%1 のファイル名は .pdf で終わります: %2")},
};

// Null for a name outside the table. outputFile dereferences the result unchecked, so it may be
// the handler of names in this table only.
const OutputOption *outputOption(const std::string &name) {
    for (const OutputOption &o : outputOptions)
        if (name == o.name)
            return &o;
    return nullptr;
}

// The longest path the system takes, in bytes (PATH_MAX less the zero that
// ends it).
constexpr std::size_t longestPath = 4095;

// Whether the last part of the path `file` is nothing but its extension
// (".svg"): a hidden file, not a name.
bool onlyExtension(const std::string &file) {
    // For "out/.svg" the slash is at 3, so the last part starts at 4, where the last dot is too:
    // only an extension. For "out/a.svg" the dot is at 5 and the name passes. Without a dot the
    // search gives npos, which never equals the start.
    const std::size_t slash = file.find_last_of('/');
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    return file.find_last_of('.') == start;
}

// A decimal number and nothing else.
std::optional<double> number(const std::string &text) {
    // A view into `text`, so that dropping one leading plus copies nothing. Text that readDecimal
    // does not take comes back empty, and each caller turns that into its own refusal.
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    return readDecimal(digits);
}

// Good for one run: run() does not clear the flags, the names given or the error. It keeps
// references to the arguments and the translator, so both must outlive it.
class Parser {
public:
    Parser(const std::vector<std::string> &args, const Translator &tr) : m_args(args), m_tr(tr) {}

    CommandLineResult run() {
        // The startup dimensions go in first, so finish() has lengths to compute the seam's range
        // from even when no option gives them.
        m_result.command.params = startupDimensions();
        // The index is a member because value() moves it past an argument it takes as a value. The
        // loop stops at the first error, and finish() is then skipped, since it would judge a
        // half-read command.
        for (m_i = 0; m_i < m_args.size() && m_result.ok(); ++m_i)
            argument(m_args[m_i]);
        if (m_result.ok())
            finish();
        return m_result;
    }

private:
    using ValueHandler = void (Parser::*)(const std::string &name, const std::string &value);
    using FlagHandler = void (Parser::*)(const std::string &name);

    // One of the program's options: what takes its value, or what it does
    // without one.
    struct Option {
        // Exactly one of the two handlers is set in a row: argument() calls `flag` if there is one
        // and otherwise calls `value` without testing it.
        const char *name;
        ValueHandler value = nullptr;
        FlagHandler flag = nullptr;
    };

    // Finds an option by its exact name, without any "=value" part; null means unknown. The rows
    // for --planes and --steps share one handler, as do the output files, so handlers are passed
    // the name to tell them apart.
    static const Option *optionNamed(const std::string &name) {
        static const Option options[] = {
            {"--help", nullptr, &Parser::helpFlag},
            {"--help-path", nullptr, &Parser::helpFlag},
            {"--cutter", nullptr, &Parser::cutterFlag},
            {"--net", &Parser::outputFile},
            {"--picture", &Parser::outputFile},
            {"--construction", &Parser::outputFile},
            {"--solid", &Parser::outputFile},
            {"--worksheet", &Parser::outputFile},
            {"--answers", &Parser::outputFile},
            {"--planes", &Parser::count},
            {"--steps", &Parser::count},
            {"--part", &Parser::part},
            {"--params", &Parser::params},
            {"--params-from-code", &Parser::paramsFromCode},
            {"--variants", &Parser::variants},
            {"--seed", &Parser::seed},
            {"--contents", &Parser::contents},
            {"--construction-paper", &Parser::constructionPaper},
            {"--scale", &Parser::scale},
            {"--lang", &Parser::language},
            {"--thickness", &Parser::thickness},
            {"--seam", &Parser::seam},
            {"--layout", &Parser::layout},
        };
        for (const Option &o : options)
            if (name == o.name)
                return &o;
        return nullptr;
    }

    // The context must be the one the QT_TRANSLATE_NOOP marks name, or the lookup would not find
    // the marked texts.
    std::string text(const char *source) const { return m_tr.text(context, source); }

    // Keeps the first message only. Callers such as finish() can therefore go on to further checks
    // after a failure without replacing what the user is told.
    void fail(const std::string &message) {
        if (m_result.ok())
            m_result.error = message;
    }

    // Refuses `value` with `message`, whose %1 is the value as a message
    // quotes it.
    void refuse(const char *message, const std::string &value) {
        fail(withArgs(text(message), {quotedArgument(value)}));
    }

    // The value of option `name`: joined by "=" or the next argument.
    std::optional<std::string> value(const std::string &name, const std::string *joined) {
        // A joined value counts even when empty: "--net=" yields "" and leaves the next argument
        // alone. Without "=", the next argument is taken whatever it looks like, so "--net
        // --cutter" makes "--cutter" the file name, which outputFile then refuses for its
        // extension.
        if (joined)
            return *joined;
        if (m_i + 1 < m_args.size()) {
            // Steps over the value, or run() would read it again as an argument of its own.
            ++m_i;
            return m_args[m_i];
        }
        refuse(QT_TRANSLATE_NOOP("CommandLine", "%1 には値が必要です。"), name);
        return std::nullopt;
    }

    // Sorts an argument by its dashes: two for the program's options, one for Qt's, none for a
    // lesson file.
    void argument(const std::string &arg) {
        if (arg.rfind("--", 0) != 0) {
            // A lone "-" is not taken for an option; it falls through and is refused as an unknown
            // argument.
            if (arg.size() > 1 && arg[0] == '-')
                return qtOption(arg);
            // Only one lesson file is taken. A second one fails this test because the first is
            // already stored, and is refused as unknown.
            if (fileExtension(arg) == "tobrane" && m_result.command.lessonFile.empty()) {
                if (arg.size() > longestPath)
                    return refuse(QT_TRANSLATE_NOOP("CommandLine", "ファイル名が長すぎます: %1"),
                                  arg);
                m_result.command.lessonFile = arg;
                return;
            }
            return refuse(QT_TRANSLATE_NOOP("CommandLine", "不明な引数です: %1"), arg);
        }
        // Only the first "=" divides name from value, so "--net=a=b.svg" gives "--net" and
        // "a=b.svg". Without one, substr(0, npos) is the whole argument.
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const Option *option = optionNamed(name);
        if (!option)
            return refuse(QT_TRANSLATE_NOOP("CommandLine", "不明なオプションです: %1"), name);
        if (!given(name))
            return;
        if (option->flag) {
            // Even an empty value is refused here: "--cutter=" fails just as "--cutter=x" does.
            if (equals != std::string::npos)
                return refuse(QT_TRANSLATE_NOOP("CommandLine", "%1 は値をとりません。"), name);
            return (this->*option->flag)(name);
        }
        // An empty string here can mean either no "=" or nothing after it. The pointer passed to
        // value() tells the two apart: null lets it take the next argument.
        const std::string joined = equals == std::string::npos ? "" : arg.substr(equals + 1);
        if (const auto v = value(name, equals == std::string::npos ? nullptr : &joined))
            (this->*option->value)(name, *v);
    }

    // Notes that option `name` was given; refuses it given a second time,
    // since only one of its values could count.
    bool given(const std::string &name) {
        // The set holds bare names, so "--seed A" followed by "--seed=B" is caught as a
        // repetition. Qt's options are noted in the same set.
        if (m_given.insert(name).second)
            return true;
        refuse(QT_TRANSLATE_NOOP("CommandLine", "%1 は一度だけ指定できます。"), name);
        return false;
    }

    // One of Qt's own options, with its value, for the application object;
    // any other single-dash argument is refused.
    void qtOption(const std::string &arg) {
        std::vector<std::string> &qt = m_result.command.qtArguments;
        // The joined forms count as flags here because their value is already inside the argument;
        // nothing more is to be read.
        const bool flag = isOneOf(qtFlagOptions, arg) || isJoinedQtOption(arg);
        if (!flag && !isOneOf(qtValueOptions, arg))
            return refuse(QT_TRANSLATE_NOOP("CommandLine", "不明なオプションです: %1"), arg);
        // Cut at the "=", so that "-style=a" and "-style b" count as the same option given twice.
        if (!given(arg.substr(0, arg.find('='))))
            return;
        if (flag)
            return qt.push_back(arg);
        const auto v = value(arg, nullptr);
        if (!v)
            return;
        // The platform is the start's to choose: the windows ask for the one
        // named, a command writes offscreen.
        if (arg == "-platform")
            m_result.command.platform = *v;
        else
            qt.insert(qt.end(), {arg, *v});
        // This path is kept twice: in the Qt arguments by the branch above, and in a field of its
        // own. The platform's name, by contrast, goes to its field only.
        if (arg == "-platformpluginpath")
            m_result.command.platformPluginPath = *v;
    }

    // Help is an action like the writing options, so it is refused together with any of them, and
    // --help together with --help-path.
    void helpFlag(const std::string &name) {
        action(name == "--help" ? CommandAction::Help : CommandAction::HelpPath, name);
    }

    // Only notes the wish. That it needs --net and an .svg file is checked in finish(), when both
    // are known.
    void cutterFlag(const std::string &) { m_result.command.cutter = true; }

    // Window stands for "nothing chosen yet", so the first action is taken and a different one
    // after it refused. With "--net a.svg --solid b.stl" the message names --solid as %1 and
    // --net, remembered in m_actionName, as %2.
    void action(CommandAction a, const std::string &name) {
        if (m_result.command.action != CommandAction::Window && m_result.command.action != a)
            return fail(
                withArgs(text(QT_TRANSLATE_NOOP("CommandLine", "%1 は %2 と一緒には使えません。")),
                         {name, m_actionName}));
        m_result.command.action = a;
        m_actionName = name;
    }

    // The file an output option names: one of its extensions, with a name
    // before it, and no longer than a path can be.
    void outputFile(const std::string &name, const std::string &file) {
        const OutputOption &o = *outputOption(name);
        if (o.action != CommandAction::Window)
            action(o.action, name);
        // action() reports a conflict through the result rather than a return value, so it has to
        // be looked at here before the file name is stored.
        if (!m_result.ok())
            return;
        const std::string ext = fileExtension(file);
        // The null entries that fill up the shorter lists must be skipped before the comparison,
        // since comparing a std::string with a null pointer is undefined.
        const bool known = std::any_of(o.extensions.begin(), o.extensions.end(),
                                       [&ext](const char *e) { return e && ext == e; });
        if (!known)
            return fail(withArgs(text(o.otherExtension), {name, quotedArgument(file)}));
        if (onlyExtension(file))
            return fail(withArgs(
                text(QT_TRANSLATE_NOOP("CommandLine", "%1 のファイル名が拡張子だけです: %2")),
                {name, quotedArgument(file)}));
        if (file.size() > longestPath)
            return refuse(QT_TRANSLATE_NOOP("CommandLine", "ファイル名が長すぎます: %1"), file);
        (name == "--answers" ? m_result.command.answersFile : m_result.command.file) = file;
    }

    // --planes from 3 to 24, --steps from 1 up.
    void count(const std::string &name, const std::string &v) {
        // Shared by both options; this one test picks the limits, the message, the field and the
        // flag.
        const bool planes = name == "--planes";
        const auto n = number(v);
        const double low = planes ? 3 : 1, high = planes ? 24 : 9999;
        // A whole number equals its floor: 8 passes, 8.5 against 8 does not. The limits are tested
        // before the cast below, so the value fits an int.
        if (!n || *n != std::floor(*n) || *n < low || *n > high)
            return refuse(
                planes
                    ? QT_TRANSLATE_NOOP("CommandLine", "--planes は 3 から 24 までの整数です: %1")
                    : QT_TRANSLATE_NOOP("CommandLine", "--steps は 1 以上の整数です: %1"),
                v);
        (planes ? m_result.command.planes : m_result.command.steps) = static_cast<int>(*n);
        (planes ? m_planesGiven : m_stepsGiven) = true;
    }

    void part(const std::string &, const std::string &v) {
        static const std::pair<const char *, SolidPart> parts[] = {
            {"cone", SolidPart::Cone},
            {"cylinder", SolidPart::Cylinder},
            {"both", SolidPart::Both}};
        for (const auto &[word, p] : parts)
            if (v == word) {
                m_result.command.part = p;
                // Noted apart from the value because --part with the default's word must still be
                // told from no --part at all when finish() asks for --solid.
                m_result.command.partGiven = true;
                return;
            }
        refuse(QT_TRANSLATE_NOOP("CommandLine", "--part は cone、cylinder か both です: %1"), v);
    }

    // Reads four numbers, then checks each against its own range, then all four together with
    // validate(). The command is changed only once everything has passed.
    void params(const std::string &, const std::string &v) {
        std::array<double, 4> values{};
        std::size_t start = 0;
        for (int k = 0; k < 4; ++k) {
            const std::size_t comma = v.find(',', start);
            const bool last = k == 3;
            // The first three numbers must be followed by a comma and the fourth must not. "5,6,7"
            // fails at k = 2, where no comma is found; "1,2,3,4,5" fails at k = 3, where one is.
            if (last != (comma == std::string::npos))
                return badParams(v);
            const auto value = number(v.substr(start, last ? std::string::npos : comma - start));
            if (!value)
                return badParams(v);
            values[static_cast<std::size_t>(k)] = *value;
            // After the fourth number `comma` is npos and the sum wraps to 0, but the loop ends
            // there and `start` is not used again.
            start = comma + 1;
        }
        static const char *const symbols[4] = {"R", "H", "h", "r"};
        for (int k = 0; k < 4; ++k) {
            const Range range = startupRange(k);
            const double x = values[static_cast<std::size_t>(k)];
            if (x < range.min || x > range.max)
                return fail(withArgs(text(QT_TRANSLATE_NOOP(
                                         "CommandLine", "--params: %1 は %2 から %3 の範囲です。")),
                                     {symbols[k], plainText(range.min), plainText(range.max)}));
        }
        const Dimensions d{values[0], values[1], values[2], values[3]};
        // An empty message means the lengths fit together. Otherwise its CR LF line breaks are
        // turned into spaces so that the error stays on one line.
        const std::string refused = refusalMessage(validate(d), m_tr);
        if (!refused.empty())
            return fail("--params: " + oneLine(refused));
        m_result.command.params = d;
        m_result.command.paramsGiven = true;
        // paramsGiven is also set by --params-from-code, so finish() needs this flag to know that
        // --params itself was used.
        m_paramsOption = true;
    }

    void badParams(const std::string &v) {
        refuse(QT_TRANSLATE_NOOP("CommandLine", "--params は R,H,h,r の四つの数です: %1"), v);
    }

    static std::string oneLine(std::string text) {
        // Each pass removes one CR LF pair and puts in a space, which cannot form a new pair, so
        // the loop ends.
        for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;)
            text.replace(at, 2, " ");
        return text;
    }

    void paramsFromCode(const std::string &, const std::string &v) {
        const auto code = parseVariantCode(v);
        if (!code)
            return refuse(
                QT_TRANSLATE_NOOP("CommandLine",
                                  "--params-from-code は問題用紙の番号です (K7Q2-05 など): %1"),
                v);
        m_result.command.params = variantParameters(code->seed, code->number);
        // The code is written anew from the seed and number that were read, not copied from the
        // argument. finish() takes a non-empty code as the sign that this option was given.
        m_result.command.paramsCode = variantCode(code->seed, code->number);
        m_result.command.paramsGiven = true;
    }

    void variants(const std::string &, const std::string &v) {
        const auto n = number(v);
        // The upper limit in the test and in the message is the same constant, so the two cannot
        // drift apart.
        if (!n || *n != std::floor(*n) || *n < 1 || *n > maxVariants)
            return fail(withArgs(text(QT_TRANSLATE_NOOP(
                                     "CommandLine", "--variants は 1 から %1 までの整数です: %2")),
                                 {std::to_string(maxVariants), quotedArgument(v)}));
        m_result.command.variants = static_cast<int>(*n);
        m_variantsGiven = true;
    }

    void seed(const std::string &, const std::string &v) {
        const auto s = seedOfCode(v);
        if (!s)
            return refuse(
                QT_TRANSLATE_NOOP("CommandLine",
                                  "--seed は問題用紙の 4 文字のコードです (K7Q2 など): %1"),
                v);
        m_result.command.seed = *s;
    }

    // The parts of the sheet that `v` names, apart by commas; the others are
    // left out.
    void contents(const std::string &, const std::string &v) {
        // All four parts start switched off, but the paper size is carried over:
        // --construction-paper may have come earlier, and storing `chosen` would otherwise undo
        // it.
        SheetContents chosen{false, false, false, false,
                             m_result.command.contents.constructionPaper};
        std::size_t start = 0;
        // Runs once for each word, the last one having no comma after it. "questions,net" switches
        // on those two and leaves quantities and construction off. An empty word, as after a
        // trailing comma, matches nothing and is refused; a repeated word changes nothing.
        for (bool more = true; more;) {
            const std::size_t comma = v.find(',', start);
            more = comma != std::string::npos;
            const std::string word = v.substr(start, more ? comma - start : std::string::npos);
            start = comma + 1;
            bool *part = word == "questions"      ? &chosen.questions
                         : word == "quantities"   ? &chosen.quantities
                         : word == "net"          ? &chosen.net
                         : word == "construction" ? &chosen.construction
                                                  : nullptr;
            if (!part)
                return refuse(QT_TRANSLATE_NOOP("CommandLine",
                                                "--contents は questions、quantities、net、"
                                                "construction をコンマで区切って並べます: %1"),
                              v);
            *part = true;
        }
        m_result.command.contents = chosen;
        m_contentsGiven = true;
    }

    void constructionPaper(const std::string &, const std::string &v) {
        if (v != "a4" && v != "a3")
            return refuse(
                QT_TRANSLATE_NOOP("CommandLine", "--construction-paper は a4 か a3 です: %1"), v);
        // Changes the paper alone, so the parts chosen by an earlier --contents stay.
        m_result.command.contents.constructionPaper = v == "a3" ? PaperSize::A3 : PaperSize::A4;
        m_paperGiven = true;
    }

    void scale(const std::string &, const std::string &v) {
        const auto f = number(v);
        if (!f || !isDisplayScale(*f))
            return refuse(QT_TRANSLATE_NOOP("CommandLine",
                                            "--scale は 1 から 3 までの 0.25 刻みの数です: %1"),
                          v);
        m_result.command.scale = *f;
    }

    void seam(const std::string &, const std::string &v) {
        const auto a = number(v);
        if (!a)
            return refuse(QT_TRANSLATE_NOOP("CommandLine", "--seam は角度（度）の数です: %1"), v);
        // Any number is taken for now: the allowed range depends on the dimensions, which a later
        // option may still change. finish() checks it.
        m_result.command.seam = *a;
    }

    void thickness(const std::string &, const std::string &v) {
        const auto t = number(v);
        // Written as a negated range so that a value that is not a number would be refused too;
        // every comparison with NaN is false.
        if (!t || !(*t >= 0 && *t <= 3))
            return refuse(
                QT_TRANSLATE_NOOP("CommandLine", "--thickness は 0 から 3 までの数です: %1"), v);
        m_result.command.thickness = *t;
    }

    void language(const std::string &, const std::string &v) {
        if (v != "ja" && v != "en")
            return refuse(QT_TRANSLATE_NOOP("CommandLine", "--lang は ja か en です: %1"), v);
        m_result.command.language = v;
    }

    void layout(const std::string &, const std::string &v) {
        // Stored before the check: an empty result means an unknown word, and the refusal then
        // ends the parse.
        m_result.command.layout = layoutNamed(v);
        if (!m_result.command.layout)
            refuse(QT_TRANSLATE_NOOP("CommandLine", "--layout は single か windows です: %1"), v);
    }

    // Checks what only the whole command line can show. The earlier checks go on after a failure,
    // relying on fail() to keep the first message; the later ones return.
    void finish() {
        const CommandLine &c = m_result.command;
        // When both options were given without --construction, the message names --planes only.
        if ((m_planesGiven || m_stepsGiven) && c.action != CommandAction::Construction)
            fail(withArgs(
                text(QT_TRANSLATE_NOOP("CommandLine", "%1 は --construction と一緒に使います。")),
                {m_planesGiven ? "--planes" : "--steps"}));
        if (c.partGiven && c.action != CommandAction::Solid)
            fail(text(QT_TRANSLATE_NOOP("CommandLine", "--part は --solid と一緒に使います。")));
        // --cutter needs both --net and an .svg file. Thickness and seam are judged by value, not
        // by being given, so "--thickness 0" or "--seam 0" passes without --net.
        if ((c.cutter && (c.action != CommandAction::Net || fileExtension(c.file) != "svg")) ||
            ((c.thickness > 0 || c.seam != 0) && c.action != CommandAction::Net))
            fail(text(QT_TRANSLATE_NOOP("CommandLine", "--cutter は --net FILE.svg と、--thickness "
                                                       "と --seam は --net と一緒に使います。")));
        // Uses the final dimensions, whether from startup, --params or a worksheet code.
        const SeamRange seams = seamRange(c.params);
        if (m_result.ok() && (c.seam < seams.from || c.seam > seams.to))
            fail(withArgs(
                text(QT_TRANSLATE_NOOP("CommandLine",
                                       "--seam: この寸法では継ぎ目は %1° から %2° の範囲です。")),
                {plainText(seams.from), plainText(seams.to)}));
        const bool worksheet = c.action == CommandAction::Worksheet;
        // Both files or neither: --answers alone compares false with true and --worksheet alone
        // true with false, and either mismatch is refused.
        if (worksheet != !c.answersFile.empty() || (worksheet && c.file.empty()))
            return fail(text(
                QT_TRANSLATE_NOOP("CommandLine", "--worksheet と --answers は一緒に使います。")));
        if (worksheet && c.file == c.answersFile)
            return fail(text(QT_TRANSLATE_NOOP(
                "CommandLine", "--worksheet と --answers には別のファイルを指定します。")));
        if (!worksheet && (m_variantsGiven || c.seed))
            return fail(text(QT_TRANSLATE_NOOP(
                "CommandLine", "--variants と --seed は --worksheet と一緒に使います。")));
        if (!worksheet && m_contentsGiven)
            return fail(text(
                QT_TRANSLATE_NOOP("CommandLine", "--contents は --worksheet と一緒に使います。")));
        // The paper matters only on the construction page, so "--worksheet" with "--contents net"
        // and a paper size is refused.
        if (m_paperGiven && !(worksheet && c.contents.construction))
            return fail(text(QT_TRANSLATE_NOOP(
                "CommandLine",
                "--construction-paper は --worksheet の --contents に construction があるときに"
                "使います。")));
        if (!c.paramsCode.empty() && (m_paramsOption || worksheet))
            return fail(text(QT_TRANSLATE_NOOP(
                "CommandLine",
                "--params-from-code は --params とも --worksheet とも一緒には使えません。")));
        if (!c.lessonFile.empty() && !c.paramsCode.empty())
            return fail(withArgs(
                text(QT_TRANSLATE_NOOP("CommandLine", "%1 はほかのオプションなしで開きます。")),
                {quotedArgument(c.lessonFile)}));
        // Options that choose no action and give no parameters, such as --lang, --scale and
        // --layout, may still accompany a lesson file.
        if (!c.lessonFile.empty() && (c.action != CommandAction::Window || m_paramsOption))
            fail(withArgs(
                text(QT_TRANSLATE_NOOP("CommandLine", "%1 はほかのオプションなしで開きます。")),
                {quotedArgument(c.lessonFile)}));
    }

    const std::vector<std::string> &m_args;
    const Translator &m_tr;
    // Index of the argument being read; run() and value() both advance it.
    std::size_t m_i = 0;
    std::string m_actionName;
    // These flags record that an option was given, since its value in the command may equal the
    // default and so could not show it.
    bool m_planesGiven = false;
    bool m_stepsGiven = false;
    bool m_variantsGiven = false;
    bool m_contentsGiven = false;
    bool m_paperGiven = false;
    bool m_paramsOption = false;   // --params itself was given
    std::set<std::string> m_given; // the options given so far
    CommandLineResult m_result;
};

} // namespace

std::string quotedArgument(const std::string &arg) {
    return readableText(arg, 40);
}

// Looks for --lang without refusing anything; parseCommandLine does the refusing. The last valid
// value wins, an unknown one leaves an earlier one in force, and the result is empty if there is
// none.
std::string languageOption(const std::vector<std::string> &args) {
    std::string language;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string v;
        // With --lang as the last argument there is no value to read and `v` stays empty. The
        // joined form below skips the 7 characters of "--lang=".
        if (args[i] == "--lang" && i + 1 < args.size())
            v = args[i + 1];
        else if (args[i].rfind("--lang=", 0) == 0)
            v = args[i].substr(7);
        if (v == "ja" || v == "en")
            language = v;
    }
    return language;
}

CommandLineResult parseCommandLine(const std::vector<std::string> &args, const Translator &tr) {
    // The Parser lives only for this expression, so its references to `args` and `tr` do not
    // outlast the call.
    return Parser(args, tr).run();
}

std::string commandLineHelp(const Translator &tr) {
    const Dimensions d = startupDimensions();
    // In the order R,H,h,r that --params reads, so the default shown can be typed back as its
    // value.
    const std::string defaults = plainText(d.coneRadius) + "," + plainText(d.coneHeight) + "," +
                                 plainText(d.cylHeight) + "," + plainText(d.cylRadius);
    // The options grouped by what they open or write, each group after a
    // blank line.
    const char *const groups[] = {
        QT_TRANSLATE_NOOP("CommandLine", "使い方: tobrane [オプション] [FILE.tobrane]\n"
                                         "オプションがなければウィンドウを開きます。\n"),
        QT_TRANSLATE_NOOP("CommandLine",
                          "ウィンドウ:\n"
                          "  FILE.tobrane                 パラメーターのファイルを開く\n"
                          "  --scale F                    表示倍率 (1 から 3、0.25 刻み)\n"
                          "  --layout single|windows      1つのウィンドウか別々のウィンドウか\n"),
        QT_TRANSLATE_NOOP(
            "CommandLine",
            "パラメーター (ウィンドウにも、書き出すファイルにも):\n"
            "  --params R,H,h,r             パラメーター (既定は %1)\n"
            "  --params-from-code CODE      問題用紙の番号 (K7Q2-05) のパラメーター\n"
            "                               (ウィンドウでは描画のあとの質問も問題用紙のとおり)\n"),
        QT_TRANSLATE_NOOP("CommandLine",
                          "展開図:\n"
                          "  --net FILE.svg|FILE.pdf|FILE.dxf\n"
                          "                               穴のあいた円錐の展開図を書き出す "
                          "(DXF は切断機用)\n"
                          "  --cutter                     --net FILE.svg を切断プロッター用に\n"
                          "  --thickness MM               板厚 (0 から 3 mm) の中央の面で展開\n"
                          "  --seam DEG                   円錐の継ぎ目を穴の間で動かす (度)\n"),
        QT_TRANSLATE_NOOP("CommandLine",
                          "三つの図:\n"
                          "  --picture FILE.png|FILE.svg  三つの図を画像で書き出す\n"),
        QT_TRANSLATE_NOOP(
            "CommandLine",
            "作図:\n"
            "  --construction FILE.svg|FILE.pdf\n"
            "                               切断平面による交線の作図を書き出す\n"
            "  --planes N                   作図の等間隔の平面の数 (3 から 24、既定 8)\n"
            "  --steps K                    作図の最初の K 段階だけの作業用紙\n"),
        QT_TRANSLATE_NOOP("CommandLine",
                          "立体:\n"
                          "  --solid FILE.stl|FILE.3mf    立体を 3D プリンター用に書き出す\n"
                          "  --part cone|cylinder|both    --solid で書き出す立体 (既定は both)\n"),
        QT_TRANSLATE_NOOP("CommandLine",
                          "問題用紙:\n"
                          "  --worksheet FILE.pdf --answers FILE.pdf\n"
                          "                               問題用紙と解答を書き出す\n"
                          "  --variants N                 問題用紙の枚数 (1 から 60、既定は 30)\n"
                          "  --seed CODE                  問題用紙のコード "
                          "(K7Q2、既定は新しいコード)\n"
                          "  --contents LIST              問題用紙の内容\n"
                          "                               (questions,quantities,net,construction)\n"
                          "  --construction-paper a4|a3   作図のページの用紙 (既定は a4)\n"),
        QT_TRANSLATE_NOOP("CommandLine",
                          "どの使い方でも:\n"
                          "  --lang ja|en                 表示の言語\n"
                          "  --help-path                  ヘルプファイルのパスを表示する\n"
                          "  --help                       この説明を表示する\n"),
    };
    std::string help;
    // Every group ends with a line break, so one more in front of each group but the first makes
    // the blank line. All groups go through withArgs, though only the one on parameters has a %1
    // for the defaults.
    for (const char *group : groups)
        help += (help.empty() ? "" : "\n") + withArgs(tr.text(context, group), {defaults});
    return help;
}
