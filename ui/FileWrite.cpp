#include "ui/FileWrite.h"

#include "ui/FileErrorBox.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How long a full pipe may take no data before the export gives up.
constexpr int pipeWaitMilliseconds = 1000;

// Whether `fd` can take data again within the wait, or has failed (a pipe
// whose reader has gone: the next write then reports it).
bool waitWritable(int fd) {
    pollfd entry{fd, POLLOUT, 0};
    int ready;
    do {
        ready = ::poll(&entry, 1, pipeWaitMilliseconds);
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

// A device or a pipe: written as it is, without a temporary file beside it and
// without O_TRUNC, and opened without blocking so that a pipe nobody reads
// fails at once instead of holding the window.
std::optional<FileFailure> writeDirectly(const QByteArray &name, const std::string &bytes) {
    errno = 0;
    const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return fileErrorCode(errno);
    std::size_t done = 0;
    while (done < bytes.size()) {
        errno = 0;
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        // A pipe read more slowly than it is written: wait for its reader.
        if (n < 0 && errno == EAGAIN && waitWritable(fd))
            continue;
        if (n <= 0) {
            const FileFailure failure = fileErrorCode(n < 0 ? errno : EIO);
            ::close(fd);
            return failure;
        }
        done += static_cast<std::size_t>(n);
    }
    errno = 0;
    if (::close(fd) != 0)
        return fileErrorCode(errno);
    return std::nullopt;
}

// The owner, group and mode of the file being replaced, given to the
// temporary file that takes its place. Where the program may not give them
// (another user's file replaced by a user who is not root), the temporary file
// keeps its own owner.
void keepOwnerAndMode(int fd, const struct stat &old) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0)
        (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    // A change of owner clears the set-user and set-group bits: set them again.
    (void)::fchmod(fd, old.st_mode & 07777);
}

// A regular file, new or old (`old`: its status): through a temporary file
// beside it that is renamed over it at the end. Where no temporary file can be
// made there, nothing is written. Every step is checked before the rename,
// since commit() would rename a temporary whose last flush failed.
std::optional<FileFailure> writeReplacing(const QString &path, const std::string &bytes,
                                          const struct stat *old) {
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return fileErrorCode(errno, file.error());
    if (old)
        keepOwnerAndMode(file.handle(), *old);

    const auto size = static_cast<qint64>(bytes.size());
    std::optional<FileFailure> failure;
    errno = 0;
    if (file.write(bytes.data(), size) != size)
        failure = fileErrorCode(errno, file.error());
    if (!failure) {
        errno = 0;
        if (!file.flush())
            failure = fileErrorCode(errno, file.error());
    }
    if (!failure && file.error() != QFileDevice::NoError)
        failure = fileErrorCode(0, file.error());
    if (failure) {
        file.cancelWriting();
        file.commit();
        return failure;
    }
    errno = 0;
    if (!file.commit())
        return fileErrorCode(errno, file.error());
    return std::nullopt;
}

} // namespace

std::optional<FileFailure> writeFile(const QString &path, const std::string &bytes) {
    // No name, or a character no file name can hold.
    if (path.isEmpty() || path.contains(QChar(0)))
        return fileErrorCode(EINVAL);
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    errno = 0;
    if (::stat(name.constData(), &info) != 0) {
        if (errno != ENOENT)
            return fileErrorCode(errno);
        return writeReplacing(path, bytes, nullptr);
    }
    if (S_ISDIR(info.st_mode))
        return fileErrorCode(EISDIR);
    if (!S_ISREG(info.st_mode))
        return writeDirectly(name, bytes);
    return writeReplacing(path, bytes, &info);
}

QString fileNameOf(const std::string &bytes) {
    const QByteArray name = QByteArray::fromStdString(bytes);
    const QString path = QFile::decodeName(name);
    return QFile::encodeName(path) == name ? path : QString();
}
