#include "ui/KeptChoices.h"

#include <QSettings>

namespace {

const QString organisation = QStringLiteral("Tobrane");
const QString application = QStringLiteral("tobrane");
const QString languageKey = QStringLiteral("interface/language");
const QString scaleKey = QStringLiteral("interface/scale");
const QString speedKey = QStringLiteral("run/speed");
const QString layoutKey = QStringLiteral("interface/layout");

} // namespace

QString keptLanguage() {
    return QSettings(organisation, application).value(languageKey).toString();
}

void keepLanguage(const QString &language) {
    QSettings(organisation, application).setValue(languageKey, language);
}

std::optional<double> keptDisplayScale() {
    bool ok = false;
    const double f = QSettings(organisation, application).value(scaleKey).toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return f;
}

void keepDisplayScale(double f) {
    QSettings(organisation, application).setValue(scaleKey, f);
}

std::optional<double> keptRunSpeed() {
    bool ok = false;
    const double speed = QSettings(organisation, application).value(speedKey).toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return speed;
}

void keepRunSpeed(double speed) {
    QSettings(organisation, application).setValue(speedKey, speed);
}

QString keptLayout() {
    return QSettings(organisation, application).value(layoutKey).toString();
}

void keepLayout(const QString &layout) {
    QSettings(organisation, application).setValue(layoutKey, layout);
}

QByteArray keptLayoutArrangement(const QString &splitter) {
    return QSettings(organisation, application)
        .value(QStringLiteral("lesson/") + splitter)
        .toByteArray();
}

void keepLayoutArrangement(const QString &splitter, const QByteArray &state) {
    QSettings(organisation, application).setValue(QStringLiteral("lesson/") + splitter, state);
}
