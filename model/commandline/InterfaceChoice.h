#pragma once

#include <optional>
#include <string>

// How the interface's language and display scale are chosen at the start:
// the command line first, then what was chosen from the menu before (kept
// between runs), then the desktop.

// Whether `f` is a display scale the program offers: 1 to 3 in steps of 0.25.
bool isDisplayScale(double f);

// The display scale: the command line's, else the kept one when it is a
// display scale, else 1.
double chooseDisplayScale(std::optional<double> commandLine, std::optional<double> kept);

// Whether a language tag of the desktop ("ja", "ja-JP", "ja_JP.UTF-8") names
// Japanese.
bool isJapanese(const std::string &languageTag);

// The interface's language, "ja" or "en": the command line's, else the kept
// one when it is one of the two, else Japanese when the desktop's language is
// Japanese and English otherwise.
std::string chooseLanguage(const std::string &commandLine, const std::string &kept,
                           const std::string &desktopLanguage);
