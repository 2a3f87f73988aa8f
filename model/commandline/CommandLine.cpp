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

#include <array>
#include <cmath>
#include <cstring>

namespace {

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
constexpr std::array<const char *, 3> qtJoinedOptions = {
    "-style=", "-stylesheet=", "-qmljsdebugger="};

template <std::size_t n>
bool isOneOf(const std::array<const char *, n> &options, const std::string &arg) {
    for (const char *option : options)
        if (arg == option)
            return true;
    return false;
}

bool isJoinedQtOption(const std::string &arg) {
    for (const char *option : qtJoinedOptions)
        if (arg.rfind(option, 0) == 0 && arg.size() > std::strlen(option))
            return true;
    return false;
}

// A decimal number and nothing else.
std::optional<double> number(const std::string &text) {
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    return readDecimal(digits);
}

class Parser {
public:
    Parser(const std::vector<std::string> &args, const Translator &tr) : m_args(args), m_tr(tr) {}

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

    void fail(const std::string &message) {
        if (m_result.ok())
            m_result.error = message;
    }

    // The value of option `name`: joined by "=" or the next argument.
    std::optional<std::string> value(const std::string &name, const std::string *joined) {
        if (joined)
            return *joined;
        if (m_i + 1 < m_args.size()) {
            ++m_i;
            return m_args[m_i];
        }
        fail(withArgs(text(QT_TRANSLATE_NOOP("CommandLine", "%1 には値が必要です。")),
                      {quotedArgument(name)}));
        return std::nullopt;
    }

    void argument(const std::string &arg) {
        if (arg.rfind("--", 0) != 0) {
            if (arg.size() > 1 && arg[0] == '-')
                return qtOption(arg);
            if (fileExtension(arg) == "tobrane" && m_result.command.lessonFile.empty()) {
                m_result.command.lessonFile = arg;
                return;
            }
            fail(withArgs(text(QT_TRANSLATE_NOOP("CommandLine", "不明な引数です: %1")),
                          {quotedArgument(arg)}));
            return;
        }
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const std::string joinedValue = equals == std::string::npos ? "" : arg.substr(equals + 1);
        const std::string *joined = equals == std::string::npos ? nullptr : &joinedValue;
        if (name == "--help" || name == "--help-path") {
            if (joined)
                return fail(withArgs(
                    text(QT_TRANSLATE_NOOP("CommandLine", "%1 は値をとりません。")), {name}));
            action(name == "--help" ? CommandAction::Help : CommandAction::HelpPath, name);
        } else if (name == "--net" || name == "--picture") {
            if (const auto file = value(name, joined))
                outputFile(name, *file);
        } else if (name == "--construction") {
            if (const auto file = value(name, joined))
                constructionFile(name, *file);
        } else if (name == "--planes" || name == "--steps") {
            if (const auto v = value(name, joined))
                count(name, *v);
        } else if (name == "--solid") {
            if (const auto file = value(name, joined))
                solidFile(*file);
        } else if (name == "--part") {
            if (const auto v = value(name, joined))
                part(*v);
        } else if (name == "--params") {
            if (const auto v = value(name, joined))
                params(*v);
        } else if (name == "--params-from-code") {
            if (const auto v = value(name, joined))
                paramsFromCode(*v);
        } else if (name == "--worksheet" || name == "--answers") {
            if (const auto file = value(name, joined))
                worksheetFile(name, *file);
        } else if (name == "--variants") {
            if (const auto v = value(name, joined))
                variants(*v);
        } else if (name == "--seed") {
            if (const auto v = value(name, joined))
                seed(*v);
        } else if (name == "--contents") {
            if (const auto v = value(name, joined))
                contents(*v);
        } else if (name == "--scale") {
            if (const auto v = value(name, joined))
                scale(*v);
        } else if (name == "--lang") {
            if (const auto v = value(name, joined))
                language(*v);
        } else if (name == "--cutter") {
            if (joined)
                return fail(withArgs(
                    text(QT_TRANSLATE_NOOP("CommandLine", "%1 は値をとりません。")), {name}));
            m_result.command.cutter = true;
        } else if (name == "--thickness") {
            if (const auto v = value(name, joined))
                thickness(*v);
        } else if (name == "--seam") {
            if (const auto v = value(name, joined))
                seam(*v);
        } else if (name == "--layout") {
            if (const auto v = value(name, joined))
                layout(*v);
        } else {
            fail(withArgs(text(QT_TRANSLATE_NOOP("CommandLine", "不明なオプションです: %1")),
                          {quotedArgument(name)}));
        }
    }

    // One of Qt's own options, with its value, for the application object;
    // any other single-dash argument is refused.
    void qtOption(const std::string &arg) {
        std::vector<std::string> &qt = m_result.command.qtArguments;
        if (isOneOf(qtFlagOptions, arg) || isJoinedQtOption(arg)) {
            qt.push_back(arg);
        } else if (isOneOf(qtValueOptions, arg)) {
            if (const auto v = value(arg, nullptr))
                qt.insert(qt.end(), {arg, *v});
        } else {
            fail(withArgs(text(QT_TRANSLATE_NOOP("CommandLine", "不明なオプションです: %1")),
                          {quotedArgument(arg)}));
        }
    }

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
        if (!m_result.ok())
            return;
        const std::string ext = fileExtension(file);
        const bool known = net ? (ext == "svg" || ext == "pdf" || ext == "dxf")
                               : pictureFormat(file) != PictureFormat::None;
        if (file.empty() || !known)
            return fail(withArgs(
                text(net ? QT_TRANSLATE_NOOP(
                               "CommandLine",
                               "%1 のファイル名は .svg か .pdf か .dxf で終わります: %2")
                         : QT_TRANSLATE_NOOP("CommandLine",
                                             "%1 のファイル名は .png か .svg で終わります: %2")),
                {name, quotedArgument(file)}));
        m_result.command.file = file;
    }

    void constructionFile(const std::string &name, const std::string &file) {
        action(CommandAction::Construction, name);
        if (!m_result.ok())
            return;
        const std::string ext = fileExtension(file);
        if (file.empty() || (ext != "svg" && ext != "pdf"))
            return fail(
                withArgs(text(QT_TRANSLATE_NOOP("CommandLine",
                                                "%1 のファイル名は .svg か .pdf で終わります: %2")),
                         {name, file}));
        m_result.command.file = file;
    }

    // --planes from 3 to 24, --steps from 1 up.
    void count(const std::string &name, const std::string &v) {
        const bool planes = name == "--planes";
        const auto n = number(v);
        const double low = planes ? 3 : 1, high = planes ? 24 : 9999;
        if (!n || *n != std::floor(*n) || *n < low || *n > high)
            return fail(withArgs(
                text(planes ? QT_TRANSLATE_NOOP("CommandLine",
                                                "--planes は 3 から 24 までの整数です: %1")
                            : QT_TRANSLATE_NOOP("CommandLine", "--steps は 1 以上の整数です: %1")),
                {v}));
        (planes ? m_result.command.planes : m_result.command.steps) = static_cast<int>(*n);
        (planes ? m_planesGiven : m_stepsGiven) = true;
    }

    void solidFile(const std::string &file) {
        action(CommandAction::Solid, "--solid");
        if (!m_result.ok())
            return;
        const std::string ext = fileExtension(file);
        if (ext != "stl" && ext != "3mf")
            return fail(
                withArgs(text(QT_TRANSLATE_NOOP("CommandLine",
                                                "%1 のファイル名は .stl か .3mf で終わります: %2")),
                         {"--solid", file}));
        m_result.command.file = file;
    }

    void part(const std::string &v) {
        static const std::pair<const char *, SolidPart> parts[] = {
            {"cone", SolidPart::Cone},
            {"cylinder", SolidPart::Cylinder},
            {"both", SolidPart::Both}};
        for (const auto &[word, p] : parts)
            if (v == word) {
                m_result.command.part = p;
                m_result.command.partGiven = true;
                return;
            }
        fail(withArgs(
            text(QT_TRANSLATE_NOOP("CommandLine", "--part は cone、cylinder か both です: %1")),
            {v}));
    }

    void params(const std::string &v) {
        std::array<double, 4> values{};
        std::size_t start = 0;
        for (int k = 0; k < 4; ++k) {
            const std::size_t comma = v.find(',', start);
            const bool last = k == 3;
            if (last != (comma == std::string::npos))
                return badParams(v);
            const auto value = number(v.substr(start, last ? std::string::npos : comma - start));
            if (!value)
                return badParams(v);
            values[static_cast<std::size_t>(k)] = *value;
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
        const std::string refused = refusalMessage(validate(d), m_tr);
        if (!refused.empty())
            return fail("--params: " + oneLine(refused));
        m_result.command.params = d;
        m_result.command.paramsGiven = true;
        m_paramsOption = true;
    }

    void paramsFromCode(const std::string &v) {
        const auto code = parseVariantCode(v);
        if (!code)
            return fail(withArgs(
                text(QT_TRANSLATE_NOOP(
                    "CommandLine", "--params-from-code は問題用紙の番号です (K7Q2-05 など): %1")),
                {v}));
        m_result.command.params = variantParameters(code->seed, code->number);
        m_result.command.paramsCode = variantCode(code->seed, code->number);
        m_result.command.paramsGiven = true;
    }

    void worksheetFile(const std::string &name, const std::string &file) {
        const bool students = name == "--worksheet";
        if (students)
            action(CommandAction::Worksheet, name);
        if (!m_result.ok())
            return;
        if (fileExtension(file) != "pdf")
            return fail(withArgs(
                text(QT_TRANSLATE_NOOP("CommandLine", "%1 のファイル名は .pdf で終わります: %2")),
                {name, file}));
        (students ? m_result.command.file : m_result.command.answersFile) = file;
    }

    void variants(const std::string &v) {
        const auto n = number(v);
        if (!n || *n != std::floor(*n) || *n < 1 || *n > maxVariants)
            return fail(withArgs(text(QT_TRANSLATE_NOOP(
                                     "CommandLine", "--variants は 1 から %1 までの整数です: %2")),
                                 {std::to_string(maxVariants), v}));
        m_result.command.variants = static_cast<int>(*n);
        m_variantsGiven = true;
    }

    void seed(const std::string &v) {
        const auto s = seedOfCode(v);
        if (!s)
            return fail(withArgs(
                text(QT_TRANSLATE_NOOP("CommandLine",
                                       "--seed は問題用紙の 4 文字のコードです (K7Q2 など): %1")),
                {v}));
        m_result.command.seed = *s;
    }

    // The parts of the sheet that `v` names, apart by commas; the others are
    // left out.
    void contents(const std::string &v) {
        SheetContents chosen{false, false, false, false};
        std::size_t start = 0;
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
                return fail(
                    withArgs(text(QT_TRANSLATE_NOOP("CommandLine",
                                                    "--contents は questions、quantities、net、"
                                                    "construction をコンマで区切って並べます: %1")),
                             {quotedArgument(v)}));
            *part = true;
        }
        m_result.command.contents = chosen;
        m_contentsGiven = true;
    }

    void badParams(const std::string &v) {
        fail(withArgs(
            text(QT_TRANSLATE_NOOP("CommandLine", "--params は R,H,h,r の四つの数です: %1")),
            {quotedArgument(v)}));
    }

    static std::string oneLine(std::string text) {
        for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;)
            text.replace(at, 2, " ");
        return text;
    }

    void scale(const std::string &v) {
        const auto f = number(v);
        if (!f || !isDisplayScale(*f))
            return fail(
                withArgs(text(QT_TRANSLATE_NOOP(
                             "CommandLine", "--scale は 1 から 3 までの 0.25 刻みの数です: %1")),
                         {quotedArgument(v)}));
        m_result.command.scale = *f;
    }

    void seam(const std::string &v) {
        const auto a = number(v);
        if (!a)
            return fail(withArgs(
                text(QT_TRANSLATE_NOOP("CommandLine", "--seam は角度（度）の数です: %1")), {v}));
        m_result.command.seam = *a;
    }

    void thickness(const std::string &v) {
        const auto t = number(v);
        if (!t || !(*t >= 0 && *t <= 3))
            return fail(withArgs(
                text(QT_TRANSLATE_NOOP("CommandLine", "--thickness は 0 から 3 までの数です: %1")),
                {v}));
        m_result.command.thickness = *t;
    }

    void language(const std::string &v) {
        if (v != "ja" && v != "en")
            return fail(
                withArgs(text(QT_TRANSLATE_NOOP("CommandLine", "--lang は ja か en です: %1")),
                         {quotedArgument(v)}));
        m_result.command.language = v;
    }

    void layout(const std::string &v) {
        m_result.command.layout = layoutNamed(v);
        if (!m_result.command.layout)
            fail(withArgs(
                text(QT_TRANSLATE_NOOP("CommandLine", "--layout は single か windows です: %1")),
                {v}));
    }

    void finish() {
        const CommandLine &c = m_result.command;
        if ((m_planesGiven || m_stepsGiven) && c.action != CommandAction::Construction)
            fail(withArgs(
                text(QT_TRANSLATE_NOOP("CommandLine", "%1 は --construction と一緒に使います。")),
                {m_planesGiven ? "--planes" : "--steps"}));
        if (c.partGiven && c.action != CommandAction::Solid)
            fail(text(QT_TRANSLATE_NOOP("CommandLine", "--part は --solid と一緒に使います。")));
        if ((c.cutter && (c.action != CommandAction::Net || fileExtension(c.file) != "svg")) ||
            ((c.thickness > 0 || c.seam != 0) && c.action != CommandAction::Net))
            fail(text(QT_TRANSLATE_NOOP("CommandLine", "--cutter は --net FILE.svg と、--thickness "
                                                       "と --seam は --net と一緒に使います。")));
        const SeamRange seams = seamRange(c.params);
        if (m_result.ok() && (c.seam < seams.from || c.seam > seams.to))
            fail(withArgs(
                text(QT_TRANSLATE_NOOP("CommandLine",
                                       "--seam: この寸法では継ぎ目は %1° から %2° の範囲です。")),
                {plainText(seams.from), plainText(seams.to)}));
        const bool worksheet = c.action == CommandAction::Worksheet;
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
        if (!c.paramsCode.empty() && (m_paramsOption || worksheet))
            return fail(text(QT_TRANSLATE_NOOP(
                "CommandLine",
                "--params-from-code は --params とも --worksheet とも一緒には使えません。")));
        if (!c.lessonFile.empty() && !c.paramsCode.empty())
            return fail(withArgs(
                text(QT_TRANSLATE_NOOP("CommandLine", "%1 はほかのオプションなしで開きます。")),
                {c.lessonFile}));
        if (!c.lessonFile.empty() && (c.action != CommandAction::Window || m_paramsOption))
            fail(withArgs(
                text(QT_TRANSLATE_NOOP("CommandLine", "%1 はほかのオプションなしで開きます。")),
                {c.lessonFile}));
    }

    const std::vector<std::string> &m_args;
    const Translator &m_tr;
    std::size_t m_i = 0;
    std::string m_actionName;
    bool m_planesGiven = false;
    bool m_stepsGiven = false;
    bool m_variantsGiven = false;
    bool m_contentsGiven = false;
    bool m_paramsOption = false; // --params itself was given
    CommandLineResult m_result;
};

} // namespace

std::string quotedArgument(const std::string &arg) {
    constexpr std::size_t shown = 40;
    std::string quoted;
    std::size_t characters = 0;
    for (const char c : arg) {
        const auto byte = static_cast<unsigned char>(c);
        // A UTF-8 character begins with any byte but a continuation byte.
        if ((byte & 0xC0) != 0x80 && ++characters > shown)
            return quoted + "…";
        if (byte == '\n')
            quoted += "\\n";
        else if (byte == '\r')
            quoted += "\\r";
        else if (byte == '\t')
            quoted += "\\t";
        else if (byte < 0x20 || byte == 0x7F)
            quoted +=
                "\\x" + std::string{"0123456789abcdef"[byte >> 4], "0123456789abcdef"[byte & 15]};
        else
            quoted += c;
    }
    return quoted;
}

std::string languageOption(const std::vector<std::string> &args) {
    std::string language;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string v;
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
    return Parser(args, tr).run();
}

std::string commandLineHelp(const Translator &tr) {
    const Dimensions d = startupDimensions();
    const std::string defaults = plainText(d.coneRadius) + "," + plainText(d.coneHeight) + "," +
                                 plainText(d.cylHeight) + "," + plainText(d.cylRadius);
    return withArgs(
               tr.text(
                   context,
                   QT_TRANSLATE_NOOP(
                       "CommandLine",
                       "使い方: tobrane [オプション]\n"
                       "オプションがなければウィンドウを開きます。\n"
                       "  --net FILE.svg|FILE.pdf      穴のあいた円錐の展開図を書き出す\n"
                       "  --picture FILE.png|FILE.svg  三つの図を画像で書き出す\n"
                       "  --params R,H,h,r             パラメーター (既定は %1)\n"
                       "  --construction FILE.svg|FILE.pdf\n"
                       "                               切断平面による交線の作図を書き出す\n"
                       "  --planes N                   作図の等間隔の平面の数 (3 から 24、既定 8)\n"
                       "  --steps K                    作図の最初の K 段階だけの作業用紙\n"
                       "  --solid FILE.stl|FILE.3mf    立体を 3D プリンター用に書き出す\n"
                       "  --part cone|cylinder|both    --solid で書き出す立体 (既定は both)\n"
                       "  FILE.tobrane                 パラメーターのファイルを開く\n"
                       "  --params-from-code CODE      問題用紙の番号 (K7Q2-05) のパラメーター\n"
                       "  --worksheet FILE.pdf --answers FILE.pdf\n"
                       "                               問題用紙と解答を書き出す\n"
                       "  --variants N                 問題用紙の枚数 (1 から 60、既定は 30)\n"
                       "  --seed CODE                  問題用紙のコード "
                       "(K7Q2、既定は新しいコード)\n"
                       "  --scale F                    表示倍率 (1 から 3、0.25 刻み)\n"
                       "  --lang ja|en                 表示の言語\n"
                       "  --layout single|windows      1つのウィンドウか別々のウィンドウか\n"
                       "  --help-path                  ヘルプファイルのパスを表示する\n"
                       "  --help                       この説明を表示する\n")),
               {defaults}) +
           tr.text(context,
                   QT_TRANSLATE_NOOP(
                       "CommandLine",
                       "  --net FILE.dxf               展開図を切断機用の DXF で書き出す\n"
                       "  --cutter                     --net FILE.svg を切断プロッター用に\n"
                       "  --thickness MM               板厚 (0 から 3 mm) の中央の面で展開\n"
                       "  --seam DEG                   円錐の継ぎ目を穴の間で動かす (度)\n")) +
           tr.text(context,
                   QT_TRANSLATE_NOOP("CommandLine", "  --contents LIST              問題用紙の内容 "
                                                    "(questions,quantities,net,construction)\n"));
}
