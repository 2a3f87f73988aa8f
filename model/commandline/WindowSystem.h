#pragma once

#include "model/text/Text.h"

#include <string>
#include <vector>

// Whether the windows can open on the window system Qt would be asked for,
// told before Qt tries: where Qt cannot start one, it ends the program with an
// abort and several lines.

// What decides it: the platforms asked for, the displays there are, and the
// platform plugins Qt has.
struct WindowSystemRequest {
    // -platform's value, else QT_QPA_PLATFORM's: platforms apart by ";", each
    // "name" or "name:options", tried in turn; empty: Qt's default (xcb, or
    // wayland on a Wayland desktop).
    std::string platforms;
    bool x11Display = false;            // DISPLAY, or -display, names an X display
    bool waylandDisplay = false;        // WAYLAND_DISPLAY names a Wayland display
    std::vector<std::string> installed; // Qt's platform plugins, by name
};

// Empty when one of the platforms asked for is installed and has the display
// it needs (xcb an X display, the wayland platforms a Wayland display, the
// others none); otherwise why the windows cannot open, on one line.
std::string windowSystemRefusal(const WindowSystemRequest &request,
                                const Translator &tr = untranslated());

// Empty when one of the platforms `platforms` asks for is installed, or none
// is asked for; else the message naming the first, for a command that writes
// its file on the offscreen platform whatever -platform names.
std::string unknownPlatformRefusal(const std::string &platforms,
                                   const std::vector<std::string> &installed,
                                   const Translator &tr = untranslated());

// The line the program ends with where Qt could not start the window system
// after all, `reason` being Qt's own first line about it.
std::string windowSystemFailure(const std::string &reason, const Translator &tr = untranslated());
