#pragma once

#include "ui/Platform.h"

#include <QFileDevice>
#include <QString>

// The message of file failure `code` in the interface's language.
QString errorMessage(int code);

// Shows the message of file failure `code` in a modal box titled "error".
void error_disp(Platform &platform, int code);

// The code of a failed file operation from the errno its failing call left,
// or, when that call left none, from Qt's error of the file.
int fileErrorCode(int errnoValue, QFileDevice::FileError qtError = QFileDevice::NoError);
