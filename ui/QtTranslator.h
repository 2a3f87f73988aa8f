#pragma once

#include "model/text/Text.h"

// The core's texts through Qt's translation system (the translators installed
// in the application), for the windows and the command line.
class QtTranslator : public Translator {
public:
    std::string text(const char *context, const char *source) const override;
};

// The translator the windows pass to the core.
const Translator &programTranslator();
