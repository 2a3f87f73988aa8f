#pragma once

#include <QString>
#include <optional>

// The interface's language, display scale and run speed as last chosen from
// the menu, kept between runs in the user's settings.

// The kept language; empty when none was chosen.
QString keptLanguage();
void keepLanguage(const QString &language);

// The kept display scale; empty when none was chosen.
std::optional<double> keptDisplayScale();
void keepDisplayScale(double f);

// The kept run speed; empty when none was chosen.
std::optional<double> keptRunSpeed();
void keepRunSpeed(double speed);

// The folder a file of the kind named `kind` ("net", "picture") was last
// saved in; empty when none was.
QString keptFolder(const QString &kind);
void keepFolder(const QString &kind, const QString &folder);
