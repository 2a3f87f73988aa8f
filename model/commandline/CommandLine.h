#pragma once

#include "model/Dimensions.h"
#include "model/lesson/Worksheet.h"
#include "model/placement/WindowLayout.h"
#include "model/solid/SolidExport.h"
#include "model/text/Text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The program's command line. Without an option of its own it opens its
// windows; the options that write a file work without a window or display.
//
//   --net FILE.svg|FILE.pdf     the net of the pierced cone
//         |FILE.dxf             (a DXF drawing for cutting machines)
//   --cutter                    with --net FILE.svg: for a cutting plotter
//   --thickness MM              with --net: material 0 to 3 mm thick
//   --seam DEG                  with --net: the cone's seam moved round
//   --picture FILE.png|FILE.svg the three views of the static scene
//   --construction FILE.svg|FILE.pdf  the meeting curve constructed by planes
//   --planes N                  the construction's evenly spaced planes, 3 to 24
//   --steps K                   a worksheet of the construction's first K steps
//   --solid FILE.stl|FILE.3mf   the solids as closed meshes for 3D printing
//   --part cone|cylinder|both   which solids --solid writes (both unless given)
//   --params R,H,h,r            the parameters of the file written, or for
//                               the windows
//   FILE.tobrane                a parameter file the windows open with
//   --params-from-code CODE     the parameters of a worksheet's variant, for
//                               the windows with its quiz's draw
//   --worksheet FILE.pdf --answers FILE.pdf [--variants N] [--seed CODE]
//                               a worksheet's students' sheets and key
//   --contents LIST             with --worksheet: what each sheet holds, of
//                               questions,quantities,net,construction
//   --construction-paper a4|a3  with --contents …construction: the paper of
//                               the construction's pages
//   --scale F                   the display scale, 1 to 3 in steps of 0.25
//   --lang ja|en                the interface's language
//   --layout single|windows     one window or a window for each view
//   --help-path                 print the path of the help file
//   --help                      list the options
//
// An option's value follows it or is joined to it by "=", and an option is
// given once at most. Of the arguments with a single dash, the options Qt
// takes from every Qt program (-platform, -style, -reverse, -display …) are
// passed on with their values; any other is refused.

enum class CommandAction { Window, Net, Picture, Solid, Help, HelpPath, Construction, Worksheet };

struct CommandLine {
    CommandAction action = CommandAction::Window;
    std::string file;                  // the file a command writes
    SolidPart part = SolidPart::Both;  // the solids of --solid
    bool partGiven = false;            // --part was given
    bool paramsGiven = false;          // --params was given
    Dimensions params;                 // the start-up values unless --params
    std::string lessonFile;            // a .tobrane file to open the windows with
    std::string paramsCode;            // the variant code of --params-from-code
    std::string answersFile;           // the key of --worksheet
    int variants = 30;                 // --variants
    std::optional<std::uint32_t> seed; // --seed; none: a new seed
    SheetContents contents;            // --contents and --construction-paper
    std::optional<double> scale;
    bool cutter = false;                  // --cutter
    double thickness = 0;                 // --thickness, mm
    double seam = 0;                      // --seam, degrees
    std::string language;                 // "ja", "en" or empty: not chosen
    std::optional<WindowLayout> layout;   // empty: not chosen
    std::vector<std::string> qtArguments; // for QApplication, in order, but -platform
    std::string platform;                 // -platform's value; empty unless given
    std::string platformPluginPath;       // -platformpluginpath's value
    int planes = 8;                       // --planes: the construction's evenly spaced planes
    int steps = 0;                        // --steps: the worksheet's steps; 0 all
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

// `arg` as a message quotes it: readableText (on one line, control
// characters and bytes that are no UTF-8 escaped), at most its first 40
// characters, "…" after.
std::string quotedArgument(const std::string &arg);

// The language the last --lang among `args` names ("ja" or "en"), whether or
// not the rest of the command line is sound; empty when none names one.
std::string languageOption(const std::vector<std::string> &args);

// The text of --help, lines ended by "\n".
std::string commandLineHelp(const Translator &tr = untranslated());
