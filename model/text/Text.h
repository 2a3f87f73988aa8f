#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>

// The texts the core builds (messages, captions, tool tips, question texts)
// are written in Japanese where they are made and pass through a Translator,
// which the windows back with Qt's translation system. Each such text is
// marked with QT_TRANSLATE_NOOP(context, text) so that lupdate finds it; the
// marker itself is the text.

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

class Translator {
public:
    virtual ~Translator() = default;
    // `source` (Japanese, UTF-8) in the interface's language.
    virtual std::string text(const char *context, const char *source) const = 0;
};

// The texts as written: the Japanese interface, and every caller that needs
// no other language (tests, the exports).
const Translator &untranslated();

// `pattern` with %1, %2 ... replaced by the arguments in order; other
// characters, a "%" not followed by a digit among them, stay as they are.
std::string withArgs(const std::string &pattern, std::initializer_list<std::string> args);

// The length in bytes of the UTF-8 character that begins at `at` in `bytes`;
// 0 where none does: a byte that begins no character, a character cut short,
// an overlong form, a surrogate or a code point above U+10FFFF.
std::size_t utf8CharacterAt(const std::string &bytes, std::size_t at);

// `bytes` as a message shows a value or a file name: on one line, a control
// character or a line separator written as its escape ("\n", "\t", "\x1b",
// "\u2028") and a byte that is part of no UTF-8 character as "\xe9"; at most
// `limit` characters (an escaped byte counts as one), "…" after where there
// are more.
std::string readableText(const std::string &bytes, std::size_t limit = std::string::npos);
