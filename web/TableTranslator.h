#pragma once

#include "model/text/Text.h"

#include <string>
#include <unordered_map>

// The core's texts from a table of translations, as the page hands it over
// from the translation file: a text without an entry stays as written, as
// Qt's translation system leaves it on the desktop.
class TableTranslator : public Translator {
public:
    void add(const std::string &context, const std::string &source, const std::string &translation);
    std::string text(const char *context, const char *source) const override;

private:
    static std::string key(const std::string &context, const std::string &source);
    std::unordered_map<std::string, std::string> m_entries;
};
