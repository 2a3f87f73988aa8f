#pragma once

#include "model/Dimensions.h"
#include "model/Text.h"
#include "model/WindowLayout.h"

#include <optional>
#include <string>
#include <vector>

// The program's command line. Without an option of its own it opens its
// windows; the options that write a file work without a window or display.
//
//   --net FILE.svg|FILE.pdf     the net of the pierced cone
//   --picture FILE.png|FILE.svg the three views of the static scene
//   --params R,H,h,r            the parameters for --net and --picture
//   --scale F                   the display scale, 1 to 3 in steps of 0.25
//   --lang ja|en                the interface's language
//   --layout single|windows     one window or a window for each view
//   --help-path                 print the path of the help file
//   --help                      list the options
//
// An option's value follows it or is joined to it by "=". Arguments with a
// single dash belong to Qt and are passed on (with the value of those of its
// options that take one).

enum class CommandAction { Window, Net, Picture, Help, HelpPath };

struct CommandLine {
    CommandAction action = CommandAction::Window;
    std::string file;         // the file of --net or --picture
    bool paramsGiven = false; // --params was given
    Dimensions params;        // the start-up values unless --params
    std::optional<double> scale;
    std::string language;                 // "ja", "en" or empty: not chosen
    std::optional<WindowLayout> layout;   // empty: not chosen
    std::vector<std::string> qtArguments; // for QApplication, in order
};

struct CommandLineResult {
    CommandLine command;
    std::string error; // one line; empty when the command line is sound
    bool ok() const { return error.empty(); }
};

// Reads the arguments after the program's name. A parameter set is checked
// against the parameters' ranges and then as the panel checks it; a refusal
// reports the panel's refusal text on one line.
CommandLineResult parseCommandLine(const std::vector<std::string> &args,
                                   const Translator &tr = untranslated());

// The text of --help, lines ended by "\n".
std::string commandLineHelp(const Translator &tr = untranslated());
