#include "ui/Language.h"

#include <QCoreApplication>
#include <QTranslator>
#include <memory>

namespace {

QString current = QStringLiteral("ja");
std::unique_ptr<QTranslator> installed;

} // namespace

QString programLanguage() {
    return current;
}

bool setProgramLanguage(const QString &language) {
    if (language == current)
        return true;
    std::unique_ptr<QTranslator> translator;
    if (language != QStringLiteral("ja")) {
        translator = std::make_unique<QTranslator>();
        if (!translator->load(QStringLiteral(":/i18n/tobrane_%1.qm").arg(language)))
            return false;
    }
    if (installed)
        QCoreApplication::removeTranslator(installed.get());
    installed = std::move(translator);
    if (installed)
        QCoreApplication::installTranslator(installed.get());
    current = language;
    return true;
}
