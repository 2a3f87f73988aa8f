#pragma once

#include "model/Dimensions.h"

#include <QString>
#include <QStringList>
#include <optional>

// The interface's language and display scale as last chosen from the menu,
// kept between runs in the user's settings.

// The kept language; empty when none was chosen.
QString keptLanguage();
void keepLanguage(const QString &language);

// The kept display scale; empty when none was chosen.
std::optional<double> keptDisplayScale();
void keepDisplayScale(double f);

// The parameter files last opened or saved, the newest first.
QStringList keptRecentFiles();
void keepRecentFiles(const QStringList &files);

// The four lengths in force when the program last ended; none when it never
// ended with any kept.
std::optional<Dimensions> keptParameters();
void keepParameters(const Dimensions &d);
