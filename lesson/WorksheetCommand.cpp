#include "lesson/WorksheetCommand.h"

#include "lesson/SheetTranslator.h"
#include "lesson/WorksheetPdf.h"
#include "model/Text.h"
#include "model/Worksheet.h"
#include "ui/CommandApplication.h"
#include "ui/FileErrorBox.h"
#include "ui/FileWrite.h"
#include "ui/Language.h"

#include <QRandomGenerator>
#include <cstdio>

int runWorksheetCommand(const CommandLine &command) {
    const CommandApplication app(command.qtArguments);
    // In the interface's language, which the command line chose.
    const SheetTranslator tr(programLanguage());
    const std::uint32_t seed =
        command.seed ? *command.seed : seedFromBits(QRandomGenerator::system()->generate64());
    const std::vector<Variant> variants = worksheetVariants(seed, command.variants, tr);
    QString failed;
    const std::optional<FileFailure> failure =
        saveWorksheets(fileNameOf(command.file), fileNameOf(command.answersFile), variants,
                       command.contents, tr, &failed);
    if (failure) {
        std::fprintf(stderr, "tobrane: %s: %s\n",
                     readableText(systemFileName(failed).toStdString()).c_str(),
                     errorMessage(*failure).toUtf8().constData());
        return 2;
    }
    std::printf("%s\n", seedCode(seed).c_str());
    return 0;
}
