#pragma once

#include "model/commandline/CommandLine.h"

// tobrane --worksheet STUDENTS.pdf --answers KEY.pdf [--variants N]
// [--seed CODE] [--lang en]: both PDFs without a window, the seed's code on
// standard output; 0, or 2 with one line on standard error and no file
// written.
int runWorksheetCommand(const CommandLine &command);
