#include "ui/KeptChoices.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <memory>
#include <sys/stat.h>

namespace {

const QString organisation = QStringLiteral("Tobrane");
const QString application = QStringLiteral("tobrane");
const QString languageKey = QStringLiteral("interface/language");
const QString scaleKey = QStringLiteral("interface/scale");
const QString speedKey = QStringLiteral("run/speed");
const QString recentKey = QStringLiteral("files/recent");
const QString parametersKey = QStringLiteral("parameters/last");
const QString layoutKey = QStringLiteral("interface/layout");

// The kept choices, in the file where QSettings keeps the user's settings of
// the program; none where that file is there but is not a regular file: a
// pipe would hold the start for ever and a device give bytes without end.
// Such a file is never written to either.
std::unique_ptr<QSettings> keptSettings() {
    const QString file = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QChar('/') + organisation + QChar('/') + application +
                         QStringLiteral(".conf");
    struct stat info {};
    // A stat that fails, as when the file does not exist yet, passes on to QSettings, which can
    // create the file at the first write. stat follows symbolic links, so a link to a regular file
    // is accepted.
    if (::stat(QFile::encodeName(file).constData(), &info) == 0 && !S_ISREG(info.st_mode))
        return nullptr;
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

} // namespace

QString keptLanguage() {
    const auto settings = keptSettings();
    return settings ? settings->value(languageKey).toString() : QString();
}

void keepLanguage(const QString &language) {
    keepValue(languageKey, language);
}

std::optional<double> keptDisplayScale() {
    const auto settings = keptSettings();
    // Stays false where there are no settings, so that case ends in nullopt just as a missing key
    // or a text that is no number does.
    bool ok = false;
    const double f = settings ? settings->value(scaleKey).toDouble(&ok) : 0;
    if (!ok)
        return std::nullopt;
    return f;
}

void keepDisplayScale(double f) {
    keepValue(scaleKey, f);
}

QVariant keptValue(const QString &key) {
    const auto settings = keptSettings();
    return settings ? settings->value(key) : QVariant();
}

void keepValue(const QString &key, const QVariant &value) {
    // Written out before this returns, not at some later moment: the program
    // may end at any time without a word (a signal, a lost X connection).
    if (const auto settings = keptSettings()) {
        settings->setValue(key, value);
        settings->sync();
    }
}

std::optional<double> keptRunSpeed() {
    bool ok = false;
    const double speed = keptValue(speedKey).toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return speed;
}

void keepRunSpeed(double speed) {
    keepValue(speedKey, speed);
}

QString keptFolder(const QString &kind) {
    // The kind becomes part of the key: "net" is kept under folders/net.
    return keptValue(QStringLiteral("folders/") + kind).toString();
}

void keepFolder(const QString &kind, const QString &folder) {
    keepValue(QStringLiteral("folders/") + kind, folder);
}

QStringList keptRecentFiles() {
    return keptValue(recentKey).toStringList();
}

void keepRecentFiles(const QStringList &files) {
    keepValue(recentKey, files);
}

std::optional<Dimensions> keptParameters() {
    const QVariantList values = keptValue(parametersKey).toList();
    if (values.size() != 4)
        return std::nullopt;
    double v[4];
    for (int k = 0; k < 4; ++k) {
        bool ok = false;
        v[k] = values[k].toDouble(&ok);
        // One entry that is no number drops all four: 3, 4, x, 2 gives nothing rather than a
        // partly filled set.
        if (!ok)
            return std::nullopt;
    }
    return Dimensions{v[0], v[1], v[2], v[3]};
}

void keepParameters(const Dimensions &d) {
    // keptParameters reads these by position alone, so another order here would silently swap
    // lengths in files already written.
    keepValue(parametersKey, QVariantList{d.coneRadius, d.coneHeight, d.cylHeight, d.cylRadius});
}

QString keptLayout() {
    return keptValue(layoutKey).toString();
}

void keepLayout(const QString &layout) {
    keepValue(layoutKey, layout);
}

std::optional<QList<int>> keptLayoutArrangement(const QString &splitter) {
    const QVariant kept = keptValue(QStringLiteral("lesson/") + splitter);
    if (kept.isNull())
        return std::nullopt;
    // Kept as "400, 700, 800"; anything else (an older program's bytes, a
    // word) is no arrangement.
    QList<int> sizes;
    for (const QVariant &size : kept.toList()) {
        bool ok = false;
        sizes.append(size.toString().toInt(&ok));
        if (!ok)
            return QList<int>();
    }
    return sizes;
}

void keepLayoutArrangement(const QString &splitter, const QList<int> &sizes) {
    const QString key = QStringLiteral("lesson/") + splitter;
    if (!sizes.isEmpty()) {
        QVariantList values;
        for (const int size : sizes)
            values.append(size);
        keepValue(key, values);
    } else if (const auto settings = keptSettings()) {
        settings->remove(key);
        settings->sync();
    }
}
