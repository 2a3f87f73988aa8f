#pragma once

#include <QByteArray>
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

// The kept layout, "single" or "windows"; empty when none was chosen.
QString keptLayout();
void keepLayout(const QString &layout);

// The single window's splitters as last arranged, by name; empty when none.
QByteArray keptLayoutArrangement(const QString &splitter);
void keepLayoutArrangement(const QString &splitter, const QByteArray &state);
