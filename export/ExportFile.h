#pragma once

#include <QString>
#include <string>

// Writes `bytes` to the file at `path`, replacing it; 0 on success, otherwise
// the file failure code for error_disp. A regular file is replaced only once
// every byte is written and flushed, so a failure leaves the old file as it
// was; a device or a pipe is written directly and never waited for.
int writeExportFile(const QString &path, const std::string &bytes);
