/*
 * Reads a lesson file in two stages: readBytes fetches the bytes of a regular file of limited
 * size, and readLessonBytes sorts its JSON into the fields of a LessonDocument. Nothing here
 * judges those fields; readLessonDocument makes the result from them. A file that cannot be read
 * ends earlier, with the text of lessonFileProblem. Saving goes the other way, from lessonFileText
 * to writeFile.
 */
#include "ui/LessonFileRead.h"

#include "model/text/Text.h"
#include "ui/FileWrite.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

JsonField fieldOf(const QJsonValue &v) {
    JsonField f;
    // QJsonObject gives an undefined value for an absent key. A key present with null is not
    // undefined and ends as Other, like a boolean, an array or an object.
    if (v.isUndefined())
        f.kind = JsonField::Kind::Missing;
    else if (v.isDouble()) {
        f.kind = JsonField::Kind::Number;
        f.number = v.toDouble();
    } else if (v.isString()) {
        f.kind = JsonField::Kind::String;
        f.text = v.toString().toStdString();
    } else {
        f.kind = JsonField::Kind::Other;
    }
    return f;
}

LessonFileKind kindOf(const struct stat &s) {
    if (S_ISDIR(s.st_mode))
        return LessonFileKind::Directory;
    if (!S_ISREG(s.st_mode))
        return LessonFileKind::Device;
    // The limit itself is still allowed: a file of exactly lessonFileMaxBytes is Regular.
    if (static_cast<unsigned long long>(s.st_size) > lessonFileMaxBytes)
        return LessonFileKind::TooLarge;
    return LessonFileKind::Regular;
}

// The bytes of a regular file of at most lessonFileMaxBytes, or why not.
LessonFileKind readBytes(const QByteArray &name, std::string &bytes) {
    struct stat s {};
    if (::stat(name.constData(), &s) != 0)
        return errno == ENOENT || errno == ENOTDIR ? LessonFileKind::Missing
                                                   : LessonFileKind::Unreadable;
    if (const LessonFileKind kind = kindOf(s); kind != LessonFileKind::Regular)
        return kind;
    // Opened without waiting, and checked again once open, in case the path
    // was replaced by a pipe or a device in between.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return LessonFileKind::Unreadable;
    // fstat asks about the descriptor, not the path, so the answer holds for the very file that is
    // read below.
    LessonFileKind kind = ::fstat(fd, &s) == 0 ? kindOf(s) : LessonFileKind::Unreadable;
    if (kind == LessonFileKind::Regular) {
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            // A signal came before any byte was read; nothing is lost by reading again.
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                kind = LessonFileKind::Unreadable;
                break;
            }
            if (n == 0)
                break;
            bytes.append(buffer, static_cast<std::size_t>(n));
            // The file may grow after its size was checked, so the limit is tested after each
            // piece; bytes exceeds it by at most one buffer.
            if (bytes.size() > lessonFileMaxBytes) {
                kind = LessonFileKind::TooLarge;
                break;
            }
        }
    }
    ::close(fd);
    return kind;
}

} // namespace

LessonReading readLessonFile(const QString &path, const Translator &tr) {
    const QByteArray name = systemFileName(path);
    const std::string file = readableText(name.toStdString());
    std::string bytes;
    const LessonFileKind kind = readBytes(name, bytes);
    // For any other kind, bytes may be empty or hold only part of the file, and is not used.
    if (kind != LessonFileKind::Regular)
        return {std::nullopt, lessonFileProblem(file, kind, tr)};
    return readLessonBytes(file, bytes, tr);
}

LessonReading readLessonBytes(const std::string &file, const std::string &bytes,
                              const Translator &tr) {
    LessonDocument doc;
    QJsonParseError error{};
    const QJsonDocument json = QJsonDocument::fromJson(QByteArray::fromStdString(bytes), &error);
    doc.parsed = error.error == QJsonParseError::NoError;
    // Cut off at 0 before the cast, since a negative offset would become a huge unsigned number.
    doc.errorOffset = static_cast<std::size_t>(std::max(0, error.offset));
    // Text that failed to parse gives a null document, which is no object, so the fields then keep
    // their defaults.
    doc.isObject = json.isObject();
    if (doc.isObject) {
        const QJsonObject top = json.object();
        doc.format = fieldOf(top.value(QStringLiteral("format")));
        doc.version = fieldOf(top.value(QStringLiteral("version")));
        doc.title = fieldOf(top.value(QStringLiteral("title")));
        doc.notes = fieldOf(top.value(QStringLiteral("notes")));
        const QJsonValue parameters = top.value(QStringLiteral("parameters"));
        doc.parametersIsObject = parameters.isObject();
        for (std::size_t k = 0; k < doc.parameters.size(); ++k)
            doc.parameters[k] =
                fieldOf(parameters.toObject().value(QLatin1String(lessonParameterNames[k])));
    }
    return readLessonDocument(file, bytes, doc, tr);
}

std::optional<FileError> saveLessonFile(const QString &path, const LessonSet &set) {
    return writeFile(path, lessonFileText(set));
}
