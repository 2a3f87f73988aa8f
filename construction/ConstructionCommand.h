#pragma once

struct CommandLine;

// `tobrane --construction FILE.svg|FILE.pdf [--params R,H,h,r] [--planes N]
// [--steps K]`: writes the construction of the meeting curve, all of it or
// the first K steps as a worksheet, with no window and no display. Returns
// the exit status: 0 when the file is written; 2 with a one-line message on
// standard error, and no file left behind, when it could not be.
int runConstructionCommand(const CommandLine &command);
