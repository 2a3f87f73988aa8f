#pragma once

struct CommandLine;

// `tobrane --net FILE.svg|FILE.pdf|FILE.dxf [--params R,H,h,r] [--cutter]
// [--thickness MM] [--seam DEG]`: writes the paper model's net for the
// command line's parameters, with no window and no display, its captions and
// messages in the interface's language in force. Returns the exit
// status: 0 when the file is written; 2 with a one-line message on standard
// error, and no file left behind, when it could not be.
int runNetCommand(const CommandLine &command);
