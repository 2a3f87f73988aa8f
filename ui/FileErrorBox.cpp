/*
 * Turns the errno or Qt error of a failed file operation into a FileFailure, and shows its
 * translated message in a modal box. fileError pairs the code from fileErrorCode with the system's
 * own words, and showSaveError puts both under the path. The box functions only read the failure
 * they are given, so errno must be captured before they are called.
 */
#include "ui/FileErrorBox.h"

#include "model/text/FileErrors.h"
#include "ui/Label.h"
#include "ui/QtTranslator.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>

QString errorMessage(FileFailure failure) {
    return qtText(fileErrorMessage(failure, programTranslator()));
}

void showFileError(Platform &platform, FileFailure failure) {
    platform.boxes.show(QStringLiteral("error"), errorMessage(failure), MessageIcon::Error);
}

void showSaveError(Platform &platform, const QString &path, const FileError &error) {
    // The path is filled in before the other parts are joined, so a "%1" within the reason stays
    // as it is.
    QString text =
        QCoreApplication::translate("FileErrorBox", "ファイル %1 に保存できません。").arg(path) +
        QStringLiteral("\r\n") + errorMessage(error.failure);
    // An empty reason adds no line break, so the box does not end in a blank line.
    if (!error.reason.isEmpty())
        text += QStringLiteral("\r\n") + error.reason;
    platform.boxes.show(QStringLiteral("error"), text, MessageIcon::Error);
}

FileError fileError(int errnoValue, const QFileDevice *file) {
    if (errnoValue != 0)
        return {fileErrorCode(errnoValue), QString::fromLocal8Bit(std::strerror(errnoValue))};
    if (file && file->error() != QFileDevice::NoError)
        return {fileErrorCode(0, file->error()), file->errorString()};
    // Neither source names an error: fileErrorCode(0) passes both switches and gives InvalidPath,
    // with an empty reason.
    return {fileErrorCode(0), {}};
}

FileFailure fileErrorCode(int errnoValue, QFileDevice::FileError qtError) {
    switch (errnoValue) {
    case 0:
        break;
    case ENOENT:
    case ENOTDIR:
        return FileFailure::PathNotFound;
    case EISDIR:
        return FileFailure::IsAFolder;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return FileFailure::NotWritable;
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return FileFailure::DiskFull;
    case EIO:
        return FileFailure::DeviceError;
    case EMFILE:
    case ENFILE:
        return FileFailure::TooManyFiles;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
        return FileFailure::InvalidName;
    // A pipe or a socket whose reader closed before all was written.
    case EPIPE:
        return FileFailure::ReaderClosed;
    // A device or a pipe that takes no data now: a pipe nobody reads, or one
    // whose reader does not read.
    case ENXIO:
    case ENODEV:
    case EAGAIN:
        return FileFailure::DeviceNotReady;
    // Any other nonzero errno ends here, so qtError is consulted only when errnoValue is 0.
    default:
        return FileFailure::InvalidPath;
    }
    switch (qtError) {
    case QFileDevice::ResourceError:
        return FileFailure::DiskFull;
    case QFileDevice::PermissionsError:
        return FileFailure::NotWritable;
    default:
        return FileFailure::InvalidPath;
    }
}
