#pragma once

#include "model/commandline/CommandLine.h"
#include "model/commandline/WindowSystem.h"

#include <QString>
#include <string>
#include <vector>

// The window system as the start finds it, before any application object.

// Qt's platform plugins by name (their keys, in lower case): in the folder
// `pluginPath` (-platformpluginpath, or empty), QT_QPA_PLATFORM_PLUGIN_PATH's,
// the platforms folders of Qt's plugin paths, and those built in.
std::vector<std::string> installedPlatforms(const std::string &pluginPath);

// The platforms the windows would ask for (-platform, else QT_QPA_PLATFORM),
// the displays of the environment (DISPLAY, or -display; WAYLAND_DISPLAY, or
// the socket a Wayland client takes without it) and, where a platform is
// named, the plugins there are.
WindowSystemRequest windowSystemRequest(const CommandLine &command);

// While it lives, Qt's messages are kept back; should Qt give up starting the
// window system after all (with a fatal message, then an abort), the program
// instead ends with windowSystemFailure in `tr`'s language on one line and
// exit status 2. Ended, it passes the messages kept back on as Qt would have
// shown them.
class WindowSystemStart {
public:
    explicit WindowSystemStart(const Translator &tr);
    ~WindowSystemStart();
    WindowSystemStart(const WindowSystemStart &) = delete;
    WindowSystemStart &operator=(const WindowSystemStart &) = delete;
};
