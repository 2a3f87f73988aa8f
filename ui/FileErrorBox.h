#pragma once

#include "model/text/FileErrors.h"
#include "ui/Platform.h"

#include <QFileDevice>
#include <QString>

// The message of `failure` in the interface's language.
QString errorMessage(FileFailure failure);

// Shows the message of `failure` in a modal box titled "error".
void showFileError(Platform &platform, FileFailure failure);

// The failure of a file operation from the errno its failing call left, or,
// when that call left none, from Qt's error of the file.
FileFailure fileErrorCode(int errnoValue, QFileDevice::FileError qtError = QFileDevice::NoError);
