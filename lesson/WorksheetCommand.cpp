/*
 * Writes the students' and the answers' PDF from the command line and returns the exit code. The
 * file names are compared before anything is drawn, then the seed gives the variants and
 * saveWorksheets writes both files. Errors go to standard error, and standard output carries
 * nothing but the seed's code.
 */
#include "lesson/WorksheetCommand.h"

#include "lesson/SheetTranslator.h"
#include "lesson/WorksheetPdf.h"
#include "model/lesson/Worksheet.h"
#include "model/text/Text.h"
#include "ui/CommandApplication.h"
#include "ui/FileErrorBox.h"
#include "ui/FileWrite.h"
#include "ui/Language.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <cstdio>

int runWorksheetCommand(const CommandLine &command) {
    // Lives until the function returns, as the translations and the painting below rely on Qt's
    // application object.
    const CommandApplication app(command.qtArguments);
    const QString students = fileNameOf(command.file);
    const QString answers = fileNameOf(command.answersFile);
    // Two names of one file (./s.pdf, sub/../s.pdf, a link): the key would
    // be all that is left.
    if (!students.isEmpty() && !answers.isEmpty() && isSameFile(students, answers)) {
        const QString refusal =
            QCoreApplication::translate("WorksheetCommand",
                                        "--worksheet と --answers には別のファイルを指定します: "
                                        "%1 と %2 は同じファイルです。")
                .arg(students, answers);
        std::fprintf(stderr, "tobrane: %s\n", refusal.toUtf8().constData());
        return 2;
    }
    // In the interface's language, which the command line chose.
    const SheetTranslator tr(programLanguage());
    // The test is for a given seed, not for its value, so a seed of 0 counts as given.
    const std::uint32_t seed =
        command.seed ? *command.seed : seedFromBits(QRandomGenerator::system()->generate64());
    const std::vector<Variant> variants = worksheetVariants(seed, command.variants, tr);
    QString failed;
    const std::optional<FileFailure> failure =
        saveWorksheets(students, answers, variants, command.contents, tr, &failed);
    if (failure) {
        std::fprintf(stderr, "tobrane: %s: %s\n",
                     readableText(systemFileName(failed).toStdString()).c_str(),
                     errorMessage(*failure).toUtf8().constData());
        return 2;
    }
    // Printed only after both files are saved; given back as the seed, the code repeats this draw.
    std::printf("%s\n", seedCode(seed).c_str());
    return 0;
}
