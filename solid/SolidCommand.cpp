/*
 * Passes the command's file, parameters and part to saveSolid, prints any failure with the path in
 * readable form, and returns the number the program ends with.
 */
#include "solid/SolidCommand.h"

#include "model/commandline/CommandLine.h"
#include "model/text/Text.h"
#include "solid/SolidFiles.h"
#include "ui/FileErrorBox.h"
#include "ui/FileWrite.h"

#include <cstdio>

int runSolidCommand(const CommandLine &command) {
    const std::optional<FileFailure> failure =
        saveSolid(fileNameOf(command.file), command.params, command.part);
    if (!failure)
        return 0;
    std::fprintf(stderr, "tobrane: %s: %s\n", readableText(command.file).c_str(),
                 errorMessage(*failure).toUtf8().constData());
    return 2;
}
