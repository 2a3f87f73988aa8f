#pragma once

#include <QString>
#include <optional>

// The interface's language and display scale as last chosen from the menu,
// kept between runs in the user's settings. A settings file that is not a
// regular file (a pipe, a device, a folder) keeps nothing and takes nothing.

// The kept language; empty when none was chosen.
QString keptLanguage();
void keepLanguage(const QString &language);

// The kept display scale; empty when none was chosen.
std::optional<double> keptDisplayScale();
void keepDisplayScale(double f);
