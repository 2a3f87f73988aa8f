#pragma once

#include "model/text/FileErrors.h"

#include <QString>
#include <optional>
#include <string>

// Writes `bytes` to the file at `path`, replacing it; none on success,
// otherwise the failure for showFileError. A regular file is written to a
// temporary file beside it, given the old file's owner, group and mode where
// the program may set them, that replaces it only once every byte is written
// and flushed: afterwards the file is either the new one whole or the old one
// as it was. Where no temporary file can be made there (a writable file in a
// folder that is not), nothing is written and the permission failure is
// reported. A device or a pipe is written directly; a pipe that stops taking
// data is waited for at most a second at a time.
std::optional<FileFailure> writeFile(const QString &path, const std::string &bytes);

// The path named by the bytes `bytes` (a name from the command line); empty,
// which writeFile refuses as a bad file name, where no path names the same
// bytes again (bytes that are not UTF-8 come back as U+FFFD).
QString fileNameOf(const std::string &bytes);
