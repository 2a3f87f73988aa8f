#pragma once

#include "model/FileErrors.h"
#include "model/Text.h"
#include "model/Worksheet.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// The two PDFs of a worksheet on A4: the students' sheets and the answer key.

// What each student's sheet holds.
struct SheetContents {
    bool questions = true;  // the six questions of the quiz, as multiple choice
    bool quantities = true; // V and S to compute
    bool net = false;       // the net to cut out, on a page of its own
};

// The students' sheets: one variant to a page, or two where only V and S are
// asked; a variant's net follows its page. Empty when the PDF could not be
// made. Needs a QGuiApplication for the fonts.
QByteArray studentsPdf(const std::vector<Variant> &variants, const SheetContents &contents,
                       const Translator &tr);

// The answer key: one page per variant with its V and S, the right option of
// every question with the solution and the contact points.
QByteArray answersPdf(const std::vector<Variant> &variants, const Translator &tr);

// Writes both files, or neither: none, or the file failure of the first
// that failed (a key that could not be written takes the students' file
// back out); `failed` then names the file.
std::optional<FileFailure> saveWorksheets(const QString &studentsPath, const QString &answersPath,
                                          const std::vector<Variant> &variants,
                                          const SheetContents &contents, const Translator &tr,
                                          QString *failed = nullptr);
