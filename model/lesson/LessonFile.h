#pragma once

#include "model/Dimensions.h"
#include "model/text/Text.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// A parameter set kept in a .tobrane file: a small JSON object
//   {"format": "tobrane", "version": 1,
//    "parameters": {"R": 130, "H": 260, "h": 115, "r": 55},
//    "title": "…", "notes": "…"}
// with title and notes optional, UTF-8. The rules that accept a file or say
// what is wrong with it live here; the toolkit reads the bytes and parses the
// JSON, and hands over what it found.

struct LessonSet {
    Dimensions params;
    std::string title;
    std::string notes;
};

// The largest file read, in bytes.
constexpr std::size_t lessonFileMaxBytes = 1024 * 1024;
// The version this program writes and the newest it reads.
constexpr int lessonFileVersion = 1;

// What the file system says of a path before any byte is read.
enum class LessonFileKind { Regular, Missing, Directory, Device, TooLarge, Unreadable };

// One member of the file's JSON as the parser found it.
struct JsonField {
    enum class Kind { Missing, Number, String, Other };
    Kind kind = Kind::Missing;
    double number = 0;
    std::string text;
};

// The file's JSON as parsed: whether it parsed (else where the parser
// stopped, bytes from the start), whether it is an object, and its members.
struct LessonDocument {
    bool parsed = false;
    std::size_t errorOffset = 0;
    bool isObject = false;
    JsonField format, version, title, notes;
    bool parametersIsObject = false;
    std::array<JsonField, 4> parameters; // R, H, h, r
};

// A set read, or the one message that says which file and what is wrong
// (lines joined by CR LF).
struct LessonReading {
    std::optional<LessonSet> set;
    std::string error;
    bool ok() const { return set.has_value(); }
};

// The four names of the parameters in the file, in panel order.
extern const std::array<const char *, 4> lessonParameterNames;

// The refusal of `file` for what the file system says of it; empty for a
// regular file.
std::string lessonFileProblem(const std::string &file, LessonFileKind kind,
                              const Translator &tr = untranslated());

// Whether `bytes` can be the text of a set: UTF-8 without control characters
// other than tab, line feed and carriage return.
bool isLessonText(const std::string &bytes);

// Line and column (both from 1, columns counted in characters) of the byte at
// `offset` of `bytes`.
std::array<int, 2> lineAndColumn(const std::string &bytes, std::size_t offset);

// The set in the file `file` whose bytes are `bytes` and whose JSON is `doc`:
// checked for text, JSON, format, version, the four values and then as the
// panel checks them.
LessonReading readLessonDocument(const std::string &file, const std::string &bytes,
                                 const LessonDocument &doc, const Translator &tr = untranslated());

// The refusal of a parameter set: a value outside its parameter's range, or
// the panel's refusal on one line; empty when the panel accepts it.
std::string parameterSetRefusal(const Dimensions &d, const Translator &tr = untranslated());

// The text of the file for `set`, UTF-8, ending with a line feed.
std::string lessonFileText(const LessonSet &set);

// The list of recent files after `file` was opened or saved: it first, no
// path twice, at most recentFileCount.
constexpr std::size_t recentFileCount = 8;
std::vector<std::string> withRecentFile(std::vector<std::string> files, const std::string &file);
