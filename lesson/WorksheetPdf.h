#pragma once

#include "model/lesson/Worksheet.h"
#include "model/text/FileErrors.h"
#include "model/text/Text.h"
#include "ui/FileErrorBox.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// The two PDFs of a worksheet: the students' sheets and the answer key, on
// A4 but for the construction's pages, on the paper the contents name.

// The students' sheets: one variant to a page, the questions in their own
// words for paper, each with its figure, or two variants to a page where
// only V and S are asked; a variant's construction to complete follows on a
// page of its own (its only page where nothing else is asked), and its net
// after, at a scale 1 : n with n a whole number. Empty when the PDF could
// not be made. Needs a QGuiApplication for the fonts.
QByteArray studentsPdf(const std::vector<Variant> &variants, const SheetContents &contents,
                       const Translator &tr);

// The answer key: one page per variant with its V and S, the right option of
// every question with the solution and the contact points; where the sheets
// hold the construction, a page after it with the construction finished at
// the scale and place of the students' sheet, and one with its points'
// coordinates.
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
