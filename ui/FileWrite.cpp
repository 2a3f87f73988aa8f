#include "ui/FileWrite.h"

#include "model/text/Text.h"
#include "ui/FileErrorBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <climits>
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
std::optional<FileError> writeAll(int fd, const std::string &bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        errno = 0;
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fileError(n < 0 ? errno : EIO);
        done += static_cast<std::size_t>(n);
    }
    return std::nullopt;
}

// A name beside `name`, named after it, that no file has yet (most likely).
QByteArray nameBeside(const QByteArray &name) {
    return name + '.' + QByteArray::number(QRandomGenerator::global()->generate() | 1u << 31, 36);
}

// A new temporary file in the folder of `name`, open for writing: readable by
// its owner only where it takes an old file's place (which gives it its own
// mode), else with the mode a new file gets. Where the file system has files
// without a name it is one (`temporary` empty), so that a kill before it takes
// its place leaves nothing behind; else it is named beside `name`. -1 with
// errno set where none can be made.
int temporaryBeside(const QByteArray &name, bool replacesOld, QByteArray &temporary) {
    const mode_t mode = replacesOld ? 0600 : 0666;
    const qsizetype slash = name.lastIndexOf('/');
    const QByteArray folder =
        slash < 0 ? QByteArray(".") : name.left(std::max<qsizetype>(slash, 1));
    temporary.clear();
    errno = 0;
    const int unnamed = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (unnamed >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
        return unnamed;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = nameBeside(name);
        errno = 0;
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// A regular file's bytes written whole to a temporary file in its folder and
// on the disk, ready to take its place.
struct Prepared {
    int fd = -1;
    QByteArray temporary; // empty while the file has no name
    QByteArray name;      // where it goes: the file a link there leads to

    // The temporary file given up: closed, and gone where it has a name.
    void discard() {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
        if (!temporary.isEmpty())
            ::unlink(temporary.constData());
        temporary.clear();
    }

    // The temporary file in the place of `name`: named beside it first where
    // it has no name yet, then renamed over it.
    std::optional<FileError> replace() {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        for (int attempt = 0; temporary.isEmpty() && attempt < 100; ++attempt) {
            const QByteArray beside = nameBeside(name);
            errno = 0;
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, beside.constData(),
                         AT_SYMLINK_FOLLOW) == 0)
                temporary = beside;
            else if (errno != EEXIST)
                break;
        }
        std::optional<FileError> failure;
        errno = 0;
        if (temporary.isEmpty())
            failure = fileError(errno ? errno : EEXIST);
        else if (::rename(temporary.constData(), name.constData()) == 0)
            temporary.clear();
        else
            failure = fileError(errno);
        discard();
        return failure;
    }
};

// A regular file, new or old (`old`: its status), written to its temporary
// file. Where no temporary file can be made there, nothing is written; nor
// where the old file may not be written, though its folder would let it be
// replaced. On a failure the temporary file is given up.
std::optional<FileError> writeTemporary(const QByteArray &path, const std::string &bytes,
                                        const struct stat *old, Prepared &prepared) {
    prepared.name = linkTarget(path);
    errno = 0;
    if (old && ::access(prepared.name.constData(), W_OK) != 0)
        return fileError(errno);
    prepared.fd = temporaryBeside(prepared.name, old != nullptr, prepared.temporary);
    if (prepared.fd < 0)
        return fileError(errno);
    if (old)
        keepOwnerAndMode(prepared.fd, *old);
    std::optional<FileError> failure = writeAll(prepared.fd, bytes);
    // On the disk now, so that the rename at the end has only a name to
    // change; a file system that cannot say so is taken at its word.
    errno = 0;
    if (!failure && ::fdatasync(prepared.fd) != 0 && errno != EINVAL && errno != ENOSYS &&
        errno != EOPNOTSUPP)
        failure = fileError(errno);
    if (failure)
        prepared.discard();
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
    if (::stat(systemFileName(path).constData(), &info) != 0) {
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
    std::vector<Prepared> temporaries(files.size());
    const auto discard = [&temporaries] {
        for (Prepared &t : temporaries)
            t.discard();
    };
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (targets[i].direct)
            continue;
        const struct stat *old = targets[i].old ? &*targets[i].old : nullptr;
        if (const auto failure = writeTemporary(systemFileName(files[i].path), files[i].bytes, old,
                                                temporaries[i])) {
            discard();
            return FilesFailure{i, *failure};
        }
    }
    // Then the devices and pipes, which take their bytes as they come.
    for (std::size_t i = 0; i < files.size(); ++i)
        if (targets[i].direct)
            if (const auto failure = writeDirectly(systemFileName(files[i].path), files[i].bytes)) {
                discard();
                return FilesFailure{i, *failure};
            }
    // Last the renames, one straight after the other.
    const HeldSignals held;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (targets[i].direct)
            continue;
        if (const auto failure = temporaries[i].replace()) {
            discard();
            return FilesFailure{i, *failure};
        }
    }
    return std::nullopt;
}

bool isSameFile(const QString &a, const QString &b) {
    struct stat first {};
    struct stat second {};
    if (::stat(systemFileName(a).constData(), &first) == 0 &&
        ::stat(systemFileName(b).constData(), &second) == 0)
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    return writtenPath(a) == writtenPath(b);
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
