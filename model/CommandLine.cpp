// Reading the command line: options, their values and their checks.
#include "model/CommandLine.h"

#include "model/InterfaceChoice.h"
#include "model/NumberText.h"
#include "model/Picture.h"
#include "model/Startup.h"
#include "model/Validation.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// Has to equal the literal in the QT_TRANSLATE_NOOP calls below: the literal is what the
// extraction tool files a text under, this constant is what the lookup uses.
constexpr const char *context = "CommandLine";

// Qt's own options that take a value.
constexpr std::array<const char *, 14> qtValueOptions = {
    "-platform",     "-platformpluginpath", "-platformtheme", "-plugin",     "-qwindowgeometry",
    "-qwindowtitle", "-qwindowicon",        "-style",         "-stylesheet", "-session",
    "-display",      "-geometry",           "-title",         "-name"};

// Matches the whole argument only, so "-style" takes the next argument with it while "-style=x"
// already holds its value and does not.
bool takesQtValue(const std::string &arg) {
    for (const char *option : qtValueOptions)
        if (arg == option)
            return true;
    return false;
}

// The extension in lower case, without its dot: "Net.PDF" gives "pdf". A dot before the last slash
// belongs to a folder, so "out.d/net" gives an empty string. Only A to Z are changed, which leaves
// the bytes of other UTF-8 characters alone.
std::string lowerExtension(const std::string &file) {
    const std::size_t slash = file.find_last_of('/');
    const std::size_t dot = file.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string ext = file.substr(dot + 1);
    for (char &c : ext)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return ext;
}

// A decimal number and nothing else.
std::optional<double> number(const std::string &text) {
    double v = 0;
    const char *first = text.data();
    const char *last = text.data() + text.size();
    // from_chars accepts a minus sign but no plus sign, so a leading plus is skipped by hand.
    if (first != last && *first == '+')
        ++first;
    // Reads a point as the decimal sign whatever the locale. The fixed format stops at an
    // exponent, so "1e3" leaves "e3" unread and is refused below.
    const auto [end, error] = std::from_chars(first, last, v, std::chars_format::fixed);
    // end != last refuses trailing text such as "2cm"; the test for a finite value refuses "inf"
    // and "nan", which from_chars does read.
    if (first == last || error != std::errc() || end != last || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// One pass over the arguments, filling m_result. The first failure is kept and ends the pass. The
// object holds references to the arguments and the translator, so both have to outlive it.
class Parser {
public:
    Parser(const std::vector<std::string> &args, const Translator &tr) : m_args(args), m_tr(tr) {}

    // Index 0 is read like the rest and a plain word is refused, so the arguments have to come
    // without the program's name. The startup dimensions are set first and stay in force where
    // --params is not given.
    CommandLineResult run() {
        m_result.command.params = startupDimensions();
        for (m_i = 0; m_i < m_args.size() && m_result.ok(); ++m_i)
            argument(m_args[m_i]);
        if (m_result.ok())
            finish();
        return m_result;
    }

private:
    std::string text(const char *source) const { return m_tr.text(context, source); }

    // Keeps the first message; a later one does not replace it.
    void fail(const std::string &message) {
        if (m_result.ok())
            m_result.error = message;
    }

    // The value of option `name`: joined by "=" or the next argument.
    std::optional<std::string> value(const std::string &name, const std::string *joined) {
        // A joined value may be empty: "--net=" gives an empty string here, not a missing value,
        // and the option's own check refuses it.
        if (joined)
            return *joined;
        if (m_i + 1 < m_args.size()) {
            // Moves the index shared with run, so that the value is not read again as an argument.
            // It is taken whatever it looks like, even if it starts with "--".
            ++m_i;
            return m_args[m_i];
        }
        fail(withArgs(text(QT_TRANSLATE_NOOP("CommandLine", "%1 には値が必要です。")), {name}));
        return std::nullopt;
    }

    // One dash means an option for Qt, passed on unchecked; two dashes mean one of the program's
    // own. A lone "-", an empty argument or a plain word is refused.
    void argument(const std::string &arg) {
        if (arg.rfind("--", 0) != 0) {
            if (arg.size() > 1 && arg[0] == '-') {
                m_result.command.qtArguments.push_back(arg);
                // The value has to be passed on together with its option, else the next round
                // would refuse it as an unknown argument.
                if (takesQtValue(arg) && m_i + 1 < m_args.size())
                    m_result.command.qtArguments.push_back(m_args[++m_i]);
                return;
            }
            fail(withArgs(text(QT_TRANSLATE_NOOP("CommandLine", "不明な引数です: %1")), {arg}));
            return;
        }
        // Split at the first "=" only, so "--net=a=b.svg" names the file "a=b.svg". Without "="
        // substr takes the whole argument as the name.
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const std::string joinedValue = equals == std::string::npos ? "" : arg.substr(equals + 1);
        // The pointer tells "--help" from "--help=": the joined value is empty in both, but only
        // the second has one and is refused.
        const std::string *joined = equals == std::string::npos ? nullptr : &joinedValue;
        if (name == "--help" || name == "--help-path") {
            if (joined)
                return fail(withArgs(
                    text(QT_TRANSLATE_NOOP("CommandLine", "%1 は値をとりません。")), {name}));
            action(name == "--help" ? CommandAction::Help : CommandAction::HelpPath, name);
        } else if (name == "--net" || name == "--picture") {
            if (const auto file = value(name, joined))
                outputFile(name, *file);
        } else if (name == "--params") {
            if (const auto v = value(name, joined))
                params(*v);
        } else if (name == "--scale") {
            if (const auto v = value(name, joined))
                scale(*v);
        } else if (name == "--lang") {
            if (const auto v = value(name, joined))
                language(*v);
        } else if (name == "--layout") {
            if (const auto v = value(name, joined))
                layout(*v);
        } else {
            fail(withArgs(text(QT_TRANSLATE_NOOP("CommandLine", "不明なオプションです: %1")),
                          {name}));
        }
    }

    // Window stands for no action chosen yet. The same action may come twice, and the later file
    // then wins; two different ones are refused with both names, so "--help --net a.svg" reports
    // --net against --help.
    void action(CommandAction a, const std::string &name) {
        if (m_result.command.action != CommandAction::Window && m_result.command.action != a)
            return fail(
                withArgs(text(QT_TRANSLATE_NOOP("CommandLine", "%1 は %2 と一緒には使えません。")),
                         {name, m_actionName}));
        m_result.command.action = a;
        m_actionName = name;
    }

    void outputFile(const std::string &name, const std::string &file) {
        const bool net = name == "--net";
        action(net ? CommandAction::Net : CommandAction::Picture, name);
        // action() may have failed; without this return the file of the refused option could still
        // be stored.
        if (!m_result.ok())
            return;
        const std::string ext = lowerExtension(file);
        const bool known =
            net ? (ext == "svg" || ext == "pdf") : pictureFormat(file) != PictureFormat::None;
        if (file.empty() || !known)
            return fail(withArgs(
                text(net ? QT_TRANSLATE_NOOP("CommandLine",
                                             "%1 のファイル名は .svg か .pdf で終わります: %2")
                         : QT_TRANSLATE_NOOP("CommandLine",
                                             "%1 のファイル名は .png か .svg で終わります: %2")),
                {name, file}));
        m_result.command.file = file;
    }

    // Takes exactly four numbers and stores nothing until all of them have passed every check, so
    // a refused set leaves the startup dimensions in place.
    void params(const std::string &v) {
        std::array<double, 4> values{};
        std::size_t start = 0;
        for (int k = 0; k < 4; ++k) {
            const std::size_t comma = v.find(',', start);
            const bool last = k == 3;
            // A comma has to follow each of the first three numbers and none the fourth. "1,2,3"
            // fails at k = 2, where no comma is found, and "1,2,3,4,5" at k = 3, where one is.
            if (last != (comma == std::string::npos))
                return badParams(v);
            const auto value = number(v.substr(start, last ? std::string::npos : comma - start));
            if (!value)
                return badParams(v);
            values[static_cast<std::size_t>(k)] = *value;
            start = comma + 1;
        }
        // The same order as the values, as startupRange's index and as the fields of Dimensions:
        // cone radius, cone height, cylinder height, cylinder radius.
        static const char *const symbols[4] = {"R", "H", "h", "r"};
        for (int k = 0; k < 4; ++k) {
            const Range range = startupRange(k);
            // Both ends of the range are allowed.
            const double x = values[static_cast<std::size_t>(k)];
            if (x < range.min || x > range.max)
                return fail(withArgs(text(QT_TRANSLATE_NOOP(
                                         "CommandLine", "--params: %1 は %2 から %3 の範囲です。")),
                                     {symbols[k], plainText(range.min), plainText(range.max)}));
        }
        // Each number is within its own range by now; validate looks at the four together.
        const Dimensions d{values[0], values[1], values[2], values[3]};
        const std::string refused = refusalMessage(validate(d), m_tr);
        if (!refused.empty())
            return fail("--params: " + oneLine(refused));
        m_result.command.params = d;
        m_result.command.paramsGiven = true;
    }

    void badParams(const std::string &v) {
        fail(withArgs(
            text(QT_TRANSLATE_NOOP("CommandLine", "--params は R,H,h,r の四つの数です: %1")), {v}));
    }

    // Puts a space for each "\r\n", so that a message of several lines fits on one: "a\r\nb"
    // becomes "a b". A lone "\n" stays.
    static std::string oneLine(std::string text) {
        for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;)
            text.replace(at, 2, " ");
        return text;
    }

    // number() goes first, so that isDisplayScale is asked only about a finite number.
    void scale(const std::string &v) {
        const auto f = number(v);
        if (!f || !isDisplayScale(*f))
            return fail(
                withArgs(text(QT_TRANSLATE_NOOP(
                             "CommandLine", "--scale は 1 から 3 までの 0.25 刻みの数です: %1")),
                         {v}));
        m_result.command.scale = *f;
    }

    void language(const std::string &v) {
        if (v != "ja" && v != "en")
            return fail(withArgs(
                text(QT_TRANSLATE_NOOP("CommandLine", "--lang は ja か en です: %1")), {v}));
        m_result.command.language = v;
    }

    void layout(const std::string &v) {
        // Empty for a name that layoutNamed does not know, which is how the next line recognises
        // it.
        m_result.command.layout = layoutNamed(v);
        if (!m_result.command.layout)
            fail(withArgs(
                text(QT_TRANSLATE_NOOP("CommandLine", "--layout は single か windows です: %1")),
                {v}));
    }

    // Checked after the last argument, not in params(), so that --params may stand before or after
    // --net or --picture.
    void finish() {
        const CommandLine &c = m_result.command;
        if (c.paramsGiven && c.action != CommandAction::Net && c.action != CommandAction::Picture)
            fail(text(QT_TRANSLATE_NOOP("CommandLine",
                                        "--params は --net か --picture と一緒に使います。")));
    }

    const std::vector<std::string> &m_args;
    const Translator &m_tr;
    // The argument being read; value() and argument() move it on when they take the next one as
    // well.
    std::size_t m_i = 0;
    // The option that chose the action, as it was typed, for the message when another one clashes
    // with it.
    std::string m_actionName;
    CommandLineResult m_result;
};

} // namespace

CommandLineResult parseCommandLine(const std::vector<std::string> &args, const Translator &tr) {
    return Parser(args, tr).run();
}

std::string commandLineHelp(const Translator &tr) {
    // The defaults shown are the ones run() starts from, in the order --params expects them, so
    // the line can be copied into the option.
    const Dimensions d = startupDimensions();
    const std::string defaults = plainText(d.coneRadius) + "," + plainText(d.coneHeight) + "," +
                                 plainText(d.cylHeight) + "," + plainText(d.cylRadius);
    return withArgs(
        tr.text(context, QT_TRANSLATE_NOOP(
                             "CommandLine",
                             "使い方: tobrane [オプション]\n"
                             "オプションがなければウィンドウを開きます。\n"
                             "  --net FILE.svg|FILE.pdf      穴のあいた円錐の展開図を書き出す\n"
                             "  --picture FILE.png|FILE.svg  三つの図を画像で書き出す\n"
                             "  --params R,H,h,r             --net と --picture のパラメーター\n"
                             "                               (既定は %1)\n"
                             "  --scale F                    表示倍率 (1 から 3、0.25 刻み)\n"
                             "  --lang ja|en                 表示の言語\n"
                             "  --layout single|windows      1つのウィンドウか別々のウィンドウか\n"
                             "  --help-path                  ヘルプファイルのパスを表示する\n"
                             "  --help                       この説明を表示する\n")),
        {defaults});
}
