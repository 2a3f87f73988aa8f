#pragma once

#include "model/text/FileErrors.h"
#include "ui/FileErrorBox.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Writes `bytes` to the file at `path` (a name as fileNameOf gives it, or any
// other), replacing it; none on success, otherwise the failure with the
// system's reason, for showSaveError. A regular file is written to a temporary
// file beside it, given the old file's owner, group and mode where the program
// may set them, that replaces it only once every byte is written and on the
// disk: afterwards the file is either the new one whole or the old one as it
// was. Where no temporary file can be made there (a writable file in a folder
// that is not), nothing is written and the permission failure is reported. A
// symbolic link stays and the file it leads to is replaced. A device or a pipe
// is written directly; a pipe that stops taking data is waited for at most a
// second at a time.
std::optional<FileError> writeFile(const QString &path, const std::string &bytes);

// One file of several written together: where, and its bytes.
struct FileToWrite {
    QString path;
    std::string bytes;
};

// The file of several that failed (its index) and why.
struct FilesFailure {
    std::size_t file;
    FileError error;
};

// Writes every file of `files` as writeFile does, all or none of the regular
// files: each is written whole and flushed to the disk in its temporary file
// before any replaces its old file, so that a failure or a kill while they are
// written leaves the old files; the renames then follow one another with
// hangup, interrupt, quit and terminate held. Only a kill or a crash between
// two renames leaves some files new and some old. Devices and pipes are
// written after the temporary files, before the renames. The paths must name
// different files (isSameFile).
std::optional<FilesFailure> writeFiles(const std::vector<FileToWrite> &files);

// Whether writing to `a` and to `b` would reach the same file: the same
// device and inode where both are there, else the same path once links, "."
// and ".." are resolved (a link to a file not yet written reaches its target).
bool isSameFile(const QString &a, const QString &b);

// The path named by the bytes `bytes` (a name from the command line), the
// system's bytes as they are: a byte that is part of no UTF-8 character
// (a name written in another encoding) is kept in the path, so that the file
// written or read is the one named.
QString fileNameOf(const std::string &bytes);

// The system's bytes of `path`: those fileNameOf took it from, and for any
// other path its UTF-8.
QByteArray systemFileName(const QString &path);
