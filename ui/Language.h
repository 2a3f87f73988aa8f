#pragma once

#include "model/text/Text.h"

#include <QString>
#include <QTranslator>
#include <memory>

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

// The core's texts in `language`, whatever the interface's, through the
// program's own translation alone ("ja" as written): for the sheets, which
// choose their language, and for what the start says before the application
// object exists to install a translator.
class LanguageTranslator : public Translator {
public:
    explicit LanguageTranslator(const QString &language);
    std::string text(const char *context, const char *source) const override;

private:
    std::unique_ptr<QTranslator> m_translator;
};
