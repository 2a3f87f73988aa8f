#pragma once

#include "model/lesson/LessonFile.h"
#include "model/text/FileErrors.h"
#include "model/text/Text.h"
#include "ui/FileErrorBox.h"

#include <QString>
#include <optional>
#include <string>

// The .tobrane file through the file system and Qt's JSON parser; the core
// decides what is accepted and what the refusal says.

// The set in the file at `path`. Only a regular file is opened: a directory,
// a device or a pipe is refused before any byte is read, as is a file larger
// than lessonFileMaxBytes.
LessonReading readLessonFile(const QString &path, const Translator &tr = untranslated());

// The set in `bytes`, read from the file named `file` in the messages.
LessonReading readLessonBytes(const std::string &file, const std::string &bytes,
                              const Translator &tr = untranslated());

// Writes `set` to `path` through the safe file writing; none, or the failure
// with the system's reason.
std::optional<FileError> saveLessonFile(const QString &path, const LessonSet &set);
