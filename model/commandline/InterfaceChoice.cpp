// The start-up's choice of language and display scale.
#include "model/commandline/InterfaceChoice.h"

#include <cmath>

// The language and the scale are each settled by the first source that gives an acceptable value,
// ending in a fixed default. A scale from the command line is returned as it stands; only the kept
// one must pass isDisplayScale.
bool isDisplayScale(double f) {
    // Quarter steps: 4 F is a whole number.
    return f >= 1 && f <= 3 && std::floor(f * 4) == f * 4;
}

double chooseDisplayScale(std::optional<double> commandLine, std::optional<double> kept) {
    if (commandLine)
        return *commandLine;
    if (kept && isDisplayScale(*kept))
        return *kept;
    return 1;
}

bool isJapanese(const std::string &languageTag) {
    // What follows "ja" must be a separator or nothing, so "ja_JP.UTF-8" passes and "jav" does
    // not.
    return languageTag.rfind("ja", 0) == 0 && (languageTag.size() == 2 || languageTag[2] == '-' ||
                                               languageTag[2] == '_' || languageTag[2] == '.');
}

std::string chooseLanguage(const std::string &commandLine, const std::string &kept,
                           const std::string &desktopLanguage) {
    for (const std::string &choice : {commandLine, kept})
        if (choice == "ja" || choice == "en")
            return choice;
    return isJapanese(desktopLanguage) ? "ja" : "en";
}
