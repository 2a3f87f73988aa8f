#include "solid/SolidCommand.h"

#include "model/CommandLine.h"
#include "solid/SolidFiles.h"
#include "ui/error_disp.h"

#include <cstdio>

int runSolidCommand(const CommandLine &command) {
    const int code = saveSolid(QString::fromStdString(command.file), command.params, command.part);
    if (code == 0)
        return 0;
    std::fprintf(stderr, "tobrane: %s: %s\n", command.file.c_str(),
                 errorMessage(code).toUtf8().constData());
    return 2;
}
