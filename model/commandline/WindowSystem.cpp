// Whether the windows can open: the platforms asked for, their displays.
#include "model/commandline/WindowSystem.h"

#include "model/commandline/CommandLine.h"

#include <algorithm>

namespace {

// Turns a list of platform names into an empty string, when the windows or the command can go
// ahead, or into one translated line of refusal. Both list checks split the list with
// platformNames and look its names up among the installed plugins; the windows' check also asks
// displayVariable which display a name needs. Displays and plugins come in through the arguments;
// nothing here reads the environment.
constexpr const char *context = "WindowSystem";

// The names of the platforms in `platforms` ("xcb;wayland:option"), in lower
// case as Qt compares them.
std::vector<std::string> platformNames(const std::string &platforms) {
    std::vector<std::string> names;
    // With "xcb;" the last round starts at the string's size and yields an empty name, which is
    // dropped below.
    for (std::size_t start = 0; start <= platforms.size();) {
        // Without a further ";" find returns npos; cut down to the size, end + 1 passes the size
        // and ends the loop instead of wrapping to 0.
        const std::size_t end = std::min(platforms.find(';', start), platforms.size());
        std::string name = platforms.substr(start, end - start);
        name = name.substr(0, name.find(':'));
        for (char &c : name)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        if (!name.empty())
            names.push_back(name);
        start = end + 1;
    }
    return names;
}

bool isInstalled(const std::string &name, const std::vector<std::string> &installed) {
    return std::find(installed.begin(), installed.end(), name) != installed.end();
}

// The variable naming the display platform `name` needs; empty for none.
std::string displayVariable(const std::string &name) {
    if (name == "xcb")
        return "DISPLAY";
    if (name.rfind("wayland", 0) == 0)
        return "WAYLAND_DISPLAY";
    return {};
}

std::string noDisplay(const std::string &variables, const Translator &tr) {
    return withArgs(tr.text(context, QT_TRANSLATE_NOOP("WindowSystem",
                                                       "ウィンドウを開くディスプレイがありません "
                                                       "(設定されていないもの: %1)。")),
                    {variables});
}

std::string unknown(const std::string &name, const std::vector<std::string> &installed,
                    const Translator &tr) {
    std::vector<std::string> known = installed;
    std::sort(known.begin(), known.end());
    // unique drops only neighbouring duplicates, so the sort must come first.
    known.erase(std::unique(known.begin(), known.end()), known.end());
    std::string list;
    for (const std::string &k : known)
        list += (list.empty() ? "" : ", ") + k;
    return withArgs(tr.text(context, QT_TRANSLATE_NOOP(
                                         "WindowSystem",
                                         "Qt のプラットフォーム %1 はありません (あるのは %2)。")),
                    {quotedArgument(name), list});
}

} // namespace

std::string windowSystemRefusal(const WindowSystemRequest &request, const Translator &tr) {
    const std::vector<std::string> names = platformNames(request.platforms);
    // A list such as ";" also ends up here. With no platform named, either display will do and the
    // installed plugins are not consulted.
    if (names.empty())
        return request.x11Display || request.waylandDisplay
                   ? ""
                   : noDisplay("DISPLAY, WAYLAND_DISPLAY", tr);
    std::string missing;
    for (const std::string &name : names) {
        if (!isInstalled(name, request.installed))
            continue;
        const std::string variable = displayVariable(name);
        // A platform that needs no display counts as shown, and the first usable one settles the
        // whole list.
        const bool shown = variable.empty() ||
                           (variable == "DISPLAY" ? request.x11Display : request.waylandDisplay);
        if (shown)
            return {};
        if (missing.find(variable) == std::string::npos)
            missing += (missing.empty() ? "" : ", ") + variable;
    }
    // An installed name either returned above or left its variable in missing, so an empty missing
    // means none of the names is installed.
    return missing.empty() ? unknown(names.front(), request.installed, tr) : noDisplay(missing, tr);
}

std::string unknownPlatformRefusal(const std::string &platforms,
                                   const std::vector<std::string> &installed,
                                   const Translator &tr) {
    const std::vector<std::string> names = platformNames(platforms);
    // One installed name is enough, and displays play no part here.
    if (names.empty() || std::any_of(names.begin(), names.end(), [&](const std::string &name) {
            return isInstalled(name, installed);
        }))
        return {};
    return unknown(names.front(), installed, tr);
}

std::string windowSystemFailure(const std::string &reason, const Translator &tr) {
    return withArgs(
        tr.text(context, QT_TRANSLATE_NOOP("WindowSystem", "ウィンドウを開けません: %1")),
        {readableText(reason, 200)});
}
