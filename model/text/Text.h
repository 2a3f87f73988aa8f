#pragma once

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
