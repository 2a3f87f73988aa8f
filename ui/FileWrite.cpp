#include "ui/FileWrite.h"

#include "ui/FileErrorBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <memory>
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
std::optional<FileError> writeDirectly(const QByteArray &name, const std::string &bytes) {
    errno = 0;
    const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return fileError(errno);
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
            const FileError failure = fileError(n < 0 ? errno : EIO);
            ::close(fd);
            return failure;
        }
        done += static_cast<std::size_t>(n);
    }
    errno = 0;
    if (::close(fd) != 0)
        return fileError(errno);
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

// A regular file, new or old (`old`: its status), written whole to the
// temporary file `file` beside it and flushed to the disk, ready to replace it.
// Where no temporary file can be made there, nothing is written. Every step is
// checked, since commit() would rename a temporary whose last flush failed; on
// a failure the temporary file is discarded.
std::optional<FileError> writeTemporary(QSaveFile &file, const std::string &bytes,
                                        const struct stat *old) {
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return fileError(errno, &file);
    if (old)
        keepOwnerAndMode(file.handle(), *old);

    const auto size = static_cast<qint64>(bytes.size());
    std::optional<FileError> failure;
    errno = 0;
    if (file.write(bytes.data(), size) != size)
        failure = fileError(errno, &file);
    if (!failure) {
        errno = 0;
        if (!file.flush())
            failure = fileError(errno, &file);
    }
    if (!failure && file.error() != QFileDevice::NoError)
        failure = fileError(0, &file);
    // On the disk now, so that the rename at the end has only a name to
    // change; a file system that cannot say so is taken at its word.
    if (!failure) {
        errno = 0;
        if (::fdatasync(file.handle()) != 0 && errno != EINVAL && errno != ENOSYS &&
            errno != EOPNOTSUPP)
            failure = fileError(errno);
    }
    if (failure)
        file.cancelWriting();
    return failure;
}

// The signals that end a program unless it handles them (hangup, interrupt,
// quit, terminate), held for the life of the object: one that comes meanwhile
// is delivered once it ends, as it would have been before. A kill (SIGKILL)
// cannot be held.
class HeldSignals {
public:
    HeldSignals() {
        struct sigaction hold {};
        hold.sa_handler = [](int signal) { s_arrived[signal] = 1; };
        sigemptyset(&hold.sa_mask);
        for (std::size_t i = 0; i < std::size(held); ++i) {
            s_arrived[held[i]] = 0;
            ::sigaction(held[i], &hold, &m_before[i]);
        }
    }
    ~HeldSignals() {
        for (std::size_t i = 0; i < std::size(held); ++i) {
            ::sigaction(held[i], &m_before[i], nullptr);
            if (s_arrived[held[i]])
                ::raise(held[i]);
        }
    }
    HeldSignals(const HeldSignals &) = delete;
    HeldSignals &operator=(const HeldSignals &) = delete;

private:
    static constexpr int held[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};
    static inline volatile std::sig_atomic_t s_arrived[NSIG] = {};
    struct sigaction m_before[std::size(held)]{};
};

// How a path is written, from what the file system says of it.
struct Target {
    std::optional<FileError> refusal; // a path that cannot be written
    bool direct = false;              // a device or a pipe
    std::optional<struct stat> old;   // the regular file it replaces
};

Target targetOf(const QString &path) {
    Target target;
    // No name, or a character no file name can hold.
    if (path.isEmpty() || path.contains(QChar(0))) {
        target.refusal = fileError(EINVAL);
        return target;
    }
    struct stat info {};
    errno = 0;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        if (errno != ENOENT)
            target.refusal = fileError(errno);
    } else if (S_ISDIR(info.st_mode)) {
        target.refusal = fileError(EISDIR);
    } else if (!S_ISREG(info.st_mode)) {
        target.direct = true;
    } else {
        target.old = info;
    }
    return target;
}

// The path a write to `path` reaches: its links followed to their end, to a
// target that need not be there yet, in its folder's real path.
QString writtenPath(const QString &path) {
    QFileInfo file(path);
    for (int links = 0; file.isSymLink() && links < 40; ++links)
        file.setFile(file.symLinkTarget());
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    if (folder.isEmpty())
        return QDir::cleanPath(file.absoluteFilePath());
    return QDir(folder).filePath(file.fileName());
}

} // namespace

std::optional<FileError> writeFile(const QString &path, const std::string &bytes) {
    if (const auto failure = writeFiles({{path, bytes}}))
        return failure->error;
    return std::nullopt;
}

std::optional<FilesFailure> writeFiles(const std::vector<FileToWrite> &files) {
    std::vector<Target> targets;
    for (std::size_t i = 0; i < files.size(); ++i) {
        targets.push_back(targetOf(files[i].path));
        if (const auto refusal = targets.back().refusal)
            return FilesFailure{i, *refusal};
    }
    // Every regular file whole in its temporary file first: a failure, or a
    // kill, until all are written leaves the files that were there.
    std::vector<std::unique_ptr<QSaveFile>> temporaries(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (targets[i].direct)
            continue;
        temporaries[i] = std::make_unique<QSaveFile>(files[i].path);
        const struct stat *old = targets[i].old ? &*targets[i].old : nullptr;
        if (const auto failure = writeTemporary(*temporaries[i], files[i].bytes, old))
            return FilesFailure{i, *failure};
    }
    // Then the devices and pipes, which take their bytes as they come.
    for (std::size_t i = 0; i < files.size(); ++i)
        if (targets[i].direct)
            if (const auto failure =
                    writeDirectly(QFile::encodeName(files[i].path), files[i].bytes))
                return FilesFailure{i, *failure};
    // Last the renames, one straight after the other.
    const HeldSignals held;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!temporaries[i])
            continue;
        errno = 0;
        if (!temporaries[i]->commit())
            return FilesFailure{i, fileError(errno, temporaries[i].get())};
    }
    return std::nullopt;
}

bool isSameFile(const QString &a, const QString &b) {
    struct stat first {};
    struct stat second {};
    if (::stat(QFile::encodeName(a).constData(), &first) == 0 &&
        ::stat(QFile::encodeName(b).constData(), &second) == 0)
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    return writtenPath(a) == writtenPath(b);
}

QString fileNameOf(const std::string &bytes) {
    const QByteArray name = QByteArray::fromStdString(bytes);
    const QString path = QFile::decodeName(name);
    return QFile::encodeName(path) == name ? path : QString();
}
