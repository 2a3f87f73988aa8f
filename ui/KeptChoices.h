#pragma once

#include "model/Dimensions.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// The interface's language, display scale, run speed and the folders last
// saved in, as last chosen, kept between runs in the user's settings. A
// settings file that is not a regular file (a pipe, a device, a folder) keeps
// nothing and takes nothing.

// The kept language; empty when none was chosen.
QString keptLanguage();
void keepLanguage(const QString &language);

// The kept display scale; empty when none was chosen.
std::optional<double> keptDisplayScale();
void keepDisplayScale(double f);

// The kept run speed; empty when none was chosen.
std::optional<double> keptRunSpeed();
void keepRunSpeed(double speed);

#include "model/Dimensions.h"

#include <QByteArray>
