#pragma once

#include "model/text/Text.h"
#include "ui/Language.h"

#include <QString>

// The core's texts in a language chosen for the sheets, whatever the
// interface's: "ja" as written, "en" through the program's English
// translation.
class SheetTranslator : public LanguageTranslator {
public:
    using LanguageTranslator::LanguageTranslator;
    // The sheet's own texts (context "Worksheet") in the same language.
    QString sheetText(const char *source) const;
};
