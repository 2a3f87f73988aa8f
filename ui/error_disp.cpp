/*
 * Reduces errno values and Qt file errors to one set of numeric codes, which the model's
 * fileErrorMessage turns into translated text for a modal box.
 */
#include "ui/error_disp.h"

#include "model/FileErrors.h"
#include "ui/Label.h"
#include "ui/QtTranslator.h"

#include <cerrno>

QString errorMessage(int code) {
    return qtText(fileErrorMessage(code, programTranslator()));
}

void error_disp(Platform &platform, int code) {
    platform.boxes.show(QStringLiteral("error"), errorMessage(code), MessageIcon::Error);
}

// A nonzero errno decides alone: ENOSPC gives 61 whatever qtError says, and an unlisted value
// gives 75. Only with errno 0 does Qt's error count, so 0 with PermissionsError gives 70.
int fileErrorCode(int errnoValue, QFileDevice::FileError qtError) {
    switch (errnoValue) {
    case 0:
        break;
    case ENOENT:
    case ENOTDIR:
        return 76;
    case EISDIR:
        return 77;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return 70;
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return 61;
    case EIO:
        return 57;
    case EMFILE:
    case ENFILE:
        return 67;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
        return 52;
    // A device or a pipe that takes no data now: a pipe nobody reads, or
    // whose reader has gone.
    case EPIPE:
    case ENXIO:
    case ENODEV:
    case EAGAIN:
        return 68;
    default:
        return 75;
    }
    switch (qtError) {
    case QFileDevice::ResourceError:
        return 61;
    case QFileDevice::PermissionsError:
        return 70;
    default:
        return 75;
    }
}
