#pragma once

#include "model/lesson/Worksheet.h"
#include "model/text/FileErrors.h"
#include "model/text/Text.h"
#include "ui/FileErrorBox.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// The two PDFs of a worksheet on A4: the students' sheets and the answer key.

// The students' sheets: one variant to a page, or two where only V and S are
// asked; a variant's construction to complete follows on a page lying on
// its side (its only page where nothing else is asked), and its net after. Empty when the PDF could
// not be made. Needs a QGuiApplication for the fonts.
QByteArray studentsPdf(const std::vector<Variant> &variants, const SheetContents &contents,
                       const Translator &tr);

// The answer key: one page per variant with its V and S, the right option of
// every question with the solution and the contact points; where the sheets
// hold the construction, a page after it with the construction finished and
// its points' coordinates.
QByteArray answersPdf(const std::vector<Variant> &variants, const SheetContents &contents,
                      const Translator &tr);

// Writes both files (two different files, isSameFile), or neither: a
// failure, or a kill, while they are written leaves the two files that were
// there. None, or the failure of the one that failed with the system's
// reason, which `failed` then names.
std::optional<FileError> saveWorksheets(const QString &studentsPath, const QString &answersPath,
                                        const std::vector<Variant> &variants,
                                        const SheetContents &contents, const Translator &tr,
                                        QString *failed = nullptr);
