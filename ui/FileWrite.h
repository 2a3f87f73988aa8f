#pragma once

#include "model/FileErrors.h"

#include <QString>
#include <optional>
#include <string>

// Writes `bytes` to the file at `path`, replacing it; none on success,
// otherwise the failure for error_disp. A regular file is written to a
// temporary file beside it that replaces it only once every byte is written
// and flushed, so a failure leaves the old file as it was. Where no temporary
// file can be made there (a writable file in a directory that is not), the
// file is truncated and written in place, and a failure then leaves it
// incomplete. A device or a pipe is written directly; a pipe that stops
// taking data is waited for at most a second at a time.
std::optional<FileFailure> writeFile(const QString &path, const std::string &bytes);
