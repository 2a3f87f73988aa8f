#pragma once

#include "model/FileErrors.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>

// Writes `bytes` to the file at `path` (a name as fileNameOf gives it, or any
// other), replacing it; none on success, otherwise the failure for
// showFileError. A regular file is written to a temporary file beside it,
// given the old file's owner, group and mode where the program may set them,
// that replaces it only once every byte is written and on the disk:
// afterwards the file is either the new one whole or the old one as it was.
// Where no temporary file can be made there (a writable file in a folder that
// is not), nothing is written and the permission failure is reported. A
// symbolic link stays and the file it leads to is replaced. A device or a
// pipe is written directly; a pipe that stops taking data is waited for at
// most a second at a time.
std::optional<FileFailure> writeFile(const QString &path, const std::string &bytes);

// The path named by the bytes `bytes` (a name from the command line), the
// system's bytes as they are: a byte that is part of no UTF-8 character
// (a name written in another encoding) is kept in the path, so that the file
// written or read is the one named.
QString fileNameOf(const std::string &bytes);

// The system's bytes of `path`: those fileNameOf took it from, and for any
// other path its UTF-8.
QByteArray systemFileName(const QString &path);
