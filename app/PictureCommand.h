#pragma once

struct CommandLine;

// `tobrane --picture FILE.png|FILE.svg [--params R,H,h,r]`: writes the three
// views of the static scene for the command line's parameters side by side,
// with the title and the parameters under them, with no window shown and no
// display needed, its texts in the interface's language in force. Returns
// the exit status: 0 when the file is written; 2 with a one-line message on
// standard error, and no file left behind, when it could not be.
int runPictureCommand(const CommandLine &command);
