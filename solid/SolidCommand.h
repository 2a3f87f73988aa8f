#pragma once

struct CommandLine;

// tobrane --solid FILE.stl|FILE.3mf: writes the solids of the command's part
// and parameters without a window or display; 0, or 2 with a one-line
// message on standard error when the file cannot be written.
int runSolidCommand(const CommandLine &command);
