#pragma once

#include "ui/FileErrorBox.h"

#include <QString>
#include <cstring>

// The text of the box a window shows when saving to `path` failed with
// `failure`, the system having told `systemError` (an errno value).
inline QString saveErrorText(const QString &path, FileFailure failure, int systemError) {
    return QStringLiteral("ファイル %1 に保存できません。\r\n%2\r\n%3")
        .arg(path, errorMessage(failure), QString::fromLocal8Bit(std::strerror(systemError)));
}
