#include "construction/ConstructionCommand.h"

#include "construction/ConstructionFiles.h"
#include "model/CommandLine.h"
#include "model/ConstructionSheet.h"
#include "ui/CommandApplication.h"
#include "ui/QtTranslator.h"
#include "ui/error_disp.h"

#include <cstdio>
#include <string>

namespace {

bool endsWithPdf(const std::string &file) {
    if (file.size() < 4)
        return false;
    std::string ext = file.substr(file.size() - 4);
    for (char &ch : ext)
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    return ext == ".pdf";
}

} // namespace

int runConstructionCommand(const CommandLine &command) {
    const QString path = QString::fromStdString(command.file);
    const Construction c = buildConstruction(command.params, command.planes);
    const std::size_t shown = shownStep(c, command.steps);
    // The PDF needs fonts, and fonts need an application object; the
    // interface's language was chosen before.
    const CommandApplication app(command.qtArguments);
    const QtTranslator tr;
    const int code = endsWithPdf(command.file) ? saveConstructionPdf(path, c, shown, tr)
                                               : saveConstructionSvg(path, c, shown, tr);
    if (code == 0)
        return 0;
    std::fprintf(stderr, "tobrane: %s: %s\n", command.file.c_str(),
                 errorMessage(code).toUtf8().constData());
    return 2;
}
