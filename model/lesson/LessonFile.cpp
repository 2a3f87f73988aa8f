// The .tobrane file: its checks, its messages and its text.
#include "model/lesson/LessonFile.h"

#include "model/parameters/Startup.h"
#include "model/parameters/Validation.h"
#include "model/text/NumberText.h"

#include <algorithm>
#include <cmath>

namespace {

// Reads and writes lesson documents as text in memory, without touching the disk itself. Reading
// takes the raw bytes together with their already parsed form, checks them from the encoding down
// to the single fields, then puts the four lengths through the same limits and validation as
// parameterSetRefusal; the first problem found ends the checks and becomes the error message.
// Writing emits the same fields in a fixed layout. The order R, H, h, r ties the names, the parsed
// values and the written values together.
constexpr const char *context = "LessonFile";

std::string text(const Translator &tr, const char *source) {
    return tr.text(context, source);
}

// The message of `file` with what is wrong on the line below.
std::string refusal(const std::string &file, const std::string &what, const Translator &tr) {
    return withArgs(text(tr, QT_TRANSLATE_NOOP("LessonFile", "ファイル %1 を開けません。")),
                    {file}) +
           "\r\n" + what;
}

std::string jsonString(const std::string &s) {
    std::string out = "\"";
    for (const char c : s) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            // The cast matters where char is signed: bytes of multi-byte characters would be
            // negative there and be escaped as control characters. They pass through unchanged
            // instead.
            if (static_cast<unsigned char>(c) < 0x20) {
                static const char hex[] = "0123456789abcdef";
                out += "\\u00";
                out += hex[(c >> 4) & 0xF];
                out += hex[c & 0xF];
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

// The message of what is wrong with the document, empty when nothing is.
std::string documentProblem(const std::string &bytes, const LessonDocument &doc,
                            const Translator &tr) {
    // The order of the checks decides which message appears, and later checks read fields that
    // earlier ones have vouched for.
    if (!isLessonText(bytes))
        return text(tr, QT_TRANSLATE_NOOP("LessonFile", "テキストのファイルではありません。"));
    if (!doc.parsed) {
        const auto [line, column] = lineAndColumn(bytes, doc.errorOffset);
        return withArgs(
            text(tr, QT_TRANSLATE_NOOP("LessonFile", "JSON ではありません (%1 行 %2 文字目)。")),
            {std::to_string(line), std::to_string(column)});
    }
    if (!doc.isObject || doc.format.kind != JsonField::Kind::String || doc.format.text != "tobrane")
        return text(tr, QT_TRANSLATE_NOOP("LessonFile", "Tobrane のファイルではありません。"));
    // The floor comparison refuses fractions such as 1.5, and also a NaN, which differs from
    // itself.
    if (doc.version.kind != JsonField::Kind::Number || doc.version.number < 1 ||
        doc.version.number != std::floor(doc.version.number))
        return text(tr, QT_TRANSLATE_NOOP("LessonFile", "ファイルの版が不明です。"));
    if (doc.version.number > lessonFileVersion)
        return text(tr,
                    QT_TRANSLATE_NOOP("LessonFile", "このプログラムより新しい版のファイルです。"));
    // Both fields may be absent, but a value of another type is refused rather than ignored.
    for (const JsonField *f : {&doc.title, &doc.notes})
        if (f->kind != JsonField::Kind::Missing && f->kind != JsonField::Kind::String)
            return text(tr, QT_TRANSLATE_NOOP("LessonFile", "title と notes は文字列です。"));
    if (!doc.parametersIsObject)
        return text(tr, QT_TRANSLATE_NOOP("LessonFile", "parameters がありません。"));
    for (std::size_t k = 0; k < doc.parameters.size(); ++k) {
        // The same index picks the value and its name, so doc.parameters must be filled in the
        // order of lessonParameterNames.
        const JsonField &f = doc.parameters[k];
        if (f.kind == JsonField::Kind::Missing)
            return withArgs(text(tr, QT_TRANSLATE_NOOP("LessonFile", "%1 の値がありません。")),
                            {lessonParameterNames[k]});
        if (f.kind != JsonField::Kind::Number || !std::isfinite(f.number))
            return withArgs(
                text(tr, QT_TRANSLATE_NOOP("LessonFile", "%1 の値が数ではありません。")),
                {lessonParameterNames[k]});
    }
    return {};
}

} // namespace

// Changing this order means changing the value arrays in parameterSetRefusal and lessonFileText
// and the reading of doc.parameters along with it.
const std::array<const char *, 4> lessonParameterNames = {"R", "H", "h", "r"};

std::string lessonFileProblem(const std::string &file, LessonFileKind kind, const Translator &tr) {
    switch (kind) {
    case LessonFileKind::Regular:
        return {};
    case LessonFileKind::Missing:
        return refusal(file, text(tr, QT_TRANSLATE_NOOP("LessonFile", "ファイルがありません。")),
                       tr);
    case LessonFileKind::Directory:
        return refusal(file, text(tr, QT_TRANSLATE_NOOP("LessonFile", "フォルダです。")), tr);
    case LessonFileKind::Device:
        return refusal(
            file, text(tr, QT_TRANSLATE_NOOP("LessonFile", "通常のファイルではありません。")), tr);
    case LessonFileKind::TooLarge:
        return refusal(
            file,
            text(tr, QT_TRANSLATE_NOOP("LessonFile", "ファイルが大きすぎます (1 MiB まで)。")), tr);
    case LessonFileKind::Unreadable:
        return refusal(file, text(tr, QT_TRANSLATE_NOOP("LessonFile", "ファイルを読めません。")),
                       tr);
    }
    // Reached only by a value outside the enumerators, which is then treated like a regular file.
    return {};
}

bool isLessonText(const std::string &bytes) {
    // The loop has no step of its own: i moves on by the length of each whole character, so a
    // continuation byte is never examined as a start.
    for (std::size_t i = 0; i < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            return false;
        if (c == 0x7F)
            return false;
        const std::size_t n = utf8CharacterAt(bytes, i);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

std::array<int, 2> lineAndColumn(const std::string &bytes, std::size_t offset) {
    int line = 1, column = 1;
    // An offset beyond the text is taken as its end.
    const std::size_t end = std::min(offset, bytes.size());
    for (std::size_t i = 0; i < end; ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c == '\n') {
            ++line;
            column = 1;
        } else if ((c & 0xC0) != 0x80) {
            ++column;
        }
    }
    return {line, column};
}

LessonReading readLessonDocument(const std::string &file, const std::string &bytes,
                                 const LessonDocument &doc, const Translator &tr) {
    LessonReading reading;
    std::string problem = documentProblem(bytes, doc, tr);
    if (problem.empty()) {
        const Dimensions d{doc.parameters[0].number, doc.parameters[1].number,
                           doc.parameters[2].number, doc.parameters[3].number};
        problem = parameterSetRefusal(d, tr);
        // The set is filled only when every check has passed, otherwise the error is; a caller
        // gets one or the other.
        if (problem.empty())
            reading.set = LessonSet{d, doc.title.text, doc.notes.text};
    }
    if (!problem.empty())
        reading.error = refusal(file, problem, tr);
    return reading;
}

std::string parameterSetRefusal(const Dimensions &d, const Translator &tr) {
    const double values[4] = {d.coneRadius, d.coneHeight, d.cylHeight, d.cylRadius};
    for (int k = 0; k < 4; ++k) {
        const Range range = startupRange(k);
        // Written as a negated conjunction so that a NaN, for which both comparisons are false, is
        // refused too.
        if (!(values[k] >= range.min && values[k] <= range.max))
            return withArgs(
                text(tr, QT_TRANSLATE_NOOP("LessonFile", "%1 は %2 から %3 の範囲です。")),
                {lessonParameterNames[static_cast<std::size_t>(k)], plainText(range.min),
                 plainText(range.max)});
    }
    std::string refused = refusalMessage(validate(d), tr);
    // Line breaks in the validation message become spaces, which keeps the reason on a single line
    // below the file name in refusal. Each pass removes one break, so the loop ends.
    for (std::size_t at; (at = refused.find("\r\n")) != std::string::npos;)
        refused.replace(at, 2, " ");
    return refused;
}

std::string lessonFileText(const LessonSet &set) {
    const double values[4] = {set.params.coneRadius, set.params.coneHeight, set.params.cylHeight,
                              set.params.cylRadius};
    std::string out =
        "{\n  \"format\": \"tobrane\",\n  \"version\": " + std::to_string(lessonFileVersion) +
        ",\n  \"parameters\": {";
    // The separator is left out before the first entry, giving for example "R": 5, "H": 10, "h":
    // 4, "r": 2.
    for (std::size_t k = 0; k < 4; ++k)
        out += std::string(k ? ", " : "") + "\"" + lessonParameterNames[k] +
               "\": " + shortestText(values[k]);
    out += "}";
    // An empty title or note is not written; on reading, a missing field is accepted.
    if (!set.title.empty())
        out += ",\n  \"title\": " + jsonString(set.title);
    if (!set.notes.empty())
        out += ",\n  \"notes\": " + jsonString(set.notes);
    return out + "\n}\n";
}

std::vector<std::string> withRecentFile(std::vector<std::string> files, const std::string &file) {
    // Removing the old entry first keeps the list free of a second copy and moves a reopened file
    // to the front: a, b, c with b gives b, a, c.
    files.erase(std::remove(files.begin(), files.end(), file), files.end());
    files.insert(files.begin(), file);
    // The cut comes after the insertion, so the oldest entries at the back drop out and the new
    // one stays.
    if (files.size() > recentFileCount)
        files.resize(recentFileCount);
    return files;
}
