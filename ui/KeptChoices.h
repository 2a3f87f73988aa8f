#pragma once

#include "model/Dimensions.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// The interface's language, display scale, run speed and the folders last
// saved in, as last chosen, kept between runs in the user's settings. A
// settings file that is not a regular file (a pipe, a device, a folder) keeps
// nothing and takes nothing. A value kept is in the file when its keep
// returns.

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

// Any other kept value under `key`; null when none is kept.
QVariant keptValue(const QString &key);
void keepValue(const QString &key, const QVariant &value);

// The parameter files last opened or saved, the newest first.
QStringList keptRecentFiles();
void keepRecentFiles(const QStringList &files);

// The four lengths last in force, kept whenever an accepted set came into
// force; none when none was kept.
std::optional<Dimensions> keptParameters();
void keepParameters(const Dimensions &d);

// The kept layout, "single" or "windows"; empty when none was chosen.
QString keptLayout();
void keepLayout(const QString &layout);

// The single window's splitter named `splitter` as last arranged by hand:
// the sizes of its parts in pixels, as plain numbers; none when none is kept,
// and an empty list when what is kept is not a list of whole numbers.
std::optional<QList<int>> keptLayoutArrangement(const QString &splitter);
// Keeps `sizes`; empty sizes drop what was kept.
void keepLayoutArrangement(const QString &splitter, const QList<int> &sizes);
