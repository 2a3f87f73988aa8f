#include "ui/KeptChoices.h"

#include <QSettings>

namespace {

const QString organisation = QStringLiteral("Tobrane");
const QString application = QStringLiteral("tobrane");
const QString languageKey = QStringLiteral("interface/language");
const QString scaleKey = QStringLiteral("interface/scale");
const QString recentKey = QStringLiteral("files/recent");
const QString parametersKey = QStringLiteral("parameters/last");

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

QStringList keptRecentFiles() {
    return QSettings(organisation, application).value(recentKey).toStringList();
}

void keepRecentFiles(const QStringList &files) {
    QSettings(organisation, application).setValue(recentKey, files);
}

std::optional<Dimensions> keptParameters() {
    const QVariantList values = QSettings(organisation, application).value(parametersKey).toList();
    if (values.size() != 4)
        return std::nullopt;
    double v[4];
    for (int k = 0; k < 4; ++k) {
        bool ok = false;
        v[k] = values[k].toDouble(&ok);
        if (!ok)
            return std::nullopt;
    }
    return Dimensions{v[0], v[1], v[2], v[3]};
}

void keepParameters(const Dimensions &d) {
    QSettings(organisation, application)
        .setValue(parametersKey,
                  QVariantList{d.coneRadius, d.coneHeight, d.cylHeight, d.cylRadius});
}
