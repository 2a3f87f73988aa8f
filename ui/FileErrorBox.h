#pragma once

#include "model/text/FileErrors.h"
#include "ui/Platform.h"

#include <QFileDevice>
#include <QString>

// Why a file operation failed: the failure the program reports and the
// system's reason in its own words (empty where the system gave none).
struct FileError {
    FileFailure failure;
    QString reason;
    // Where only the failure is wanted (a command's line, a code).
    operator FileFailure() const { return failure; }
};

// The message of `failure` in the interface's language.
QString errorMessage(FileFailure failure);

// Shows the message of `failure` in a modal box titled "error".
void showFileError(Platform &platform, FileFailure failure);

// Shows that saving to `path` failed, in a modal box titled "error": the
// path, the message of the failure and the system's reason.
void showSaveError(Platform &platform, const QString &path, const FileError &error);

// The failure of a file operation from the errno its failing call left, or,
// when that call left none, from Qt's error of the file.
FileFailure fileErrorCode(int errnoValue, QFileDevice::FileError qtError = QFileDevice::NoError);

// The failure of a file operation with the system's reason: from the errno its
// failing call left, or, when that call left none, from Qt's error of `file`.
FileError fileError(int errnoValue, const QFileDevice *file = nullptr);
