#pragma once

#include "model/text/Text.h"

#include <QString>
#include <QTranslator>
#include <memory>

// The core's texts in a language chosen for the sheets, whatever the
// interface's: "ja" as written, "en" through the program's English
// translation.
class SheetTranslator : public Translator {
public:
    explicit SheetTranslator(const QString &language);
    std::string text(const char *context, const char *source) const override;
    // The sheet's own texts (context "Worksheet") in the same language.
    QString sheetText(const char *source) const;

private:
    std::unique_ptr<QTranslator> m_translator;
};
