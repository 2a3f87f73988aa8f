#pragma once

struct CommandLine;

// `tobrane --net FILE.svg|FILE.pdf|FILE.dxf [--params R,H,h,r] [--cutter]
// [--thickness MM]`: writes the paper model's net for the
// command line's parameters, with no window and no display. Returns the exit
// status: 0 when the file is written; 2 with a one-line message on standard
// error, and no file left behind, when it could not be.
int runNetCommand(const CommandLine &command);
