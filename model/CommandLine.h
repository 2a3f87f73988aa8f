#pragma once

#include "model/Dimensions.h"
#include "model/Text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The program's command line. Without an option of its own it opens its
// windows; the options that write a file work without a window or display.
//
//   --net FILE.svg|FILE.pdf     the net of the pierced cone
//   --picture FILE.png|FILE.svg the three views of the static scene
//   --params R,H,h,r            the parameters for --net and --picture, or
//                               for the windows
//   FILE.tobrane                a parameter file the windows open with
//   --params-from-code CODE     the parameters of a worksheet's variant
//   --worksheet FILE.pdf --answers FILE.pdf [--variants N] [--seed CODE]
//                               a worksheet's students' sheets and key
//   --scale F                   the display scale, 1 to 3 in steps of 0.25
//   --lang ja|en                the interface's language
//   --help-path                 print the path of the help file
//   --help                      list the options
//
// An option's value follows it or is joined to it by "=". Arguments with a
// single dash belong to Qt and are passed on (with the value of those of its
// options that take one).

enum class CommandAction { Window, Net, Picture, Help, HelpPath, Worksheet };

struct CommandLine {
    CommandAction action = CommandAction::Window;
    std::string file;                  // the file of --net or --picture
    bool paramsGiven = false;          // --params was given
    Dimensions params;                 // the start-up values unless --params
    std::string lessonFile;            // a .tobrane file to open the windows with
    std::string paramsCode;            // the variant code of --params-from-code
    std::string answersFile;           // the key of --worksheet
    int variants = 30;                 // --variants
    std::optional<std::uint32_t> seed; // --seed; none: a new seed
    std::optional<double> scale;
    std::string language;                 // "ja", "en" or empty: not chosen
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
