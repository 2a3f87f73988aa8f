#include "ui/FileWrite.h"

#include "model/Text.h"
#include "ui/FileErrorBox.h"

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <climits>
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

// The file a symbolic link at `name` leads to, through any links after it,
// so that a save replaces the file and keeps the link; `name` where it is no
// link (or where the links go round further than the system follows them).
QByteArray linkTarget(QByteArray name) {
    for (int hop = 0; hop < 40; ++hop) {
        char target[PATH_MAX];
        const ssize_t n = ::readlink(name.constData(), target, sizeof target);
        if (n < 0 || static_cast<std::size_t>(n) == sizeof target)
            return name;
        const QByteArray next(target, n);
        const qsizetype slash = name.lastIndexOf('/');
        name = next.startsWith('/') || slash < 0 ? next : name.left(slash + 1) + next;
    }
    return name;
}

// Writes all of `bytes` to `fd`; none, or the failure.
std::optional<FileFailure> writeAll(int fd, const std::string &bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        errno = 0;
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fileErrorCode(n < 0 ? errno : EIO);
        done += static_cast<std::size_t>(n);
    }
    return std::nullopt;
}

// A new temporary file beside `name`, named after it, open for writing:
// readable by its owner only where it takes an old file's place (which gives
// it its own mode), else with the mode a new file gets. -1 with errno set
// where none can be made.
int temporaryBeside(const QByteArray &name, bool replacesOld, QByteArray &temporary) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary =
            name + '.' + QByteArray::number(QRandomGenerator::global()->generate() | 1u << 31, 36);
        errno = 0;
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                              replacesOld ? 0600 : 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// A regular file, new or old (`old`: its status): through a temporary file
// beside it that is renamed over it once every byte is written and on the
// disk. Where no temporary file can be made there, nothing is written; nor
// where the old file may not be written, though its folder would let it be
// replaced.
std::optional<FileFailure> writeReplacing(const QByteArray &path, const std::string &bytes,
                                          const struct stat *old) {
    const QByteArray name = linkTarget(path);
    errno = 0;
    if (old && ::access(name.constData(), W_OK) != 0)
        return fileErrorCode(errno);
    QByteArray temporary;
    const int fd = temporaryBeside(name, old != nullptr, temporary);
    if (fd < 0)
        return fileErrorCode(errno);
    if (old)
        keepOwnerAndMode(fd, *old);
    std::optional<FileFailure> failure = writeAll(fd, bytes);
    errno = 0;
    if (!failure && ::fsync(fd) != 0 && errno != EINVAL)
        failure = fileErrorCode(errno);
    errno = 0;
    if (::close(fd) != 0 && !failure)
        failure = fileErrorCode(errno);
    errno = 0;
    if (!failure && ::rename(temporary.constData(), name.constData()) != 0)
        failure = fileErrorCode(errno);
    if (failure)
        ::unlink(temporary.constData());
    return failure;
}

} // namespace

std::optional<FileFailure> writeFile(const QString &path, const std::string &bytes) {
    // No name, or a character no file name can hold.
    if (path.isEmpty() || path.contains(QChar(0)))
        return fileErrorCode(EINVAL);
    const QByteArray name = systemFileName(path);
    struct stat info {};
    errno = 0;
    if (::stat(name.constData(), &info) != 0) {
        if (errno != ENOENT)
            return fileErrorCode(errno);
        return writeReplacing(name, bytes, nullptr);
    }
    if (S_ISDIR(info.st_mode))
        return fileErrorCode(EISDIR);
    if (!S_ISREG(info.st_mode))
        return writeDirectly(name, bytes);
    return writeReplacing(name, bytes, &info);
}

// A byte that is part of no UTF-8 character is carried in the name as the
// unpaired low surrogate U+DC80 to U+DCFF, which no decoded name holds, as
// Python's "surrogateescape" does.
QString fileNameOf(const std::string &bytes) {
    QString path;
    for (std::size_t i = 0, run = 0; i <= bytes.size(); ++i) {
        const std::size_t n = i < bytes.size() ? utf8CharacterAt(bytes, i) : 0;
        if (n > 0) {
            i += n - 1;
            continue;
        }
        path += QString::fromUtf8(bytes.data() + run, static_cast<qsizetype>(i - run));
        if (i < bytes.size())
            path += QChar(0xDC00 + static_cast<unsigned char>(bytes[i]));
        run = i + 1;
    }
    return path;
}

QByteArray systemFileName(const QString &path) {
    QByteArray name;
    qsizetype run = 0;
    for (qsizetype i = 0; i <= path.size(); ++i) {
        const char16_t c = i < path.size() ? path[i].unicode() : 0;
        const bool paired = i > 0 && QChar::isHighSurrogate(path[i - 1].unicode());
        const bool escaped = c >= 0xDC80 && c <= 0xDCFF && !paired;
        if (i < path.size() && !escaped)
            continue;
        name += QFile::encodeName(path.mid(run, i - run));
        if (escaped)
            name += static_cast<char>(c - 0xDC00);
        run = i + 1;
    }
    return name;
}
