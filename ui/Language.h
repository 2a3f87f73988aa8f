#pragma once

#include <QString>

// The interface's language: "ja", the texts as the program is written, or
// "en", through the English translation built into the program.

// The language in force; "ja" until another is set.
QString programLanguage();

// Put `language` in force: its translation, and Qt's own for Qt's dialogs
// and standard buttons (qtbase, installed with Qt), are installed in the
// application in place of those before, and Qt tells every window
// (LanguageChange).
// False, with the language as it was, for a language the program does not
// have.
bool setProgramLanguage(const QString &language);
